// A text field, or a box of several lines, that takes real keyboard input. It lies centred on its origin.
#pragma once

#include <string>

#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"

namespace platform {

class rectangle;

enum class input_phase { began, editing, submitted, ended };

struct input_event {
  input_phase phase = input_phase::began;
  /// The whole text.
  std::string text;
  /// While editing: where the change starts, in characters from 1, and what was typed there.
  std::size_t startPosition = 0;
  std::string newCharacters;
};

struct text_field_options {
  size extent;
  std::string font;
  float font_size = 20;
  text_align align = text_align::left;
  bool multi_line = false;
  bool secure = false;
  bool has_background = true;
  /// "number", "decimal" and "phone" take only such characters.
  std::string input_type = "default";
};

class text_field : public container, public keyboard_client {
public:
  text_field(platform::stage& stage, text_field_options options);

  signal<const input_event&> user_input;

  const std::string& value() const { return value_; }
  void set_text(std::string value);
  void set_text_color(color ink);
  const text_field_options& options() const { return options_; }

  /// A touch does the same. The keyboard goes with the field.
  void take_focus() { stage().set_keyboard_focus(this); }

  const lifetime& life() const override { return container::life(); }
  bool is_solid() const override { return true; }
  void on_focus(bool gained) override;
  void on_text(std::string_view typed) override;
  bool on_key(const key_event& event) override;

private:
  void show_value();

  text_field_options options_;
  std::string value_;
  text* label_;
  rectangle* caret_;
  timer blink_;
};

}  // namespace platform
