// The simulator's text field: a text on a grey box, typed into on a drawn keyboard of its own.
#pragma once

#include "quorvane/ui/widgets/Keyboard.hpp"
#include "quorvane/ui/widgets/boxed_text.hpp"
#include "quorvane/ui/widgets/ui_text.hpp"

namespace quorvane {

class simulator_input final : public text_input {
public:
  simulator_input(platform::stage& stage, const text_field_options& options);

  /// It lies on the stage's root, and goes with the field.
  platform::handle<Keyboard> kb() const { return kb_; }
  void updateAlign() { text_.updateAlign(); }

  void setPos(platform::point at) override { set_position(at); }
  platform::point getPos() const override { return position(); }
  void setFocus(bool focused) override;
  void setText(std::string_view text) override { text_.setText(text); }
  std::string getText() const override { return text_.getText(); }
  void setFillColor(platform::color ink) override { text_.setFillColor(ink); }

protected:
  void on_removal() override { remove(kb_); }

private:
  display_object& box_;
  boxed_text& text_;
  platform::handle<Keyboard> kb_;
};

}  // namespace quorvane
