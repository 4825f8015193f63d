/*
 * Builds labels that hold their place in a box. A boxed_text wraps one platform text made at twice
 * the size and scaled back; its height is placed once, at construction, and its x again whenever
 * the text changes. A shadowed_text stacks eight shifted copies under the same options and then
 * the text itself, and passes each new string to all of them so that they stay in step. newLabel
 * picks between the two by whether a shadow colour is given.
 */
#include "quorvane/ui/widgets/boxed_text.hpp"

#include <array>

namespace quorvane {
namespace {

using platform::text_align;

/// The text is made this many times too large, and scaled down.
constexpr float oversize = 2;

constexpr std::array<platform::point, 8> shadow_offsets{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

platform::text_options text_options_of(const boxed_text_options& options) {
  // An empty text becomes one blank, since the constructor takes the vertical place from the
  // measured height.
  return {.text = options.text.empty() ? " " : options.text,
          .font = options.font,
          .font_size = options.size * oversize,
          .width = options.multiline ? options.bounds.width * oversize : 0,
          .height = options.multiline ? options.bounds.height * oversize : 0,
          .fill = options.textColor};
}

}  // namespace

boxed_text::boxed_text(platform::stage& stage, const boxed_text_options& options)
    : group(stage),
      obj_(add<platform::text>(text_options_of(options))),
      bounds_(options.bounds),
      align_(options.multiline ? text_align::left : options.align) {
  obj_.set_scale(1 / oversize);
  // The y is that of the text's middle: a top of 100 and an unscaled height of 48 give 100 + 48 /
  // 2 / 2 = 112. Later texts keep it.
  obj_.y = bounds_.top + obj_.height() / oversize / 2;
  updateAlign();
}

void boxed_text::updateAlign() {
  // With a left of 10 and an unscaled width of 80, half_width is 20, so left alignment puts x at
  // 30.
  const float half_width = obj_.width() / oversize / 2;
  obj_.x = bounds_.center().x;
  if (align_ == text_align::left) obj_.x = bounds_.left + half_width;
  if (align_ == text_align::right) obj_.x = bounds_.right() - half_width;
}

void boxed_text::setText(std::string_view text) {
  obj_.set_text(std::string(text));
  updateAlign();
}

shadowed_text::shadowed_text(platform::stage& stage, const boxed_text_options& options,
                             platform::color shadow_color)
    : group(stage) {
  for (const platform::point offset : shadow_offsets) {
    boxed_text_options shadow = options;
    shadow.bounds.left += offset.x;
    shadow.bounds.top += offset.y;
    shadow.textColor = shadow_color;
    texts_.push_back(&add<boxed_text>(shadow));
  }
  texts_.push_back(&add<boxed_text>(options));
}

void shadowed_text::updateAlign() {
  for (boxed_text* each : texts_) each->updateAlign();
}

void shadowed_text::setText(std::string_view text) {
  for (boxed_text* each : texts_) each->setText(text);
}

text_holder& ui_text::newLabel(platform::group& parent, const boxed_text_options& options) {
  if (options.shadowColor) return parent.add<shadowed_text>(options, *options.shadowColor);
  return parent.add<boxed_text>(options);
}

}  // namespace quorvane
