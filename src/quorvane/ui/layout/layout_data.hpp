// What makes a display object a layout node: its record, its place in the layout, and what it is playing.
#pragma once

#include <memory>
#include <optional>

#include "quorvane/ui/layout/layout_records.hpp"
#include "quorvane/ui/layout/mgr_tui.hpp"

namespace quorvane {

/// What all the nodes of one loadtui() share.
struct layout_load {
  mgr_tui& tui;
  tui_listener onTUIEvent;
  tui_options options;
  /// The reference box of a node without a parent.
  platform::size root_box;

  bool tell(const tui_event& event) const { return onTUIEvent && onTUIEvent(event); }
};

class layout_data : public platform::attachment {
public:
  layout_data(const node_record& built_from, const layout_document& in_file,
              std::shared_ptr<const layout_load> of_load)
      : record(built_from), document(in_file), load(std::move(of_load)) {}

  const node_record& record;
  const layout_document& document;
  const std::shared_ptr<const layout_load> load;
  tui_node parent_obj;
  /// The box of its children, for the kinds that have one of their own.
  std::optional<platform::size> content_size;
  /// The sheet that a sprite or an animation shows a frame of.
  named_sheet_ptr frames;

  /// The file whose sequences the node plays, on the nodes that play any.
  const layout_document* sequences = nullptr;
  int autoplay_loops = 1;
  c_timeline timeline;

  c_timeline breath_timeline;
  std::optional<platform::point> breath_scale;

  /// Sets the node's layout size, anchor and position. Without a parent, in the root box.
  virtual void lay_out(platform::display_object& node, const tui_node& parent);
  /// Where the node's x and y are for a position of the file.
  platform::point place(const layout_position& position, const tui_node& parent) const;
  platform::size box_of(const tui_node& parent) const {
    return parent ? parent.tui_contentSize() : load->root_box;
  }

protected:
  /// A text field that bears the id "inputtext" moves by its own setPos().
  static bool moves_itself_to(platform::display_object& node, platform::point at);
};

}  // namespace quorvane
