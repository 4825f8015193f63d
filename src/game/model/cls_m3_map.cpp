/*
 * Keeps a board as one flat list of numbers, row after row, with several fields packed into the
 * digits of each number. Positions count from 1, x for the column and y for the row. The field
 * setters all go through set_field, which shifts one group of digits and leaves the rest alone.
 * The counts run over the flat list directly, while the neighbour searches work on positions and
 * drop those off the board.
 */
#include "game/model/cls_m3_map.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace game {

using namespace mod_grid;

// The width comes from the first row alone. A row of another length would shift every cell after
// it, which is why the layout must be a rectangle; an empty layout gives a board of 0 by 0.
cls_m3_map::cls_m3_map(const layout_rows& layout_map)
    : rows_(static_cast<int>(layout_map.size())),
      cols_(layout_map.empty() ? 0 : static_cast<int>(layout_map.front().size())) {
  for (const auto& row : layout_map) map_.insert(map_.end(), row.begin(), row.end());
}

void cls_m3_map::set_field(cell at, int (*field)(int), int unit, int value) {
  // Adds the difference between the new and the old field, scaled to its place. With a unit of
  // 100, going from 3 to 5 adds 200 and touches no other digit. A value too wide for its field
  // would carry into the next one.
  if (is_pos_in_range(at)) set(at, get(at) + (value - field(get(at))) * unit);
}

void cls_m3_map::set_grid_element_int_value(cell at, int element) {
  // The element sits in the lowest digits, hence the unit of 1.
  set_field(at, element_int_value, 1, element);
}

void cls_m3_map::set_grid_element_status(cell at, int status) {
  // The unit is what a status of 1 is worth with everything else 0, so the place of the digits is
  // decided by make_element_int_value alone. The setters below get theirs in the same way.
  set_field(at, element_status, make_element_int_value(1, 0), status);
}

void cls_m3_map::set_grid_element_status_a(cell at, int a) {
  set_field(at, element_status_a, make_element_int_value(1, 0, 0), a);
}

void cls_m3_map::set_grid_element_status_b(cell at, int b) {
  set_field(at, element_status_b, make_element_int_value(0, 1, 0), b);
}

void cls_m3_map::set_grid_frame_status(cell at, int status) {
  set_field(at, frame_status, make_int_value(1, 0, 0, 0, 0), status);
}

void cls_m3_map::set_grid_frame_flag(cell at, int flag) {
  set_field(at, frame_flag, make_int_value(0, 1, 0, 0, 0), flag);
}

void cls_m3_map::set_grid_frame_type(cell at, int type) {
  set_field(at, frame_type, make_int_value(0, 0, 1, 0, 0), type);
}

std::vector<cell> cls_m3_map::get_grids_of_element_type(int type) const {
  return grids_where([type](int v) { return element_type(v) == type; });
}

std::vector<cell> cls_m3_map::get_grids_of_basic_element() const {
  return grids_where([](int v) { return element_is_basic(v) && element_type(v) != ELEMENT_INT_VALUE_NEW; });
}

int cls_m3_map::get_bubble_count() const {
  return static_cast<int>(std::ranges::count_if(map_, [](int v) {
    const int type = element_type(v);
    // These two types are left out even when they sit in a bubble; bubbled placeholders are
    // counted along with the other basic elements.
    if (!has_bubble(v) || type == ELEMENT_INT_VALUE_NEW || type == ELEMENT_TYPE_BASIC_18) return false;
    return element_is_basic(v) || type == ELEMENT_TYPE_RANDOM;
  }));
}

int cls_m3_map::get_element_status_sum(int type) const {
  int sum = 0;
  for (const int v : map_) sum += element_type(v) == type ? element_status(v) : 0;
  return sum;
}

int cls_m3_map::get_frame_flag_count(int flag) const {
  return static_cast<int>(std::ranges::count(map_, flag, frame_flag));
}

cell_set cls_m3_map::get_side_grids(cell_set cells) const {
  cell_set sides;
  for (const cell at : cells) {
    for (const cell step : towards::sides) {
      // Members of the set are skipped, and a neighbour shared by two members goes in once. Two
      // adjoining cells in the open have 6 sides.
      if (is_pos_in_range(at + step) && !cells.contains(at + step)) sides.insert(at + step);
    }
  }
  return sides;
}

cell_set cls_m3_map::get_side_8_grids(cell at) const {
  cell_set around;
  for (int x = at.x - 1; x <= at.x + 1; ++x) {
    for (int y = at.y - 1; y <= at.y + 1; ++y) {
      // A corner cell gets 3 neighbours, an edge cell 5 and an inner one 8.
      if (is_pos_in_range({x, y}) && cell{x, y} != at) around.insert({x, y});
    }
  }
  return around;
}

std::string cls_m3_map::get_info_str() const {
  std::string text = "\n           ";
  for (int x = 1; x <= cols_; ++x) text += fmt::format("    [{}]   ", x);
  text += '\n';
  for (int y = 1; y <= rows_; ++y) {
    text += fmt::format("[{}]     ", y);
    // Ten characters a cell, the same as a heading with a one-digit column number.
    for (int x = 1; x <= cols_; ++x) text += fmt::format("  {:>8}", get({x, y}));
    text += '\n';
  }
  return text;
}

std::vector<cell> change_xy_key_table(cell_set cells) {
  std::vector<cell> list;
  for (const cell at : cells) list.push_back(at);
  return list;
}

}  // namespace game
