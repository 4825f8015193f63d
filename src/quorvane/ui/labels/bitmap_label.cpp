/*
 * Draws a text as separate glyph images in an inner group, then shifts that group so the block
 * sits around the label's origin as the alignment asks. A change of text, font or alignment ends
 * in update_view, which throws the images away and builds them anew, while a new ink just
 * recolours those that stand. Typed text comes in through a hidden field and takes the same way
 * through setText.
 */
#include "quorvane/ui/labels/bitmap_label.hpp"

#include <algorithm>
#include <utility>

#include "platform/display/image.hpp"
#include "platform/utf8_text.hpp"
#include "platform/widgets/text_field.hpp"

namespace quorvane {
namespace {

constexpr platform::size hidden_field_size{240, 24};

/// How much of the block lies to the left of the origin, and above it.
float share_before(platform::text_align align) {
  if (align == platform::text_align::center) return 0.5F;
  return align == platform::text_align::left ? 0 : 1;
}

// The share counts what lies above the origin, so top answers 1 and lifts the whole block over it,
// while bottom answers 0 and hangs the block below.
float share_before(vertical_align valign) {
  if (valign == vertical_align::center) return 0.5F;
  return valign == vertical_align::top ? 1 : 0;
}

}  // namespace

bitmap_label::bitmap_label(platform::stage& stage, bitmap_font_ptr font, std::string text,
                           platform::text_align align, vertical_align valign)
    : group(stage),
      content_text_(add()),
      font_(std::move(font)),
      text_(std::move(text)),
      align_(align),
      valign_(valign) {
  update_view();
}

void bitmap_label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  update_view();
}

void bitmap_label::setAlign(platform::text_align align) {
  // exchange stores the new value before update_view reads it, and the old one it returns tells
  // whether a rebuild is needed.
  if (std::exchange(align_, align) != align) update_view();
}

void bitmap_label::setValign(vertical_align valign) {
  if (std::exchange(valign_, valign) != valign) update_view();
}

void bitmap_label::setFont(bitmap_font_ptr font) {
  font_ = std::move(font);
  update_view();
}

void bitmap_label::setFillColor(platform::color ink) {
  // Kept on the label as well, because draw_glyphs gives this fill to the pictures of the next
  // rebuild.
  fill = ink;
  for (display_object* glyph : content_text_.children()) glyph->fill = ink;
}

void bitmap_label::update_view() {
  // Cleared before the font is looked at, so that a label set to a null font ends up empty.
  content_text_.remove_children();
  if (!font_) return;
  const platform::size block = draw_glyphs();
  // A centred block of 100 by 20 moves to (-50, -10).
  content_text_.set_position({-block.width * share_before(align_), -block.height * share_before(valign_)});
}

// Moves a pen along the lines and answers the widest reach of the pen by the full height. With a
// line height of 20, "A\nB" leaves the pen at y 20 and gives a height of 40; an empty text still
// counts as one line.
platform::size bitmap_label::draw_glyphs() {
  platform::point pen;
  float block_width = 0;
  std::optional<char32_t> previous;
  for (const char32_t code : platform::code_points(text_)) {
    if (code == U'\n') {
      pen = {0, pen.y + font_->lineHeight};
      continue;
    }
    const auto frame = font_->sheetIndexForChar(code);
    // A character the font lacks takes no room.
    if (!frame) continue;

    // Frames count from 1, as in the sheet, but the vector counts from 0.
    const bitmap_font::glyph& glyph = font_->frames[*frame - 1];
    // A glyph without area, such as a space, gets no picture and just moves the pen.
    if (!glyph.area.empty()) {
      if (previous) pen.x += font_->kerning(*previous, code);
      auto& picture = content_text_.add<platform::image>(font_->sheet, *frame);
      picture.set_anchor(0, 0);
      picture.set_position(pen + glyph.offset);
      picture.fill = fill;
      previous = code;
    }
    pen.x += glyph.xadvance;
    block_width = std::max(block_width, pen.x);
  }
  return {block_width, pen.y + font_->lineHeight};
}

void bitmap_label::input(std::function<void(const std::string&)> on_done, typing_options options) {
  // A hidden field mirrors the label and takes the keys.
  auto& field = add<platform::text_field>(platform::text_field_options{.extent = hidden_field_size});
  field.isVisible = false;
  field.set_text(text_);
  field.take_focus();
  field.user_input.connect(field.life(), [this, &field, on_done = std::move(on_done),
                                          options = std::move(options)](const platform::input_event& event) {
    if (event.phase == platform::input_phase::editing) {
      // The filter sees the text before the byte limit does, so what it adds is cut as well.
      setText(platform::cut_to_bytes(options.filter ? options.filter(event.text) : event.text, options.max));
      // Written back so that characters the filter or the limit took out do not return with the
      // next key.
      field.set_text(text_);
    } else if (event.phase != platform::input_phase::began) {
      field.remove_self();
      if (on_done) on_done(text_);
    }
  });
}

}  // namespace quorvane
