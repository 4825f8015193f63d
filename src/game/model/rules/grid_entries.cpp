/*
 * Keeps one entry for each cell that a rule touches and applies the small changes that go with it.
 * An entry starts as a snapshot of the cell; the helpers decide from that snapshot, write flags
 * and collections into the entry, and change the map or the goals to match. The entry must
 * therefore be opened before the map is changed.
 */
#include "game/model/rules/grid_entries.hpp"

#include <algorithm>
#include <utility>

namespace game::rules {
namespace {

using namespace mod_grid;

/// Keeps the points of a whole line within an int, however many multipliers stand beside it.
constexpr int largest_factor = 10'000'000;

}  // namespace

grid_info get_grid_basic_info(const cls_m3_map& map, cell at) {
  return {at, map.get(at)};
}

grid_info& grid_entries::open(cell where, grid_method method, int t) {
  // An existing entry comes back as it is, with `method` and `t` ignored, so the first rule to
  // touch a cell names it.
  if (contains(where)) return at(where);

  grid_info& entry = entries_.emplace_back(get_grid_basic_info(map_, where));
  entry.method = method;
  entry.t = t;
  // The pointer stays good because a std::list does not move its nodes.
  by_cell_[where] = &entry;
  cells_.insert(where);
  return entry;
}

std::vector<grid_info> grid_entries::in_cell_order() && {
  std::vector<grid_info> ordered;
  ordered.reserve(entries_.size());
  for (const cell where : cells_) ordered.push_back(std::move(at(where)));
  return ordered;
}

bool note_collection(const goal_progress& goals, grid_info& entry, int code, int points) {
  const auto index = goals.get_collection_index(code);
  // A second note for the same code replaces the first instead of adding to it.
  if (index) entry.collections[code] = {.index = *index, .points = points};
  return index.has_value();
}

void collect(goal_progress& goals, grid_info& entry, int code, int points) {
  if (note_collection(goals, entry, code, points)) goals.add(code, points);
}

bool grows_goal(const goal_progress& goals, int v, int type) {
  return is_field(v) && is_match(frame_type(v), type) && goals.has_goal(frame_type(v));
}

void remove_net(cls_m3_map& map, grid_info& entry) {
  entry.flags.net = true;
  map.set_grid_frame_flag(entry, 0);
}

void splash_mud(cls_m3_map& map, grid_info& entry) {
  entry.flags.mud_splash = true;
  entry.flags.mud_hide = true;
  map.set_grid_frame_status(entry, MUD_SPLASHED);
}

// Works from the snapshot, not the map, so call it once per entry: a second call would write the
// same status and could collect twice. Status 3 becomes 2 and the block stays; 1 becomes 0 and it
// is collected.
void wear_down(play_state& state, grid_info& entry) {
  const int type = element_type(entry.int_value);
  const int status = element_status(entry.int_value);
  if (status == 0) return;

  entry.element_status = status - 1;
  state.map.set_grid_element_status(entry, entry.element_status);
  if (entry.element_status > 0) return;

  collect(state.goals, entry, type, 1);
  if (type != ELEMENT_TYPE_BUD) state.map.set_grid_element_int_value(entry, ELEMENT_TYPE_EMPTY);
  if (type == ELEMENT_TYPE_WEED) state.weed_cleaned_flag = true;
}

int use_multiplier(grid_entries& entries, cell at, cell_set served, int t, int factor) {
  grid_info& entry = entries.open(at, grid_method::multiplier, t);
  // open() leaves an existing time alone, so the latest group's time is written here, as are its
  // directions.
  entry.t = t;
  entry.direction = {.up = served.contains(at + towards::up),
                     .down = served.contains(at + towards::down),
                     .left = served.contains(at + towards::left),
                     .right = served.contains(at + towards::right)};
  // The product is formed before the cap, so it fits an int for a status up to 214.
  return std::min(factor * element_status(entry.int_value), largest_factor);
}

void leave_remains(cls_m3_map& map, const grid_info& entry) {
  if (entry.flags.combinedest) {
    map.set_grid_element_int_value(entry, basic_of_colour(entry.int_value));
  } else if (entry.flags.pool) {
    map.set_grid_element_status(entry, ELEMENT_STATUS_BUBBLED);
  } else {
    map.set_grid_element_int_value(entry, ELEMENT_TYPE_EMPTY);
  }
}

}  // namespace game::rules
