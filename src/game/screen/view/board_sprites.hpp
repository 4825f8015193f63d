// The board on the screen: its layers, and which sprite stands for each cell's element, ground and net.
#pragma once

#include <optional>

#include "game/model/cell.hpp"
#include "game/screen/view/cls_board_bg_view.hpp"
#include "quorvane/core/mgr_res.hpp"
#include "quorvane/ui/layout/mgr_tui.hpp"

namespace game {

struct board_snapshot;

/// What belongs to a cell itself: its ground (mud, pool, field) behind the element, its net in front.
struct frame_sprites {
  quorvane::tui_node back;
  quorvane::tui_node front;
};

class board_sprites : public platform::group {
public:
  board_sprites(platform::stage& stage, quorvane::mgr_tui& tui, quorvane::mgr_res& res,
                const board_snapshot& snapshot);

  // The layers, from back to front. All but the background lie at the board's origin.
  cls_board_bg_view& obj_board_bg_view;
  group& grp_frame_back = add();
  group& grp_effect_back = add();
  group& grp_element = add();
  group& grp_element_front = add();
  group& grp_frame_front = add();
  group& grp_effect_front = add();

  board_size get_map_size() const { return map_size_; }
  /// Nothing outside the board. A point less than a cell left of it or above it still counts.
  std::optional<cell> get_grid_by_pos(platform::point at) const;
  /// The centre of a cell of the board. centre_of() answers for any cell.
  std::optional<platform::point> get_grid_pos(cell at) const;

  /// The element layer in which a sprite of that value rests.
  group& layer_for(int element_int_value) const;
  /// A sprite that belongs to no cell yet.
  quorvane::tui_node create_element(group& layer, int element_int_value, platform::point at) const;
  /// Makes the cell's sprite, in its layer. The one it had before is left where it is.
  quorvane::tui_node put_element(cell at, int element_int_value);

  quorvane::tui_node get_element(cell at) const;
  void set_element(cell at, const quorvane::tui_node& sprite);
  /// The cell's sprite, which from now on is the cell's no more.
  quorvane::tui_node take_element(cell at);

  frame_sprites get_frame(cell at) const;
  void set_frame(cell at, frame_sprites sprites);

  /// These stop and restart the idling of all the cells' elements.
  void tmp_timelines_cancel_all() const;
  void tmp_timelines_play_all() const;

private:
  frame_sprites create_frame(int int_value, platform::point at) const;

  quorvane::mgr_tui& tui_;
  board_size map_size_;
  cell_set cells_;
  cell_table<quorvane::tui_node> elements_;
  cell_table<frame_sprites> frames_;
};

}  // namespace game
