/*
 * Turns the JSON of a layout file into a document of typed records. parse_layout() reads the
 * header and then hands the same JSON object to parse_node(), since the top record is both the
 * header and the root node. parse_node() calls itself for the children, and faults go to the
 * reporter under the id of the node concerned.
 */
#include "quorvane/ui/layout/layout_parser.hpp"

#include <algorithm>
#include <array>

#include "quorvane/core/file_utils.hpp"

namespace quorvane {
namespace {

constexpr std::string_view nameless_id = "unknow";

struct kind_name {
  std::string_view type;
  tui_kind kind;
};

constexpr auto kind_names = std::to_array<kind_name>({
    {"group", tui_kind::group},
    {"container", tui_kind::container},
    {"rect", tui_kind::rect},
    {"animation", tui_kind::animation},
    {"sprite", tui_kind::sprite},
    {"scale9sprite", tui_kind::scale9sprite},
    {"button", tui_kind::button},
    {"label", tui_kind::label},
    {"labelbmf", tui_kind::labelbmf},
    {"inputtext", tui_kind::inputtext},
    {"tui", tui_kind::tui},
    {"scrollview", tui_kind::scrollview},
    {"emitter", tui_kind::emitter},
});

// A sprite that has a "children" key becomes a spritegroup, which is what lets parse_node() read
// those children.
std::optional<tui_kind> parse_kind(const field_reader& record) {
  const auto* const known = std::ranges::find(kind_names, record.text("type"), &kind_name::type);
  if (known == kind_names.end()) return std::nullopt;
  return known->kind == tui_kind::sprite && record.has("children") ? tui_kind::spritegroup : known->kind;
}

bool holds_children(tui_kind kind) {
  return kind == tui_kind::group || kind == tui_kind::container || kind == tui_kind::spritegroup ||
         kind == tui_kind::button;
}

std::optional<layout_size> parse_size(const field_reader& record, std::string_view key) {
  // Indexing the first two values below relies on numbers() giving either nothing or at least two.
  const auto values = record.numbers(key, 2);
  if (values.empty()) return std::nullopt;
  layout_size size{{values[0], values[1]}};
  if (values.size() > 2) size.code = static_cast<int>(values[2]);
  return size;
}

platform::point parse_flip(const field_reader& record) {
  const auto axes = record.list("flip");
  const auto sign = [&](std::size_t axis) {
    // An axis that the list leaves out is not mirrored: a flip of [true] gives (-1, 1).
    if (axis >= axes.size()) return 1.0F;
    if (!axes[axis].flag()) record.report_wrong("flip", "a list of true or false");
    return axes[axis].flag().value_or(false) ? -1.0F : 1.0F;
  };
  return {sign(0), sign(1)};
}

platform::blend_mode parse_blend_mode(const field_reader& record) {
  // A missing key reads as "normal" and is no fault; an unknown name is reported and then drawn as
  // normal.
  const auto mode = platform::blend_mode_by_name(record.text("blendmode", "normal"));
  if (!mode) record.report_wrong("blendmode", "a blend mode");
  return mode.value_or(platform::blend_mode::normal);
}

void parse_common_keys(const field_reader& record, node_record& node) {
  node.pos = parse_position(record, "pos").value_or(node.pos);
  node.anchor = record.pair("anchor").value_or(node.anchor);
  node.boxsize = parse_size(record, "boxsize");
  node.size = node.boxsize ? node.boxsize : parse_size(record, "contentsize");
  node.scale = record.pair("scale").value_or(node.scale);
  node.flip = parse_flip(record);
  node.rotation = record.number("rotation").value_or(node.rotation);
  node.alpha = record.number("alpha").value_or(node.alpha);
  node.blendmode = parse_blend_mode(record);
  node.visible = record.flag("visible").value_or(node.visible);
  node.touchable = record.is_set("touchable");
}

std::optional<node_record> parse_node(const json_value& value, const layout_reporter& report) {
  node_record node{.id = std::string(nameless_id)};
  // The lambda looks up node.id when a fault occurs, so the id is read straight after this, before
  // any other key can be reported under the placeholder.
  const field_reader record(value, [&](const std::string& fault) { report(node.id, fault); });
  if (std::string id = record.text("id"); !id.empty()) node.id = std::move(id);

  const auto kind = parse_kind(record);
  if (!kind) return std::nullopt;
  node.kind = *kind;
  // The flip is among the common keys, so they have to be read before the keyframes.
  parse_common_keys(record, node);
  parse_details(record, node);
  parse_keyframes(record, node);
  // Children listed under any other kind are not read.
  if (!holds_children(node.kind)) return node;

  for (const json_value& child : record.list("children")) {
    if (!child.is_object()) record.report_wrong("children", "a list of records");
    // A child of unknown kind is left out with everything beneath it, and its siblings are still
    // read.
    if (auto parsed = parse_node(child, report)) node.children.push_back(std::move(*parsed));
  }
  return node;
}

// Takes "ccb/pop_rate.tui" to "pop_rate". Without a slash rfind() gives npos, and adding 1 wraps
// to 0, so nothing is cut from the front. The last four characters go whatever they are, and a
// shorter name becomes empty.
std::string filename_of(std::string_view path) {
  constexpr std::size_t extension_length = std::string_view(".tui").size();
  std::string_view name = remove_last_slash(path);
  name.remove_prefix(name.rfind('/') + 1);
  name.remove_suffix(std::min(name.size(), extension_length));
  return std::string(name);
}

}  // namespace

std::optional<layout_position> parse_position(const field_reader& record, std::string_view key) {
  const auto values = record.numbers(key, 2);
  if (values.empty()) return std::nullopt;
  const auto code = [&](std::size_t index) {
    return index < values.size() ? static_cast<int>(values[index]) : 0;
  };
  layout_position position{{values[0], values[1]}, code(2)};
  // Exactly three values mean one corner code for both axes. Otherwise each axis has its own unit,
  // and missing ones are 0: [10, 20, 1] counts from the top-left, while [10, 20, 1, 0] is 10 from
  // the right and 20 from the bottom.
  if (values.size() != 3) position.y_unit = code(3);
  return position;
}

layout_document parse_layout(std::string_view path, const json_value& file, const layout_reporter& report) {
  // No node has been read yet, so faults of the header are reported under the root's id.
  const field_reader header(file, [&](const std::string& fault) { report(std::string(root_id), fault); });
  layout_document document{
      .path = std::string(path), .filename = filename_of(path), .ver = header.number("ver")};
  for (const field_reader& entry : header.records("sequences")) {
    document.sequences.push_back(
        {entry.text("name"), entry.integer("sequenceId").value_or(0), entry.is_set("autoPlay")});
  }
  document.timelineautoplayloop = header.integer("timelineautoplayloop").value_or(1);
  document.root = parse_node(file, report);
  if (!document.root) header.report_wrong("type", "a kind of node");
  return document;
}

}  // namespace quorvane
