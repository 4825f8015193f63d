// A push button: a normal look, a pressed look and a label. Its own origin is the top-left corner of its
// box, and it is placed by its anchor.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/image_sheet.hpp"

namespace platform {

class text;

/// A whole picture, one frame of a sheet, nine frames in a row of a sheet as a nine-slice, or nothing.
struct button_look {
  texture_ptr picture;
  sheet_ptr sheet;
  int frame = 1;
  bool nine_slice = false;
};

struct button_options {
  button_look normal;
  /// The normal look stays when this is empty.
  button_look pressed;
  /// The normal look's size when absent, else the label's.
  std::optional<size> extent;

  std::string label;
  std::string font;
  float font_size = 24;
  color label_color = color::black();
  color pressed_label_color = color::black();

  /// Becomes on_event.
  std::function<void(const touch_event&)> on_event;
};

class push_button : public group {
public:
  push_button(platform::stage& stage, button_options options);

  /// Hears "began", "moved", and then "ended" when the finger lifts on the button or else "cancelled". The
  /// button keeps touches and taps from what lies below. The handler may replace itself.
  std::function<void(const touch_event&)> on_event;

  bool is_pressed() const { return is_pressed_; }
  /// Acts as if the player had tapped it.
  void press();

  rect local_bounds() const override { return {0, 0, size_.width, size_.height}; }
  bool is_solid() const override { return true; }

protected:
  point pivot() const override { return anchor_point(); }

private:
  bool handle_touch(touch_event event);
  void show_pressed(bool pressed);

  size size_;
  handle<display_object> normal_;
  handle<display_object> pressed_;
  handle<text> label_;
  color label_color_;
  color pressed_label_color_;
  bool is_held_ = false;
  bool is_pressed_ = false;
};

}  // namespace platform
