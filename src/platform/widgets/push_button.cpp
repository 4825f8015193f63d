/*
 * Builds a button as a group of stacked parts and turns touches into a look and a report to its
 * owner. The constructor adds the parts, settles the size and centres them. Touches then run
 * through handle_touch, which tracks the hold, swaps the look through show_pressed and calls
 * on_event last. press() feeds the same path.
 */
#include "platform/widgets/push_button.hpp"

#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/nine_slice.hpp"

namespace platform {
namespace {

display_object* add_look(group& button, const button_look& look, std::optional<size> extent) {
  if (look.sheet && look.nine_slice) {
    return &button.add<nine_slice>(look.sheet, look.frame, extent.value_or(size{}));
  }
  if (!look.sheet && !look.picture) return nullptr;

  image& picture = look.sheet ? button.add<image>(look.sheet, look.frame) : button.add<image>(look.picture);
  if (extent) picture.set_size(*extent);
  return &picture;
}

}  // namespace

// The handles are initialised in the header's order and the label is added after them, so child(0)
// is the normal look whenever there is one.
push_button::push_button(platform::stage& stage, button_options options)
    : group(stage),
      on_event(std::move(options.on_event)),
      normal_(add_look(*this, options.normal, options.extent)),
      pressed_(add_look(*this, options.pressed, options.extent)),
      label_color_(options.label_color),
      pressed_label_color_(options.pressed_label_color) {
  if (!options.label.empty()) {
    label_ = add<text>(text_options{.text = std::move(options.label),
                                    .font = std::move(options.font),
                                    .font_size = options.font_size,
                                    .align = text_align::center});
  }

  if (options.extent) {
    size_ = *options.extent;
  } else if (child_count() > 0) {
    size_ = {child(0).width(), child(0).height()};
  }
  for (display_object* part : children()) part->set_position(size_.center());
  show_pressed(false);

  on_touch([this](const touch_event& event) { return handle_touch(event); });
  on_tap([](const tap_event&) { return true; });
}

void push_button::press() {
  const point middle = content_bounds().center();
  // "Began" must come first, since handle_touch drops an end without a hold. The finger's way is
  // 0, so the end is not turned into "cancelled".
  for (const touch_phase phase : {touch_phase::began, touch_phase::ended}) {
    dispatch(touch_event{phase, middle.x, middle.y, middle.x, middle.y});
  }
}

bool push_button::handle_touch(touch_event event) {
  if (event.phase == touch_phase::began) {
    is_held_ = true;
    stage().touches().set_focus(this);
  } else if (!is_held_) {
    return false;
  }

  // A button that shrinks under the finger must not slip away from it.
  const bool is_on_it = length(event.position() - event.start()) <= touch_router::tap_slop ||
                        content_bounds().contains(event.position());
  if (event.phase == touch_phase::ended && !is_on_it) event.phase = touch_phase::cancelled;
  if (event.is_over()) {
    is_held_ = false;
    if (stage().touches().focus() == this) stage().touches().set_focus(nullptr);
  }
  // A held finger that slides off brings back the normal look, and the pressed one again when it
  // returns.
  show_pressed(is_held_ && is_on_it);

  // The call runs on a copy, so a handler that assigns on_event does not destroy the function it
  // is running in.
  if (const auto handler = on_event) handler(event);
  return true;
}

void push_button::show_pressed(bool pressed) {
  is_pressed_ = pressed;
  if (pressed_) pressed_->isVisible = pressed;
  if (normal_) normal_->isVisible = !(pressed && pressed_);
  if (label_) label_->fill = pressed ? pressed_label_color_ : label_color_;
}

}  // namespace platform
