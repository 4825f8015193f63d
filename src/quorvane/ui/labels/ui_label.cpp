/*
 * Builds text labels from up to three layers: a single text, a group that stacks offset copies
 * beneath the real text as an outline, and a box that moves either of them up or down. newLabel
 * picks the layers from the options, and the box makes its inner label through the same
 * new_unboxed that serves labels without a box. parse_stroke turns a written outline into the list
 * of copies those options carry.
 */
#include "quorvane/ui/labels/ui_label.hpp"

#include <array>

#include "quorvane/core/json_value.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

using platform::point;

constexpr platform::color emboss_blue{0, 0, 1, 1};
// Directions to the eight neighbours. The diagonals are not shortened, so a radius of 2 puts a
// corner copy at (2, 2).
constexpr std::array<point, 8> ring{{{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}}};

/// Empty unless the text is that many numbers with commas between them.
std::vector<float> numbers_of(std::string_view text, std::size_t count) {
  std::vector<float> numbers;
  for (const std::string& piece : split(",", text)) {
    const auto number = json_value(piece).as_float();
    if (!number) return {};
    numbers.push_back(*number);
  }
  if (numbers.size() != count) numbers.clear();
  return numbers;
}

/// Empty when they are malformed.
std::vector<point> parse_offsets(std::string_view text) {
  constexpr std::string_view ring_prefix = "stroke_";
  std::vector<point> offsets;
  if (text.starts_with(ring_prefix)) {
    // Runs once for a good radius and not at all for a bad one, which leaves the offsets empty and
    // so marks them malformed.
    for (const float radius : numbers_of(text.substr(ring_prefix.size()), 1)) {
      for (const point direction : ring) offsets.push_back(direction * radius);
    }
    return offsets;
  }
  for (const std::string& piece : split(";", text)) {
    const auto pair = numbers_of(piece, 2);
    if (pair.empty()) return {};
    offsets.push_back({pair[0], pair[1]});
  }
  return offsets;
}

// With a height of 0 there is no room to place the text in, so the vertical alignment then has no
// effect.
bool needs_box(const label_options& options) {
  return options.valign != vertical_align::top && options.height != 0;
}

// A text that goes into a box is not given the box's height, because updateAlign needs the label's
// own height to work out the free room.
platform::text_options text_options_of(const label_options& options, platform::color ink) {
  return {.text = options.text,
          .font = ui_label::font_name(options.font),
          .font_size = options.fontsize,
          .width = options.width,
          .height = needs_box(options) ? 0 : options.height,
          .align = options.halign,
          .fill = ink};
}

class plain_label final : public platform::text, public text_holder {
public:
  using platform::text::text;

  display_object& object() override { return *this; }
  void setText(std::string_view shown) override {
    // Setting the text that is already shown does nothing.
    if (shown != value()) set_text(std::string(shown));
  }
  std::string getText() const override { return value(); }
  void setFillColor(platform::color ink) override { fill = ink; }
};

class outlined_label final : public platform::group, public text_holder {
public:
  outlined_label(platform::stage& stage, const label_options& options) : group(stage) {
    for (const stroke_copy& copy : options.stroke) {
      texts_.push_back(&add<plain_label>(text_options_of(options, copy.color)));
      texts_.back()->set_position(copy.offset);
    }
    // The real text goes in last, above its copies, and real_label counts on it being the last in
    // the list.
    texts_.push_back(&add<plain_label>(text_options_of(options, options.color)));
  }

  display_object& object() override { return *this; }
  void setText(std::string_view shown) override {
    for (plain_label* each : texts_) each->setText(shown);
  }
  std::string getText() const override { return real_label().getText(); }
  void setFillColor(platform::color ink) override { real_label().setFillColor(ink); }

private:
  plain_label& real_label() const { return *texts_.back(); }

  std::vector<plain_label*> texts_;
};

// An outline wins over embossing: once there are strokes, the embossed flag is not looked at.
text_holder& new_unboxed(platform::group& parent, const label_options& options) {
  if (!options.stroke.empty()) return parent.add<outlined_label>(options);
  platform::text_options text = text_options_of(options, options.color);
  if (options.embossed) text.emboss = {emboss_blue, emboss_blue};
  return parent.add<plain_label>(std::move(text));
}

}  // namespace

std::optional<std::vector<stroke_copy>> ui_label::parse_stroke(std::string_view description) {
  std::vector<stroke_copy> copies;
  // No description means no outline, which is a valid answer and differs from the nullopt for a
  // malformed one.
  if (description.empty()) return copies;
  // Turning x into a comma lets both notations share one path: "0x0x0x255:stroke_2" becomes
  // "0,0,0,255:stroke_2" and yields eight black copies.
  for (const std::string& part : split("|", replace_all(std::string(description), "x", ","))) {
    const auto halves = split(":", part);
    if (halves.size() != 2) return std::nullopt;
    const auto bytes = numbers_of(halves[0], 4);
    const auto offsets = parse_offsets(halves[1]);
    // One bad part rejects the whole description, even if the parts before it were good.
    if (bytes.empty() || offsets.empty()) return std::nullopt;
    const auto color = platform::color::from_bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    for (const point offset : offsets) copies.push_back({offset, color});
  }
  return copies;
}

std::string ui_label::font_name(std::string_view font) {
  if (font.find(".ttf") == std::string_view::npos) return std::string(font);
  // Without a slash, npos + 1 wraps to 0 and nothing is cut off the front.
  font.remove_prefix(font.rfind('/') + 1);
  return std::string(font.substr(0, font.rfind(".ttf")));
}

text_holder& ui_label::newLabel(platform::group& parent, const label_options& options) {
  return needs_box(options) ? parent.add<boxed_label>(options) : new_unboxed(parent, options);
}

// The group base is complete before label_ is set, so the inner label can be added to *this there.
// updateAlign reads all three members and therefore waits for the body.
boxed_label::boxed_label(platform::stage& stage, const label_options& options)
    : group(stage),
      label_(new_unboxed(*this, options)),
      box_height_(options.height),
      valign_(options.valign) {
  updateAlign();
}

void boxed_label::setVAlign(vertical_align valign) {
  valign_ = valign;
  updateAlign();
}

void boxed_label::updateAlign() {
  display_object& label = label_.object();
  // Half of the spare height. A label 40 high in a box of 100 has a room of 30, so its y is -30 at
  // the top, 0 in the middle and 30 at the bottom.
  const float room = (box_height_ - label.height()) / 2;
  label.y = 0;
  if (valign_ == vertical_align::top) label.y = -room;
  if (valign_ == vertical_align::bottom) label.y = room;
}

void boxed_label::setText(std::string_view text) {
  label_.setText(text);
  // The new text may have another height, for example after wrapping, and the room changes with
  // it.
  updateAlign();
}

}  // namespace quorvane
