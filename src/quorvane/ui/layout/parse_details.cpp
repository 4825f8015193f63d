// The keys that belong to one kind of node.
#include <array>
#include <cmath>

#include "quorvane/ui/layout/layout_parser.hpp"

namespace quorvane {
namespace {

using platform::text_align;

// Factors that parse_button stores in press_zoom: 0.9 for "zoominontouch" and 1.2 for
// "zoomontouch".
constexpr float zoom_in_on_touch = 0.9F;
constexpr float zoom_on_touch = 1.2F;

/// From a file's name, or from [sheet, frame].
std::optional<image_spec> parse_image(const field_reader& record, std::string_view key) {
  // A bare file name leaves the second part of the spec empty, and so does a list with one entry.
  // An empty list fails the size test and is reported as wrong, while a missing key gives nothing
  // without an error line, so callers decide whether a picture is required.
  const json_value value = record[key];
  if (value.is_text()) return image_spec{.name = value.text_or()};
  if (value.is_list() && value.size() > 0) {
    const auto names = value.items();
    return image_spec{names[0].text_or(), names.size() > 1 ? names[1].text_or() : ""};
  }
  if (value.has_value()) record.report_wrong(key, "a picture");
  return std::nullopt;
}

/// From 0, 1 or 2, or from the name of one of the three.
template <class Align>
std::optional<Align> parse_align(const field_reader& record, std::string_view key,
                                 const std::array<std::string_view, 3>& names) {
  // Anything unrecognised, a missing key included, gives nothing and no error line; the caller's
  // default then applies. The casts need the enumerators to run 0, 1, 2 in the order of `names`:
  // "bottom" or 2 under "valign" both match at i = 2 and become the third enumerator.
  const std::string given = record.text(key);
  // "middle" is a second word for the centre on both axes. The tables hold only "center", so it
  // has to be caught here.
  if (given == "middle") return static_cast<Align>(1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (given == names[i] || given == std::to_string(i)) return static_cast<Align>(i);
  }
  return std::nullopt;
}

std::optional<text_align> parse_halign(const field_reader& record, std::string_view key) {
  return parse_align<text_align>(record, key, {"left", "center", "right"});
}

std::optional<vertical_align> parse_valign(const field_reader& record) {
  return parse_align<vertical_align>(record, "valign", {"top", "center", "bottom"});
}

/// Buttons give it as [size].
std::optional<float> parse_font_size(const field_reader& record) {
  // Labels give a plain number and buttons a list, so 24 and [24] both come out as 24. The
  // emptiness test is needed before sizes[0], because a list without a usable number yields an
  // empty result.
  if (!record["fontsize"].is_list()) return record.number("fontsize");
  const auto sizes = record.numbers("fontsize", 1);
  return sizes.empty() ? std::nullopt : std::optional(sizes[0]);
}

rect_record parse_rect(const field_reader& record) {
  rect_record rect{record.color("color").value_or(platform::color::white())};
  // An alpha given with the colour is dropped, so the fill is opaque and the node's opacity comes
  // from elsewhere in the record.
  rect.color.a = 1;
  return rect;
}

animation_record parse_animation(const field_reader& record) {
  // Missing numbers become 0 here without an error line. legacy_builder::make_animation later
  // refuses a frame size, start, count, time or frame total of 0, so a gap shows up there.
  return {.image = parse_image(record, "image").value_or(image_spec{}),
          .sequence = {.name = record.text("s_name"),
                       .start = record.integer("s_start").value_or(0),
                       .count = record.integer("s_count").value_or(0),
                       .time = record.duration("s_time").value_or(platform::milliseconds{0})},
          .autoplay = record.is_set("s_autoplay"),
          .frame_size = {record.number("s_width").value_or(0), record.number("s_height").value_or(0)},
          .frame_count = record.integer("s_numFrames").value_or(0),
          .reverse = record.is_set("reverse")};
}

scale9_record parse_scale9(const field_reader& record) {
  const auto [width, height] = record.pair("imagesize").value_or(platform::point{});
  // Without the key the width and height stay 0, which also makes the insets derived from them 0.
  // The record is still returned, so the rest of the file goes on loading.
  if (!record.has("imagesize")) record.report("\"imagesize\" is missing");
  // An inset of 0 counts as not given and becomes a third of the side, rounded down. For a width
  // of 100, left and right are 33 each and 34 is left for the middle, so the two never overlap.
  const auto inset = [&](std::string_view key, float side) {
    const float given = record.number(key).value_or(0);
    return given == 0 ? std::floor(side / 3) : given;
  };
  // Only the picture's name is kept: for a [sheet, frame] pair the frame is dropped.
  return {parse_image(record, "image").value_or(image_spec{}).name,
          {width, height},
          {inset("insetleft", width), inset("insettop", height), inset("insetright", width),
           inset("insetbottom", height)}};
}

void parse_label_colors(const field_reader& record, button_record& button) {
  const auto given = record.list("labelcolorf");
  // The order is that of the list: first the normal colour, then the pressed one. With one entry
  // the pressed colour keeps its default, and entries past the second are ignored.
  const std::array colors{&button.label_color, &button.pressed_label_color};
  for (std::size_t i = 0; i < std::min(given.size(), colors.size()); ++i) {
    // A bad entry is reported and leaves its colour at the default, while the loop still reads the
    // other one. A fourth number is the alpha, which is otherwise 1, so [1, 0.5, 0] becomes (1,
    // 0.5, 0, 1).
    const auto values = numbers_in(given[i], 3);
    if (values.empty()) {
      record.report_wrong("labelcolorf", "a list of colours");
    } else {
      *colors[i] = {values[0], values[1], values[2], values.size() > 3 ? values[3] : 1};
    }
  }
}

button_record parse_button(const field_reader& record) {
  button_record button{.font = ui_label::font_name(record.text("font")),
                       .fontsize = parse_font_size(record),
                       .x9 = record.is_set("x9"),
                       .imagedefault = parse_image(record, "imagedefault"),
                       .imageover = parse_image(record, "imageover"),
                       .protectedms = record.duration("protectedms"),
                       .playsound = record.text("playsound"),
                       .breath = record.is_set("breath")};
  // The label's colours and the text-only mark count only for a button that has a label; otherwise
  // these fields keep their defaults.
  if (record.has("label")) {
    button.label = record.text("label");
    // The editor writes the number 0 for a button without pictures.
    button.is_text_only = record["textOnly"].number() == 0.0 || record["textOnly"].flag() == true;
    parse_label_colors(record, button);
  }
  // An entry with an empty name is turned into none, because make_button only tests whether the
  // optional is set and would otherwise look up a picture without a name.
  if (button.imageover && button.imageover->name.empty()) button.imageover.reset();
  // When both keys are set the second assignment wins, so the factor is 0.9.
  if (record.is_set("zoomontouch")) button.press_zoom = zoom_on_touch;
  if (record.is_set("zoominontouch")) button.press_zoom = zoom_in_on_touch;
  return button;
}

text_record parse_text(const field_reader& record) {
  const auto stroke = ui_label::parse_stroke(record.text("stroke"));
  // An outline that cannot be read costs only the outline: the error is reported and the text is
  // built with an empty stroke list.
  if (!stroke) record.report_wrong("stroke", "an outline");
  return {.text = record.text("text"),
          .color = record.color("color"),
          .font = ui_label::font_name(record.text("font")),
          .fontsize = parse_font_size(record),
          .halign = parse_halign(record, "halign"),
          .valign = parse_valign(record),
          .wrap = record.is_set("wrap"),
          .embossed = record.is_set("embossed"),
          .stroke = stroke.value_or(std::vector<stroke_copy>{}),
          .focusKeyboard = record.is_set("focusKeyboard")};
}

// The horizontal key is "align" here, not the "halign" of other texts, and both directions fall
// back to the centre.
labelbmf_record parse_labelbmf(const field_reader& record) {
  return {record.text("text"), record.text("font"),
          parse_halign(record, "align").value_or(text_align::center),
          parse_valign(record).value_or(vertical_align::center)};
}

nested_record parse_nested(const field_reader& record) {
  // The two flags switch off one direction each: 0 gives true and false, 1 gives false and true.
  // With any other number, or no key at all, both comparisons hold and both flags are true.
  const auto direction = record.integer("direction");
  return {record.text("tui"), direction != 1, direction != 0, record.flag("bounces").value_or(true)};
}

emitter_record parse_emitter(const field_reader& record) {
  const json_value given = record["emitter_params"];
  // A missing key, a value that is not an object and parameters that cannot be read all end in the
  // same error line, and the emitter then gets default parameters.
  const auto params = given.is_object() ? platform::emitter_params::from_json(given.raw()) : std::nullopt;
  if (!params) record.report_wrong("emitter_params", "the parameters of an emitter");
  return {params.value_or(platform::emitter_params{})};
}

}  // namespace

// Needs node.kind to be set already. The type stored must match the kind, because the builders
// fetch it with std::get, which throws on another alternative. Groups and containers have no keys
// of their own, so their details stay as they were.
void parse_details(const field_reader& record, node_record& node) {
  auto& details = node.details;
  switch (node.kind) {
    case tui_kind::group:
    case tui_kind::container: break;
    case tui_kind::rect: details = parse_rect(record); break;
    case tui_kind::animation: details = parse_animation(record); break;
    case tui_kind::sprite:
    case tui_kind::spritegroup:
      details = sprite_record{parse_image(record, "image").value_or(image_spec{})};
      break;
    case tui_kind::scale9sprite: details = parse_scale9(record); break;
    case tui_kind::button: details = parse_button(record); break;
    case tui_kind::label:
    case tui_kind::inputtext: details = parse_text(record); break;
    case tui_kind::labelbmf: details = parse_labelbmf(record); break;
    case tui_kind::tui:
    case tui_kind::scrollview: details = parse_nested(record); break;
    case tui_kind::emitter: details = parse_emitter(record); break;
  }
}

}  // namespace quorvane
