/*
 * Works out where a node goes in its parent's box and hands the result to the platform. The size
 * comes first, because place() shifts group-like nodes by it.
 */
#include "quorvane/ui/layout/layout_data.hpp"

#include "quorvane/ui/widgets/ui_text.hpp"

namespace quorvane {
namespace {

/// Those whose origin is the top-left corner of their box, and which the platform does not place by an
/// anchor.
bool is_group_like(tui_kind kind) {
  return kind == tui_kind::group || kind == tui_kind::spritegroup || kind == tui_kind::inputtext ||
         kind == tui_kind::tui || kind == tui_kind::scrollview;
}

bool is_sized_by_layout(tui_kind kind) {
  return kind == tui_kind::group || kind == tui_kind::tui || kind == tui_kind::container;
}

}  // namespace

void layout_data::lay_out(platform::display_object& node, const tui_node& parent) {
  if (is_sized_by_layout(record.kind)) {
    content_size = size_in(record.size.value_or(layout_size{}), box_of(parent)).value_or(platform::size{});
  }
  // The record counts the anchor's y from the bottom and the platform from the top, so 0.25
  // becomes 0.75.
  node.set_anchor(record.anchor.x, 1 - record.anchor.y);
  const platform::point at = place(record.pos, parent);
  if (!moves_itself_to(node, at)) node.set_position(at);
}

platform::point layout_data::place(const layout_position& position, const tui_node& parent) const {
  const platform::size box = box_of(parent);
  platform::point at = position_in(position, box);
  // These nodes are placed by their top-left corner, so the anchor is subtracted here: 200 wide,
  // anchor 0.5 and scale 2 move x left by 200.
  if (is_group_like(record.kind) && content_size) {
    at.x -= content_size->width * record.anchor.x * record.scale.x;
    at.y -= content_size->height * (1 - record.anchor.y) * record.scale.y;
  }
  // A container's children count from its centre.
  return parent.tui_type() == tui_kind::container ? at - box.center() : at;
}

bool layout_data::moves_itself_to(platform::display_object& node, platform::point at) {
  auto* field = node.id == "inputtext" ? dynamic_cast<text_input*>(&node) : nullptr;
  if (field) field->setPos(at);
  return field != nullptr;
}

}  // namespace quorvane
