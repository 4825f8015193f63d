// One board of cell values, with setters that change one field of a cell and keep its other digits.
#pragma once

#include <string>
#include <vector>

#include "game/model/cell.hpp"
#include "game/model/mod_grid.hpp"

namespace game {

/// Rows of cell values, top row first.
using layout_rows = std::vector<std::vector<int>>;

class cls_m3_map {
public:
  /// `layout_map` is a rectangle of at most `max_board_side` cells a side.
  explicit cls_m3_map(const layout_rows& layout_map);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  board_size get_map_size() const { return {.cols = cols_, .rows = rows_}; }
  /// The live values, row by row from the top.
  const std::vector<int>& get_map_data() const { return map_; }

  bool is_pos_in_range(cell at) const { return at.x >= 1 && at.x <= cols_ && at.y >= 1 && at.y <= rows_; }

  /// For positions on the board only.
  int get(cell at) const { return map_[index_of(at)]; }
  void set(cell at, int value) { map_[index_of(at)] = value; }

  /// The value, or one field of it; OFF_BOARD off the board.
  int get_grid(cell at) const { return is_pos_in_range(at) ? get(at) : mod_grid::OFF_BOARD; }
  int get_grid(cell at, int (*field)(int)) const {
    return is_pos_in_range(at) ? field(get(at)) : mod_grid::OFF_BOARD;
  }

  // The setters ignore positions off the board.
  void set_grid_element_int_value(cell at, int element);
  void set_grid_element_status(cell at, int status);
  void set_grid_element_status_a(cell at, int a);
  void set_grid_element_status_b(cell at, int b);
  void set_grid_frame_status(cell at, int status);
  void set_grid_frame_type(cell at, int type);
  void set_grid_frame_flag(cell at, int flag);

  /// The cells whose value passes `test`. Like every scan, it lists them row by row from the top.
  template <class Test>
  std::vector<cell> grids_where(Test test) const {
    std::vector<cell> found;
    for (int y = 1; y <= rows_; ++y) {
      for (int x = 1; x <= cols_; ++x) {
        if (test(get({x, y}))) found.push_back({x, y});
      }
    }
    return found;
  }
  std::vector<cell> get_grids_of_element_type(int type) const;
  /// Types 11 to 19: the marker of a new element is not among them.
  std::vector<cell> get_grids_of_basic_element() const;

  int get_bubble_count() const;
  int get_element_status_sum(int type) const;
  int get_frame_flag_count(int flag) const;

  /// A number for each cell that rises in cell order.
  int make_xy_key(cell at) const { return (at.x - 1) * rows_ + at.y; }
  /// The cells, holes included, that share an edge with `cells` without being among them.
  cell_set get_side_grids(cell_set cells) const;
  /// The up to eight cells around one, holes included.
  cell_set get_side_8_grids(cell at) const;

  /// The board as a table, for the debug log.
  std::string get_info_str() const;

private:
  int index_of(cell at) const { return (at.y - 1) * cols_ + at.x - 1; }
  /// Replaces the digits that `field` reads, whose lowest is worth `unit`.
  void set_field(cell at, int (*field)(int), int unit, int value);

  int rows_;
  int cols_;
  std::vector<int> map_;
};

/// The cells of a set as a list, in cell order.
std::vector<cell> change_xy_key_table(cell_set cells);

}  // namespace game
