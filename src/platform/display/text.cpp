/*
 * Breaks text into lines, measures them with the typeface and draws each as a textured quad.
 * lay_out() runs at construction and when the text or font changes; it rebuilds the lines without
 * pictures. draw() has rasterise() make those when needed, at a pixel size chosen for the
 * painter's scale, while positions and widths stay in the object's own units. The line-breaking
 * helpers count in bytes but cut only between characters.
 */
#include "platform/display/text.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include <utf8cpp/utf8.h>

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"
#include "platform/utf8_text.hpp"

namespace platform {
namespace {

using fit_test = std::function<bool(std::string_view)>;

std::size_t next_character(std::string_view text, std::size_t at) {
  return at + first_characters(text.substr(at), 1).size();
}

/// The whole characters within the first so many bytes.
std::string_view head_of(std::string_view text, std::size_t bytes) {
  while (bytes < text.size() && bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

/// Measures little more than what fits, so that a server's endless word cannot stall the game.
std::size_t longest_fit(std::string_view paragraph, const fit_test& fits) {
  std::size_t fitting = 0;
  std::size_t too_long = 32;
  for (; fits(head_of(paragraph, too_long)); too_long *= 2) {
    if (too_long >= paragraph.size()) return paragraph.size();
    fitting = too_long;
  }
  // From here `fitting` fits and `too_long` does not. If 50 of 200 bytes fit, the tries are 48,
  // 56, 52, 50 and 51.
  while (too_long - fitting > 1) {
    const std::size_t middle = std::midpoint(fitting, too_long);
    (fits(head_of(paragraph, middle)) ? fitting : too_long) = middle;
  }
  return head_of(paragraph, fitting).size();
}

/// How much of the paragraph goes on its first line: whole words if one fits, and always one character.
std::size_t first_line_length(std::string_view paragraph, const fit_test& fits) {
  const std::size_t fitting = longest_fit(paragraph, fits);
  if (fitting == paragraph.size()) return fitting;

  // A space just after the fitting part counts too: with 5 bytes of "hello world" fitting, the
  // line is "hello". A space at 0 would give an empty line.
  const std::size_t word_end = paragraph.rfind(' ', fitting);
  if (word_end != std::string_view::npos && word_end > 0) return word_end;
  // Taking nothing would keep break_lines() on the same paragraph for ever.
  return std::max(fitting, next_character(paragraph, 0));
}

std::vector<std::string> break_lines(std::string_view text, const fit_test& fits) {
  std::vector<std::string> lines;
  // With <= a text that is empty or ends in a newline still gets its last, empty line: "a" and a
  // newline make two lines.
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view paragraph = text.substr(begin, end - begin);
    do {
      const std::size_t taken = fits ? first_line_length(paragraph, fits) : paragraph.size();
      lines.emplace_back(paragraph.substr(0, taken));
      // Spaces at the break are dropped. If nothing else is left the search gives npos, which the
      // minimum turns into the end of the paragraph.
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', taken), paragraph.size()));
    } while (!paragraph.empty());
    begin = end + 1;
  }
  return lines;
}

}  // namespace

text::text(platform::stage& stage, text_options options)
    : display_object(stage), options_(std::move(options)) {
  fill = options_.fill;
  lay_out();
}

void text::set_text(std::string value) {
  if (value == options_.text) return;
  options_.text = std::move(value);
  lay_out();
}

void text::set_font(std::string font, float font_size) {
  options_.font = std::move(font);
  options_.font_size = font_size;
  lay_out();
}

void text::lay_out() {
  lines_.clear();
  // A size of 0 is below every range that rasterise() accepts, so the next draw makes pictures for
  // the new lines.
  pixel_size_ = 0;
  face_ = stage().assets().font(options_.font);
  if (!face_) return stage().error.emit("the system font is missing from the resources");

  const auto width_of = [this](std::string_view line) {
    return face_->width_of(std::string(line), options_.font_size);
  };
  // Left empty without a width, so that only newlines break lines.
  fit_test fits;
  if (options_.width > 0) fits = [&](std::string_view line) { return width_of(line) <= options_.width; };

  line_height_ = face_->line_height(options_.font_size);
  for (std::string& line : break_lines(utf8::replace_invalid(options_.text), fits)) {
    const float line_width = width_of(line);
    lines_.push_back({std::move(line), line_width});
  }
}

size text::text_size() const {
  float widest = 0;
  for (const text_line& each : lines_) widest = std::max(widest, each.width);
  return {widest, line_height_ * lines_.size()};
}

rect text::local_bounds() const {
  const size ink = text_size();
  return rect::around({}, {options_.width > 0 ? options_.width : ink.width,
                           options_.height > 0 ? options_.height : ink.height});
}

point text::line_origin(std::size_t index) const {
  const rect box = local_bounds();
  const float spare = box.width - lines_[index].width;
  const float indent = options_.align == text_align::left    ? 0
                       : options_.align == text_align::right ? spare
                                                             : spare / 2;
  return {box.left + indent, box.top + line_height_ * index};
}

point text::end_of_text() const {
  if (lines_.empty()) return {};
  return line_origin(lines_.size() - 1) + point{lines_.back().width, line_height_ / 2};
}

void text::rasterise(float scale) const {
  // Between one and about two texels a pixel looks sharp wherever the text lies. Within that range the old
  // pictures serve, so a pulsing label is not rasterised every frame.
  constexpr float smallest = 6;
  constexpr float largest = 256;
  const float on_screen = std::clamp(options_.font_size * scale, smallest, largest);
  if (pixel_size_ >= on_screen * 1.15F && pixel_size_ <= on_screen * 2.3F) return;

  // A size of 30 on screen gives 2 * ceil(25.5) = 52, and those pictures then serve from about 23
  // to 45.
  pixel_size_ = 2 * static_cast<int>(std::ceil(on_screen * 0.85F));
  for (const text_line& each : lines_) {
    each.picture = stage().assets().text_line(*face_, each.text, pixel_size_);
  }
}

void text::draw_lines(painter& with, point offset, color ink) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const text_line& each = lines_[i];
    if (!each.picture) continue;
    const point origin = line_origin(i) + offset;
    // From picture pixels back to the object's units: 60 high at pixel size 52 and font size 26 is
    // 30.
    const float line_height = each.picture->size().height * options_.font_size / pixel_size_;
    with.quad({origin.x, origin.y, each.width, line_height}, ink, each.picture);
  }
}

void text::draw(painter& with) const {
  if (lines_.empty() || !(options_.font_size > 0)) return;
  rect reach = local_bounds();
  // Lines may run past a given height and are still drawn, so the test must reach as far as they
  // do.
  reach.height = std::max(reach.height, text_size().height);
  if (!with.can_see(reach)) return;

  rasterise(with.now.space.scale());
  if (options_.emboss) {
    // Both copies go under the fill, which leaves only their rims showing.
    draw_lines(with, {0.5F, 1}, options_.emboss->highlight);
    draw_lines(with, {-0.5F, -1}, options_.emboss->shadow);
  }
  draw_lines(with, {}, fill);
}

}  // namespace platform
