// The simulator's keyboard, drawn over the lower part of the screen. It keeps what was typed in a buffer, and
// writes the whole of that into its input after every key.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/shapes.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {

class Keyboard;

struct keyboard_options {
  std::string font;
  /// Each is called as its slide begins.
  std::function<void(Keyboard&)> onShow;
  std::function<void(Keyboard&)> onHide;
};

/// A key's id is "key_" and its label.
class Keyboard final : public platform::group {
public:
  enum class keyaction { type, alphas, symbols, shift, backspace, enter };

  struct key {
    std::string_view label;
    /// Its width, in per cent of the keyboard's.
    float wp = 10;
    keyaction action = keyaction::type;
    /// Typed in place of the label.
    std::string_view input;
    bool drawLowerCase = false;
    float size = 15;
  };

  /// It starts hidden.
  explicit Keyboard(platform::stage& stage, keyboard_options options = {});

  /// Binds the input, a label of any kind, now and again whenever a touch ends on the target.
  void registerInput(display_object& target, const tui_node& input);
  void show();
  void hide();

  const std::string& getBuffer() const { return buffer_; }
  /// These two do not write the input.
  void setBuffer(std::string text) { buffer_ = std::move(text); }
  void clearBuffer() { buffer_.clear(); }
  std::string toString() const;

private:
  using key_rows = std::vector<std::vector<key>>;

  group& draw_layout(const key_rows& rows, const platform::rect& inner);
  void draw_key(group& into, const key& drawn, const platform::rect& box);
  void press(const key& pressed);
  void edit(const tui_node& input);
  void show_symbols(bool shown);
  void slide(float to_y, float to_alpha);

  keyboard_options options_;
  group* letters_ = nullptr;
  group* symbols_ = nullptr;
  platform::rectangle* shift_key_ = nullptr;
  std::string buffer_;
  tui_node input_;
  bool isShifted_ = false;
};

}  // namespace quorvane
