/*
 * Carries out the three boosters: lighting goal elements, shooting one cell and adding moves. An
 * arrow opens an entry for its cell, and the kind of content decides what follows, which may open
 * more entries for multipliers or for a bee's flight. Each booster changes the state directly and
 * returns the record of what it did. The arrow and the extra moves also adjust the marks that pace
 * mud and weeds.
 */
#include "game/model/rules/boosters.hpp"

#include <utility>

#include "game/model/rules/bees.hpp"
#include "game/model/rules/grid_entries.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

constexpr int extra_moves = 5;

grid_method arrow_method(int v) {
  // The net is tested first, as in `land_arrow`, because it takes the hit whatever lies beneath.
  if (has_net(v) || element_can_match(v)) return grid_method::clear;
  if (element_is_block(v)) return grid_method::block;
  if (element_is_jar(v)) return grid_method::jar_without_ani;
  return element_is_sower(v) ? grid_method::bee : grid_method::none;
}

int use_multipliers_beside(const play_state& state, grid_entries& entries, grid_info& hit) {
  int factor = 1;
  // A colour that no goal wants leaves the multipliers beside it unused.
  if (!state.goals.wants_colour(element_type(hit.int_value))) return factor;

  for (const cell at : state.map.get_side_grids({hit})) {
    if (!element_is_multiplier(state.map.get(at))) continue;
    // The factor so far is handed to the next multiplier, while the flag below keeps only the
    // status of the last one.
    factor = use_multiplier(entries, at, {hit}, 0, factor);
    hit.flags.multiplier = element_status(state.map.get(at));
  }
  return factor;
}

void hit_basic(play_state& state, grid_entries& entries, grid_info& hit) {
  const int v = hit.int_value;
  if (is_mud(v) && frame_status(v) == MUD_SPLASHED) state.map.set_grid_frame_status(hit, MUD_DRYING);

  hit.flags.bubble = has_bubble(v);
  if (hit.flags.bubble) {
    ++state.bubble_clear;
    collect(state.goals, hit, ELEMENT_TYPE_BUBBLE, 1);
  }

  const int points = element_points(v) * use_multipliers_beside(state, entries, hit);
  // An element in a pool without a bubble collects nothing for its colour; one with a bubble does.
  hit.flags.pool = is_pool(v) && element_status_a(v) == 0;
  // When it feeds a field's goal, the points go to the field's frame type instead of the element's
  // own type.
  hit.flags.grow = grows_goal(state.goals, v, element_type(v));
  if (!hit.flags.pool) collect(state.goals, hit, hit.flags.grow ? frame_type(v) : element_type(v), points);
}

void hit_piece(play_state& state, grid_entries& entries, grid_info& hit) {
  // Upright mud takes the hit: it is splashed and nothing is collected here for the element.
  if (is_upright_mud(hit.int_value)) {
    splash_mud(state.map, hit);
  } else if (element_is_barrel(hit.int_value)) {
    hit.flags.combinedest = true;
  } else {
    hit_basic(state, entries, hit);
  }
  leave_remains(state.map, hit);
}

void land_arrow(play_state& state, grid_entries& entries, grid_info& hit) {
  const int v = hit.int_value;
  // A net uses up the arrow, so the element under it is not hit.
  if (has_net(v)) {
    remove_net(state.map, hit);
  } else if (element_can_match(v)) {
    hit_piece(state, entries, hit);
  } else if (element_is_block(v) || element_is_jar(v)) {
    // Unlike a match, the arrow stops the weeds for this move even when the one it hits survives.
    if (element_type(v) == ELEMENT_TYPE_WEED) state.weed_cleaned_flag = true;
    wear_down(state, hit);
  } else if (element_is_sower(v)) {
    // A bee that is shot at leaves even when it has nowhere to go.
    fly_bee(state, entries, hit);
    state.map.set_grid_element_status_b(hit, 0);
  } else {
    leave_remains(state.map, hit);
  }
}

}  // namespace

lightall_record light_all(play_state& state) {
  cls_m3_map& map = state.map;
  lightall_record record{.from = {0, 1}, .to = {map.cols() + 1, 1}};
  for (int x = 1; x <= map.cols(); ++x) {
    auto& column = record.grids.emplace_back();
    for (int y = 1; y <= map.rows(); ++y) {
      const int v = map.get({x, y});
      // Holes are skipped, so a place in the column's list is not a row number; each entry carries
      // its own cell.
      if (!valid(v)) continue;
      const bool light = state.goals.can_be_lit(v);
      if (light) map.set_grid_element_status_b({x, y}, 1);
      column.push_back({{{x, y}, v}, light});
    }
  }
  return record;
}

bool arrow_can_hit(int int_value) {
  const bool is_empty_hive = element_is_sower(int_value) && element_status_b(int_value) == 0;
  // The lower bound shuts out holes, empty cells and reads off the board (-1). A bud is refused
  // only at status 0: 41 is, 141 is not.
  return element_type(int_value) >= ELEMENT_TYPE_BASIC_BEGIN && !is_empty_hive &&
         !element_is_multiplier(int_value) && !element_is_flower(int_value);
}

arrow_record shoot_arrow(play_state& state, cell at) {
  // Lets mud rise once more at this same count of moves.
  state.use_arrow_in_this_move = state.moves;
  grid_entries entries(state.map);
  land_arrow(state, entries, entries.open(at, arrow_method(state.map.get(at)), 0));
  // The second part of `pos` depends on the half of the board: with 9 columns, x = 4 gives 1 and x
  // = 5 gives -1.
  return {.pos = {at, 2 * at.x <= state.map.cols() ? 1 : -1}, .grids = std::move(entries).in_cell_order()};
}

moremoves_record add_more_moves(play_state& state) {
  state.moves += extra_moves;
  // Shifted along, so that mud and weeds keep their rhythm of once a move.
  state.check_restore_moves.mud += extra_moves;
  state.check_restore_moves.weed += extra_moves;
  // This mark holds the old count and is not shifted, so it is dropped before a later move can
  // reach the same number.
  state.use_arrow_in_this_move.reset();
  state.level_status = play_status::playing;
  return {.moves = state.moves};
}

}  // namespace game::rules
