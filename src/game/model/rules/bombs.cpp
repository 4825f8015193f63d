/*
 * Turns the moves left over into bombs and strikes the cells around them. All bomb cells are
 * struck first and the neighbours in a second pass, with a map by cell making sure that none is
 * struck twice. Every strike updates the board and the goals at once, and its entry goes into the
 * record in cell order.
 */
#include "game/model/rules/bombs.hpp"

#include <map>
#include <utility>

#include "game/model/rules/grid_entries.hpp"
#include "game/model/rules/random_pick.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

/// Only a goal block on its last hit gives way, and even that one stays on the board.
void strike_block(play_state& state, grid_info& entry) {
  // Other blocks still get an entry but lose no hit and collect nothing.
  const int type = element_type(entry.int_value);
  if (element_status(entry.int_value) != 1 || !state.goals.has_goal(type)) return;

  entry.method = grid_method::block;
  collect(state.goals, entry, type, 1);
  state.map.set_grid_element_status(entry, 0);
}

void strike_piece(play_state& state, grid_info& entry) {
  const int v = entry.int_value;
  entry.flags.bubble = has_bubble(v);
  if (entry.flags.bubble) collect(state.goals, entry, ELEMENT_TYPE_BUBBLE, 1);

  if (element_is_barrel(v)) {
    entry.flags.combinedest = true;
  } else {
    entry.method = grid_method::clear;
    collect(state.goals, entry, element_type(v), element_points(v));
  }
  leave_remains(state.map, entry);
}

/// Gives the cell an entry, unless it holds something that bombs ignore.
void strike(play_state& state, cell at, std::map<cell, bomb_entry>& entries) {
  bomb_entry entry{get_grid_basic_info(state.map, at)};
  // The net does not shield its element: it comes off and the element is struck in the same blow.
  // An arrow would stop at the net.
  if (has_net(entry.int_value)) remove_net(state.map, entry);

  if (element_is_block(entry.int_value)) {
    strike_block(state, entry);
  } else if (element_can_match(entry.int_value)) {
    strike_piece(state, entry);
  } else {
    return;
  }
  entries.emplace(at, std::move(entry));
}

int colour_points(const grid_info& entry) {
  return element_is_basic(entry.int_value) ? entry.points_for(element_type(entry.int_value)) : 0;
}

}  // namespace

bomb_record drop_bombs(play_state& state) {
  const auto targets = state.map.grids_where([](int v) { return element_can_match(v) && !has_net(v); });
  const std::vector<cell> bombs = table_random_pick(state.obj_random, targets, state.moves);

  std::map<cell, bomb_entry> entries;
  for (const cell at : bombs) {
    strike(state, at, entries);
    // `at` finds an entry because targets can match, and `strike` keeps one for each such element.
    bomb_entry& bomb = entries.at(at);
    bomb.is_bomb = true;
    // Only bombs are in the map during this pass, so the indices run from 1.
    bomb.index = static_cast<int>(entries.size());
    bomb.total_points = colour_points(bomb) + bomb.points_for(ELEMENT_TYPE_BUBBLE);
  }
  for (const cell at : bombs) {
    for (const cell neighbour : state.map.get_side_8_grids(at)) {
      if (!entries.contains(neighbour)) strike(state, neighbour, entries);
      // A neighbour shared by two bombs is collected once, yet its colour points count towards
      // both totals. Its bubble points count towards neither.
      if (entries.contains(neighbour)) entries.at(at).total_points += colour_points(entries.at(neighbour));
    }
  }

  bomb_record record{.ani_moves = state.moves};
  for (auto& [at, entry] : entries) record.grids.push_back(std::move(entry));
  return record;
}

}  // namespace game::rules
