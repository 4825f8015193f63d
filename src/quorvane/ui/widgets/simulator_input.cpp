/*
 * Makes a text field out of a grey box, a boxed_text and a Keyboard. The box and the text are
 * children of the field, while the keyboard is put on the stage's root and is told, through
 * registerInput, which box and text it serves. setFocus shows or hides that keyboard.
 */
#include "quorvane/ui/widgets/simulator_input.hpp"

#include "platform/display/shapes.hpp"

namespace quorvane {
namespace {

constexpr float box_margin = 2;
constexpr auto box_grey = platform::color::from_bytes(180, 180, 180);
constexpr auto border_grey = platform::color::from_bytes(140, 140, 140);

platform::rectangle& add_box(platform::group& field, const platform::rect& bounds) {
  // The margin counts on both sides: bounds of 100 by 30 give a box of 104 by 34 about the same
  // centre.
  const platform::size extent{bounds.width + 2 * box_margin, bounds.height + 2 * box_margin};
  auto& box =
      field.add<platform::rectangle>(platform::rect::around(bounds.center(), extent), box_grey, box_margin);
  box.stroke = border_grey;
  box.strokeWidth = 1;
  return box;
}

boxed_text_options text_options_of(const text_field_options& field) {
  boxed_text_options text{
      .bounds = field.bounds, .textColor = field.textColor, .align = field.align, .multiline = field.wraps};
  // A field without a size or font keeps the defaults of boxed_text_options, a size of 20 and
  // widget_font.
  if (field.size) text.size = *field.size;
  if (!field.font.empty()) text.font = field.font;
  return text;
}

}  // namespace

simulator_input::simulator_input(platform::stage& stage, const text_field_options& options)
    : text_input(stage),
      box_(add_box(*this, options.bounds)),
      text_(add<boxed_text>(text_options_of(options))),
      kb_(stage.root().add<Keyboard>()) {
  // A boxed text begins as one blank, to have a height.
  text_.setText("");
  kb_->registerInput(box_, text_);
  if (options.focusKeyboard) kb_->show();
}

void simulator_input::setFocus(bool focused) {
  // The handle can be empty, as on_removal takes the keyboard away with the field.
  if (!kb_) return;
  if (focused) {
    kb_->show();
  } else {
    kb_->hide();
  }
}

}  // namespace quorvane
