/*
 * Builds a board's sprites from a snapshot and keeps, for each cell, a handle to its element and
 * its frames. Elements and frames go to back or front layers according to the cell's value. cells_
 * holds the valid cells and guards the per-cell accessors: for other cells, reads give empty
 * handles and writes are ignored. Positions are in board units, before the group's own scale.
 */
#include "game/screen/view/board_sprites.hpp"

#include <fmt/format.h>

#include "game/model/cls_m3_gamecore.hpp"
#include "game/screen/view/board_geometry.hpp"
#include "game/screen/view/element_sprite.hpp"

namespace game {
namespace {

using quorvane::tui_node;

constexpr platform::point background_offset{2, 0};

int value_at(const board_snapshot& snapshot, cell at) {
  // Cells count from 1 and the data runs row by row: on 9 columns, cell {3, 2} is at (2 - 1) * 9 +
  // 3 - 1 = 11.
  return snapshot.map_data.at((at.y - 1) * snapshot.map_size.cols + at.x - 1);
}

cell_set cells_of(const board_snapshot& snapshot) {
  cell_set cells;
  for (int y = 1; y <= snapshot.map_size.rows; ++y) {
    for (int x = 1; x <= snapshot.map_size.cols; ++x) {
      if (mod_grid::valid(value_at(snapshot, {x, y}))) cells.insert({x, y});
    }
  }
  return cells;
}

}  // namespace

board_sprites::board_sprites(platform::stage& stage, quorvane::mgr_tui& tui, quorvane::mgr_res& res,
                             const board_snapshot& snapshot)
    : group(stage),
      obj_board_bg_view(add<cls_board_bg_view>(cells_of(snapshot), snapshot.map_size,
                                               res.picture("images/game/board.png"))),
      tui_(tui),
      map_size_(snapshot.map_size),
      cells_(cells_of(snapshot)) {
  // Children are placed in cells of 156 units, which the scale of 0.5 turns into 78 units in the
  // parent.
  set_scale(board_scale);
  obj_board_bg_view.set_position(background_offset);
  for (int y = 1; y <= map_size_.rows; ++y) {
    for (int x = 1; x <= map_size_.cols; ++x) {
      const int value = value_at(snapshot, {x, y});
      // Relies on cells_ being filled already, since set_element() and set_frame() ignore cells
      // that are not in it.
      put_element({x, y}, mod_grid::element_int_value(value));
      set_frame({x, y}, create_frame(value, centre_of(x, y)));
    }
  }
}

std::optional<cell> board_sprites::get_grid_by_pos(platform::point at) const {
  // Whole cells are counted by dropping the fraction: x = 200 gives 200 / 156 = 1.28, cut to 1, so
  // column 2.
  const cell found{static_cast<int>(at.x / grid_size) + 1, static_cast<int>(at.y / grid_size) + 1};
  return is_within(found, map_size_) ? std::optional(found) : std::nullopt;
}

std::optional<platform::point> board_sprites::get_grid_pos(cell at) const {
  // Tests the board's rectangle, not cells_, so a hole in the board has a position too. Cell {2,
  // 1} gives 1.5 * 156 = 234 and 0.5 * 156 = 78.
  return is_within(at, map_size_) ? std::optional(centre_of(at)) : std::nullopt;
}

platform::group& board_sprites::layer_for(int element_int_value) const {
  return mod_grid::should_put_front(element_int_value) ? grp_element_front : grp_element;
}

tui_node board_sprites::create_element(group& layer, int element_int_value, platform::point at) const {
  tui_node sprite = load_element(tui_, layer, element_int_value);
  sprite.set_position(at);
  return sprite;
}

tui_node board_sprites::put_element(cell at, int element_int_value) {
  tui_node sprite = create_element(layer_for(element_int_value), element_int_value, centre_of(at));
  // Stores the same handle that is returned, so the caller can animate the sprite that the cell
  // now holds.
  set_element(at, sprite);
  return sprite;
}

tui_node board_sprites::get_element(cell at) const {
  return cells_.contains(at) ? elements_[at] : tui_node{};
}

void board_sprites::set_element(cell at, const tui_node& sprite) {
  if (cells_.contains(at)) elements_[at] = sprite;
}

tui_node board_sprites::take_element(cell at) {
  // Empties the cell's entry and passes the handle on; get_element() then finds nothing there
  // until another sprite is set.
  return cells_.contains(at) ? std::exchange(elements_[at], {}) : tui_node{};
}

frame_sprites board_sprites::get_frame(cell at) const {
  return cells_.contains(at) ? frames_[at] : frame_sprites{};
}

void board_sprites::set_frame(cell at, frame_sprites sprites) {
  if (cells_.contains(at)) frames_[at] = std::move(sprites);
}

void board_sprites::tmp_timelines_cancel_all() const {
  // Goes through every valid cell, including those emptied by take_element(), so cancel_loop_ani()
  // must cope with empty handles. The same holds for play_loop_ani() below.
  for (const cell at : cells_) cancel_loop_ani(elements_[at]);
}

void board_sprites::tmp_timelines_play_all() const {
  for (const cell at : cells_) play_loop_ani(elements_[at]);
}

frame_sprites board_sprites::create_frame(int int_value, platform::point at) const {
  // Takes a number or a word as the name: type 3 loads frame_3.tui, the net loads frame_net.tui.
  const auto load = [&](group& layer, const auto& name) {
    tui_node sprite = tui_.loadtui(layer, fmt::format("ccb/frames/frame_{}.tui", name));
    sprite.set_position(at);
    sprite.play("default", quorvane::forever);
    return sprite;
  };

  frame_sprites made;
  // Type 0 means no back frame and leaves that handle empty. The net is tested separately, so one
  // cell can have both.
  if (const int type = mod_grid::frame_type(int_value); type != 0) made.back = load(grp_frame_back, type);
  if (mod_grid::has_net(int_value)) made.front = load(grp_frame_front, "net");
  // Mud that is not upright keeps its loaded back frame, hidden, so the handle is there to be
  // shown later.
  if (mod_grid::is_mud(int_value)) made.back.set_visible(mod_grid::is_upright_mud(int_value));
  return made;
}

}  // namespace game
