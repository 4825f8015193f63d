/*
 * Moves a bee from a disturbed hive to a free one of the same colour and scatters that colour over
 * basic elements. The destination is chosen first and gets its entry, then the drops are drawn
 * from cells that have none. The board is changed at once, while the entries and the hive's `bee`
 * flag keep what happened for the record.
 */
#include "game/model/rules/bees.hpp"

#include <utility>

#include "game/model/rules/random_pick.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

constexpr std::size_t drops_per_flight = 3;

std::optional<cell> choose_free_hive(play_state& state, const grid_entries& entries, int colour) {
  // Status B 0 means no bee at home: for colour 3 the value is 3 * 1000 + 70 = 3070.
  const int free_hive = make_element_int_value(colour, 0, ELEMENT_TYPE_SOWER);
  auto hives = state.map.grids_where([free_hive](int v) { return element_int_value(v) == free_hive; });
  std::erase_if(hives, [&](cell at) { return entries.contains(at); });
  if (hives.empty()) return {};
  return pick_one(state.obj_random, hives);
}

std::vector<cell> drop_candidates(const cls_m3_map& map, const grid_entries& entries) {
  auto cells = map.get_grids_of_basic_element();
  std::erase_if(cells, [&](cell at) {
    return entries.contains(at) || element_type(map.get(at)) == ELEMENT_TYPE_BASIC_15;
  });
  return cells;
}

}  // namespace

// `hive` may itself belong to `entries`, so it must stay valid while more are opened: its flag is
// written last.
void fly_bee(play_state& state, grid_entries& entries, grid_info& hive) {
  const int colour = element_status_a(hive.int_value);
  bee_flight flight{.dest_grid = choose_free_hive(state, entries, colour),
                    .drop_element_int_value = basic_of_colour(colour)};
  if (flight.dest_grid) {
    entries.open(*flight.dest_grid, grid_method::beedest, hive.t);
    state.map.set_grid_element_status_b(hive, 0);
    state.map.set_grid_element_status_b(*flight.dest_grid, 1);
  }

  auto candidates = drop_candidates(state.map, entries);
  while (flight.drop_grids.size() < drops_per_flight && !candidates.empty()) {
    const cell at = flight.drop_grids.emplace_back(take_one(state.obj_random, candidates));
    entries.open(at, grid_method::beedrop, hive.t).change_to_element_int_value =
        flight.drop_element_int_value;
    state.map.set_grid_element_int_value(at, flight.drop_element_int_value);
  }
  hive.flags.bee = std::move(flight);
}

}  // namespace game::rules
