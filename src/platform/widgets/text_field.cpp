/*
 * Keeps the typed text as UTF-8 and redraws label and caret after each change. Keyboard input
 * arrives in on_text and on_key, which change the value through set_text and then emit user_input;
 * a direct set_text emits nothing. Focus starts and stops the caret's blinking.
 */
#include "platform/widgets/text_field.hpp"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "platform/display/shapes.hpp"
#include "platform/utf8_text.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr float padding = 12;
constexpr color ink_color = color::from_bytes(40, 34, 48);
constexpr color border_color = color::from_bytes(176, 160, 136);

// One character outside the list refuses the whole piece: "1a" adds nothing to a number field.
bool takes(const std::string& input_type, std::string_view typed) {
  const auto only = [typed](std::string_view allowed) {
    return typed.find_first_not_of(allowed) == std::string_view::npos;
  };
  if (input_type == "number") return only("0123456789");
  if (input_type == "decimal") return only("0123456789.");
  if (input_type == "phone") return only("0123456789+*# ");
  return true;
}

}  // namespace

text_field::text_field(platform::stage& stage, text_field_options options)
    : container(stage, options.extent), options_(std::move(options)) {
  const auto [box_width, box_height] = options_.extent;
  if (options_.has_background) {
    auto& ground = add<rectangle>(rect::around({}, {box_width - 4, box_height - 4}), color::white(), 10);
    ground.stroke = border_color;
    ground.strokeWidth = 2;
  }
  label_ = &add<text>(text_options{.font = options_.font,
                                   .font_size = options_.font_size,
                                   .width = options_.multi_line ? box_width - 2 * padding : 0,
                                   .align = options_.align,
                                   .fill = ink_color});
  caret_ = &add<rectangle>(rect::around({}, {2, options_.font_size * 1.1F}), ink_color);
  caret_->isVisible = false;
  show_value();

  swallow_input();
  on_touch([this](const touch_event& event) {
    if (event.phase == touch_phase::began) take_focus();
    return true;
  });
}

void text_field::set_text(std::string value) {
  value_ = std::move(value);
  // Counting and removing characters rely on valid UTF-8, so broken input is mended before it is
  // shown.
  if (!utf8::is_valid(value_)) value_ = utf8::replace_invalid(value_);
  show_value();
}

void text_field::set_text_color(color ink) {
  label_->fill = ink;
  caret_->fill = ink;
}

void text_field::show_value() {
  std::string shown = options_.secure ? std::string() : value_;
  // One dot for each character and not for each byte.
  for (std::size_t i = options_.secure ? character_count(value_) : 0; i > 0; --i) shown += "•";
  label_->set_text(std::move(shown));

  // What does not fit slides out at the start, so that the caret stays in sight.
  const float spare_x = (options_.extent.width - 2 * padding - label_->width()) / 2;
  const float spare_y = (options_.extent.height - padding - label_->height()) / 2;
  // The label is centred on its position, so spare_x is half the free width. In a box of 200, a
  // label of 100 leaves 38, and x = -38 puts its left edge at -88, the padding's edge. A label of
  // 276 gives -50, which puts its right edge at 88.
  label_->x = spare_x < 0 || options_.align == text_align::right ? spare_x
              : options_.align == text_align::left               ? -spare_x
                                                                 : 0;
  // Upwards in both cases: short text goes to the top, and text that is too tall keeps its last
  // line in the box.
  label_->y = options_.multi_line ? -std::abs(spare_y) : 0;
  caret_->set_position(label_->position() + label_->end_of_text() + point{2, 0});
}

void text_field::on_focus(bool gained) {
  caret_->isVisible = gained;
  // A timer left running would show the caret again after the focus has gone.
  blink_.cancel();
  if (gained) {
    blink_ = stage().timers().every(500ms, life(), [this] { caret_->isVisible = !caret_->isVisible; });
  }
  user_input.emit({gained ? input_phase::began : input_phase::ended, value_});
}

void text_field::on_text(std::string_view typed) {
  if (!utf8::is_valid(typed) || !takes(options_.input_type, typed)) return;
  // Counted before the text grows: typing after "abc" starts at 4.
  const std::size_t start = character_count(value_) + 1;
  set_text(value_ + std::string(typed));
  user_input.emit({input_phase::editing, value_, start, std::string(typed)});
}

bool text_field::on_key(const key_event& event) {
  // Left for others to handle; the field claims the remaining keys, their releases included.
  if (event.name == key::back) return false;
  if (event.phase != key_phase::down) return true;

  if (event.name == key::backspace && !value_.empty()) {
    set_text(std::string(without_last_character(value_)));
    // The value is already shorter here, so deleting the "c" of "abc" reports 3.
    user_input.emit({input_phase::editing, value_, character_count(value_) + 1});
  } else if (event.name == key::enter && options_.multi_line) {
    // Goes through on_text, so the input type can refuse the line break too.
    on_text("\n");
  } else if (event.name == key::enter) {
    user_input.emit({input_phase::submitted, value_});
  }
  return true;
}

}  // namespace platform
