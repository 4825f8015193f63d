// The per-cell entries of a record while a rule is writing them, and the small acts that a clear, the arrow
// and the bombs have in common.
#pragma once

#include <list>
#include <vector>

#include "game/model/grid_info.hpp"
#include "game/model/play_state.hpp"

namespace game::rules {

/// A fresh entry that holds the cell's present value.
grid_info get_grid_basic_info(const cls_m3_map& map, cell at);

/// At most one entry for each cell. References to entries stay valid while more are added.
class grid_entries {
public:
  explicit grid_entries(const cls_m3_map& map) : map_(map) {}

  bool contains(cell at) const { return cells_.contains(at); }
  /// The cells that have an entry so far.
  cell_set cells() const { return cells_; }
  grid_info& at(cell where) { return *by_cell_[where]; }

  /// The cell's entry; made now, with this method and time, when it has none.
  grid_info& open(cell where, grid_method method, int t);

  std::vector<grid_info> in_cell_order() &&;

private:
  const cls_m3_map& map_;
  std::list<grid_info> entries_;
  cell_table<grid_info*> by_cell_;
  cell_set cells_;
};

/// Notes in the entry that the cell gives `points` to the goal `code`. False when there is no such goal.
bool note_collection(const goal_progress& goals, grid_info& entry, int code, int points);

/// The same, and adds the points to the goal.
void collect(goal_progress& goals, grid_info& entry, int code, int points);

/// Whether the cell is a field that a goal asks for and that grows from `type`.
bool grows_goal(const goal_progress& goals, int v, int type);

void remove_net(cls_m3_map& map, grid_info& entry);
void splash_mud(cls_m3_map& map, grid_info& entry);

/// Takes one off the status of a block or jar. At 0 it counts for its goal and goes; a bud stays, as a
/// flower.
void wear_down(play_state& state, grid_info& entry);

/// Records that the multiplier `at` served the cells `served` at time `t`, and returns `factor` multiplied by
/// it.
int use_multiplier(grid_entries& entries, cell at, cell_set served, int t, int factor);

/// Leaves in a cleared cell what its flags call for: a hatched barrel, the element in a bubble, or nothing.
void leave_remains(cls_m3_map& map, const grid_info& entry);

}  // namespace game::rules
