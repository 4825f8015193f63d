#include "quorvane/ui/legacy/legacy_data.hpp"

namespace quorvane {
namespace {

using platform::point;

/// Pictures and shapes, which the platform places by their anchor.
bool is_anchored(tui_kind kind) {
  return kind == tui_kind::rect || kind == tui_kind::sprite || kind == tui_kind::animation;
}

bool has_centre_origin(tui_kind kind) {
  return is_anchored(kind) || kind == tui_kind::scale9sprite || kind == tui_kind::labelbmf;
}

}  // namespace

std::optional<platform::size> legacy_data::calcContentSize(const std::optional<layout_size>& size,
                                                           platform::size box) {
  if (!size) return box;
  return size->code ? size_in(*size, box) : std::nullopt;
}

void legacy_data::lay_out(platform::display_object& node, const tui_node& parent) {
  const platform::size box = box_of(parent);
  if (record.kind == tui_kind::group || record.kind == tui_kind::tui) {
    content_size = calcContentSize(record.size, box);
  }
  tui_updateReference(node);

  // This format knows no units of the single axes.
  const point at = position_in({record.pos.value, record.pos.code}, box);
  if (!moves_itself_to(node, at)) node.set_position(at - shift(parent));
}

void legacy_data::tui_updateReference(platform::display_object& node) {
  const platform::size extent = content_size.value_or(platform::size{node.width(), node.height()});
  const point anchor{record.anchor.x, 1 - record.anchor.y};
  reference = {extent.width * anchor.x, extent.height * anchor.y};
  if (has_centre_origin(record.kind)) {
    reference = reference - extent.center();
    node.set_anchor(anchor.x, anchor.y);
  } else {
    node.set_anchor(0, 0);
  }
}

// Under the older display conventions every node is placed by its reference point. Under the newer a sprite
// with children stays where it is, and its children move in its place.
point legacy_data::shift(const tui_node& parent) const {
  const point own = is_anchored(record.kind) ? point{} : reference;
  if (!load->tui.core().flags.graphic2) return own;

  const auto* outer = dynamic_cast<const legacy_data*>(parent.data());
  const point inherited = outer && outer->record.kind == tui_kind::spritegroup ? outer->reference : point{};
  return record.kind == tui_kind::spritegroup ? inherited : own + inherited;
}

}  // namespace quorvane
