/*
 * Settles the board in passes, in each of which an element drops at most one row, and records the
 * cells it goes through. Generators release markers instead of elements, so the number of
 * newcomers is known once all is still; their values are then drawn in one batch and written to
 * both paths and map. Last, the path lengths of ELEMENT_TYPE_PART_28 elements are stored for
 * clearing, which uses them to choose where barrels merge.
 */
#include "game/model/rules/gravity.hpp"

#include <algorithm>
#include <utility>

#include "game/model/rules/new_elements.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

/// Moves elements one row a pass and keeps the path of each. Newcomers fall as markers.
class falling_board {
public:
  explicit falling_board(cls_m3_map& map) : map_(map) {
    for (int y = 1; y <= map.rows(); ++y) {
      for (int x = 1; x <= map.cols(); ++x) empty_in_row_[y] += is_empty({x, y}) ? 1 : 0;
    }
  }

  /// The paths in the order they were opened.
  std::vector<fall_path> settle() && {
    // A pass that moves nothing ends the loop; rows * cols is the upper limit on passes.
    for (pass_ = 0; pass_ < map_.rows() * map_.cols() && fall_one_row(); ++pass_) {
    }
    return std::move(paths_);
  }

private:
  bool is_empty(cell at) const { return element_is_empty(map_.get_grid(at)); }

  bool fall_one_row() {
    bool moved = false;
    // Going from the bottom up lets a cell emptied in row y take an element from row y - 1 in the
    // same pass, while nothing drops twice. Row 0 is included so that generators in row 1 can
    // release.
    for (int y = map_.rows() - 1; y >= 0; --y) {
      for (int x = 1; x <= map_.cols() && empty_in_row_[y + 1] > 0; ++x) {
        moved |= spawn_below({x, y});
        moved |= fall_from({x, y});
      }
    }
    return moved;
  }

  bool spawn_below(cell above) {
    const cell at = above + towards::down;
    if (!is_empty(at) || !is_generator(map_.get(at))) return false;

    arrive(open_path(above, ELEMENT_INT_VALUE_NEW, ELEMENT_INT_VALUE_NEW), at, ELEMENT_INT_VALUE_NEW);
    return true;
  }

  bool fall_from(cell from) {
    if (!can_move(map_.get_grid(from))) return false;
    const auto to = landing_of(from);
    if (!to) return false;

    const int element = element_int_value(map_.get(from));
    map_.set_grid_element_int_value(from, ELEMENT_TYPE_EMPTY);
    ++empty_in_row_[from.y];
    // An element that has moved before carries on its path. One that starts now opens a path with
    // new_element 0, which tells it from a newcomer.
    const auto path = std::exchange(path_ending_at_[from], std::nullopt);
    arrive(path ? *path : open_path(from, 0, element_type(element)), *to, element);
    return true;
  }

  std::optional<cell> landing_of(cell from) const {
    const cell below = from + towards::down;
    if (is_empty(below)) return below;

    // Alternating the side that is tried first keeps piles from leaning one way.
    const int first_side = from.y % 2 == 1 ? 1 : -1;
    // From row 3 the right is tried first, from row 4 the left.
    for (const int side : {first_side, -first_side}) {
      const cell to{below.x + side, below.y};
      if (is_empty(to) && !is_generator(map_.get(to)) && !is_fed_from_above(to)) return to;
    }
    return {};
  }

  // Looks up through empty cells until something decides: a generator or a movable element will
  // fill the column itself, so nothing slides in. Under an immovable one or the top edge, the cell
  // depends on its sides.
  bool is_fed_from_above(cell at) const {
    for (int y = at.y - 1; y >= 1; --y) {
      const int v = map_.get({at.x, y});
      if (!element_is_empty(v)) return can_move(v);
      if (is_generator(v)) return true;
    }
    return false;
  }

  // Returns an index because a reference could dangle when paths_ grows.
  int open_path(cell from, int new_element, int type) {
    fall_path& path = paths_.emplace_back(fall_path{new_element, type, pass_});
    // Each point lies one row lower than the last, so a path from row 0 on 9 rows has at most 10.
    path.p.reserve(map_.rows() - from.y + 1);
    path.p.push_back({from});
    return static_cast<int>(paths_.size()) - 1;
  }

  void arrive(int path, cell at, int element) {
    std::vector<fall_point>& points = paths_[path].p;
    points.push_back({at, at.x != points.back().x});
    path_ending_at_[at] = path;
    map_.set_grid_element_int_value(at, element);
    // Balances the increment in fall_from(); a count that is too low would make a pass skip a row
    // with gaps.
    --empty_in_row_[at.y];
  }

  cls_m3_map& map_;
  int pass_ = 0;
  std::vector<fall_path> paths_;
  cell_table<std::optional<int>> path_ending_at_;
  std::array<int, max_board_side + 1> empty_in_row_{};  ///< Lets a pass skip the rows that are full.
};

bool is_newcomer(const fall_path& path) {
  return path.new_element != 0;
}

void draw_newcomers(play_state& state, std::vector<fall_path>& paths) {
  const auto count = std::ranges::count_if(paths, is_newcomer);
  if (count == 0) return;

  std::vector<int> values = gen_newelements(state, static_cast<int>(count));
  for (fall_path& path : paths) {
    if (!is_newcomer(path)) continue;
    // Taken from the end: of three values drawn, the first newcomer path gets the third.
    path.new_element = values.back();
    values.pop_back();
    state.map.set_grid_element_int_value(path.p.back(), path.new_element);
  }
}

}  // namespace

std::optional<down_record> apply_gravity(play_state& state) {
  if (std::ranges::none_of(state.map.get_map_data(), element_is_empty)) return {};
  std::vector<fall_path> paths = falling_board(state.map).settle();
  if (paths.empty()) return {};

  std::stable_partition(paths.begin(), paths.end(), [](const fall_path& path) { return !is_newcomer(path); });
  // Must precede the loop below, which reads the drawn types from the map in place of the markers.
  draw_newcomers(state, paths);
  for (fall_path& path : paths) {
    fall_point& end = path.p.back();
    end.scale = true;
    if (element_type(state.map.get(end)) == ELEMENT_TYPE_PART_28) {
      // Counts points with the start included, so a fall of three rows stores 4.
      state.element28_down[end] = static_cast<int>(path.p.size());
    }
  }
  return down_record{std::move(paths)};
}

}  // namespace game::rules
