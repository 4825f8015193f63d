/*
 * Searches for swaps that line up equal elements, carries out a swap and deals the movable
 * elements afresh. The search runs on a decoded snapshot, trying each movable piece against its
 * movable neighbours without touching the map. The swap and the deal write to the play state and
 * do not look for resulting matches; the settle chain does that.
 */
#include "game/model/rules/swaps.hpp"

#include "game/model/rules/matching.hpp"
#include "game/model/rules/random_pick.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

/// The board's element types, decoded once and framed by a border so that a walk needs no range check.
class type_grid {
public:
  explicit type_grid(const cls_m3_map& map) {
    for (int y = 1; y <= map.rows(); ++y) {
      for (int x = 1; x <= map.cols(); ++x) {
        const int v = map.get({x, y});
        squares_[y][x] = {static_cast<std::uint8_t>(element_type(v)), grid_can_move(v)};
      }
    }
  }

  bool can_move(cell at) const { return squares_[at.y][at.x].movable; }

  /// The run of equal elements along `step` that the element of `from` would be part of at `to`.
  link line_through(cell from, cell to, cell step) const {
    // The moved element leaves `from`, so that cell must not count. With types A A B A and the
    // last A moved onto B, the walk back finds two more and the walk on stops at `from`, which
    // gives 3.
    const auto continues = [&](cell at) { return type_at(at) == type_at(from) && at != from; };
    link line{to, step, 1};
    for (; continues(line.first - step); ++line.link_count) line.first = line.first - step;
    for (cell at = to + step; continues(at); at = at + step) ++line.link_count;
    return line;
  }

private:
  struct square {
    std::uint8_t type = 0;
    bool movable = false;
  };

  int type_at(cell at) const { return squares_[at.y][at.x].type; }

  // Board cells start at 1, so the frame keeps type 0 and cannot move. A walk ends there as long
  // as the element of `from` has another type.
  std::array<std::array<square, max_board_side + 2>, max_board_side + 2> squares_{};
};

void add_if_legal(const type_grid& grid, cell from, cell to, std::vector<move_chance>& chances) {
  const link row = grid.line_through(from, to, towards::right);
  const link column = grid.line_through(from, to, towards::down);
  if (row.link_count < shortest_link && column.link_count < shortest_link) return;

  // Lists where the pieces stand before the swap: the mover at `from`, and not `to`, which it has
  // yet to reach.
  std::vector<cell>& cells = chances.emplace_back(move_chance{from, to}).match_grids;
  cells.reserve(row.link_count + column.link_count);
  cells.push_back(from);
  for (const link& line : {row, column}) {
    if (line.link_count < shortest_link) continue;
    for (int i = 0; i < line.link_count; ++i) {
      if (line.at(i) != to) cells.push_back(line.at(i));
    }
  }
}

}  // namespace

bool is_movable(const cls_m3_map& map, cell from, cell to) {
  return grid_can_move(map.get_grid(from)) && grid_can_move(map.get_grid(to));
}

std::vector<move_chance> find_match_chance(const cls_m3_map& map) {
  const type_grid grid(map);
  std::vector<move_chance> chances;
  for (int y = 1; y <= map.rows(); ++y) {
    for (int x = 1; x <= map.cols(); ++x) {
      const cell from{x, y};
      if (!grid.can_move(from)) continue;
      for (const cell step : towards::sides) {
        // A swap is tried from both of its ends, so one that lines up both elements yields two
        // chances.
        if (grid.can_move(from + step)) add_if_legal(grid, from, from + step, chances);
      }
    }
  }
  return chances;
}

void make_swap(play_state& state, cell_swap swap) {
  const int moved = element_int_value(state.map.get(swap.from));
  state.map.set_grid_element_int_value(swap.from, element_int_value(state.map.get(swap.to)));
  state.map.set_grid_element_int_value(swap.to, moved);

  --state.moves;
  state.last_move_grids = swap;
  state.use_arrow_in_this_move.reset();
  state.weed_cleaned_flag = false;
  // The settle chain adds its falls, matches and reshuffles to these counts, so a swap starts them
  // from zero.
  state.count_in_this_move = {};
  state.grid_element_type_1 = {};
}

reshelf_record reshelf(play_state& state) {
  const std::vector<cell> cells = state.map.grids_where(grid_can_move);
  // The elements are all read before the first is dealt, since dealing overwrites the same cells.
  std::vector<int> elements;
  elements.reserve(cells.size());
  for (const cell at : cells) elements.push_back(element_int_value(state.map.get(at)));

  reshelf_record record;
  for (const cell at : cells) {
    const int element = take_one(state.obj_random, elements);
    state.map.set_grid_element_int_value(at, element);
    record.grids.push_back({at, element});
  }
  return record;
}

}  // namespace game::rules
