/*
 * Applies the changes that fall between moves: mud dries and rises, weeds spread and a full match
 * meter lights elements. Mud and weeds are paced by marks that hold the value of `moves` at their
 * last turn, so repeated calls at the same count do not repeat the effect. Mud must be handled
 * before weeds, because the weed gate reads the mud mark. Each step changes the board and returns
 * a record of it, or nothing when there is nothing to show.
 */
#include "game/model/rules/between_moves.hpp"

#include <algorithm>

#include "game/model/rules/random_pick.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

constexpr int elements_lit_by_meter = 5;
constexpr int young_weed = make_element_int_value(1, ELEMENT_TYPE_WEED);
/// What the record says of a new weed's cell, whichever field it really grows on.
constexpr int young_weed_on_field = make_int_value(FRAME_TYPE_FIELD_BEGIN + 1, young_weed);

/// Opens once for each move, and once more after each arrow.
bool pass_mud_gate(play_state& state) {
  // The mark starts at the level's full count, so the gate begins closed. With the mark at 20 and
  // 19 moves left it opens and the mark becomes 19; the next call finds it closed, unless an arrow
  // was used at 19.
  if (state.check_restore_moves.mud == state.moves && state.use_arrow_in_this_move != state.moves) {
    return false;
  }
  state.check_restore_moves.mud = state.moves;
  state.use_arrow_in_this_move.reset();
  return true;
}

/// Opens once for each move, never before the first.
bool pass_weed_gate(play_state& state) {
  restore_marks& marks = state.check_restore_moves;
  // A mud mark still at the full count means that no move has been made. Were `restore_mud` to run
  // later, the first move would grow no weed.
  if (marks.weed == state.moves || marks.mud == state.full_moves()) return false;
  marks.weed = state.moves;
  return true;
}

std::vector<cell_value> restore_mud(play_state& state) {
  // Asked once, before the loop, because asking moves the mark; it is asked even on a board
  // without mud, since the weed gate needs the mark.
  const bool gate_open = pass_mud_gate(state);
  std::vector<cell_value> risen;
  for (const cell at : state.map.grids_where([](int v) { return is_mud(v); })) {
    const int v = state.map.get(at);
    // Drying ignores the gate. A cell takes one step in a call, so splashed mud needs at least two
    // calls to stand again.
    if (frame_status(v) == MUD_SPLASHED) {
      state.map.set_grid_frame_status(at, MUD_DRYING);
    } else if (frame_status(v) == MUD_DRYING && gate_open) {
      state.map.set_grid_frame_status(at, MUD_UPRIGHT);
      risen.push_back({at, v});
    }
  }
  return risen;
}

bool is_weed(int v) {
  return element_type(v) == ELEMENT_TYPE_WEED;
}

/// The field cells beside a young weed; when there are none, all that are free of weeds.
std::vector<cell> growth_candidates(const cls_m3_map& map) {
  const auto beside_young_weed = [&map](cell at) {
    return std::ranges::any_of(
        towards::sides, [&](cell step) { return map.get_grid(at + step, element_int_value) == young_weed; });
  };
  // Whatever element stands on the field cell is no obstacle; the new weed replaces it.
  auto cells = map.grids_where([](int v) { return is_field(v) && !is_weed(v); });
  if (std::ranges::any_of(cells, beside_young_weed)) {
    std::erase_if(cells, [&](cell at) { return !beside_young_weed(at); });
  }
  return cells;
}

std::vector<restore_record::weed_growth> grow_weed(play_state& state) {
  if (state.weed_cleaned_flag) return {};
  const auto sources = state.map.grids_where([](int v) { return is_weed(v) && is_field(v); });
  // The gate is asked last, so a board without weeds on fields does not use up the move's turn.
  if (sources.empty() || !pass_weed_gate(state)) return {};
  const auto candidates = growth_candidates(state.map);
  if (candidates.empty()) return {};

  const cell at = pick_one(state.obj_random, candidates);
  // The source goes only into the record and is drawn on its own, so it need not be next to the
  // new weed.
  const cell from = pick_one(state.obj_random, sources);
  state.map.set_grid_element_int_value(at, young_weed);
  return {{at, young_weed_on_field, from}};
}

std::vector<cell> pick_for_meter(play_state& state) {
  const auto is_free = [](int v) { return element_is_basic(v) && !has_bubble(v); };
  const auto is_unlit_goal = [&](int v) {
    return is_free(v) && !is_lit(v) && state.goals.wants_colour(element_type(v));
  };

  auto picks =
      table_random_pick(state.obj_random, state.map.grids_where(is_unlit_goal), elements_lit_by_meter);
  // With three unlit goal elements found, two more picks come from elements already lit. Lighting
  // those again changes nothing on the board, but they still appear in the record.
  const int missing = elements_lit_by_meter - static_cast<int>(picks.size());
  if (missing == 0) return picks;

  const auto lit = state.map.grids_where([&](int v) { return is_free(v) && is_lit(v); });
  for (const cell at : table_random_pick(state.obj_random, lit, missing)) picks.push_back(at);
  return picks;
}

}  // namespace

std::optional<restore_record> restore_mud_and_weed(play_state& state) {
  restore_record record;
  record.mud_back_grids = restore_mud(state);
  record.weed_back_grids = grow_weed(state);
  if (record.mud_back_grids.empty() && record.weed_back_grids.empty()) return {};
  return record;
}

std::optional<star_record> release_match_meter(play_state& state) {
  if (state.star_count < full_match_meter) return {};

  star_record record;
  for (const cell at : pick_for_meter(state)) {
    record.grids.push_back({at, state.map.get(at)});
    state.map.set_grid_element_status_b(at, 1);
  }
  // Any surplus is lost: a meter at 57 goes to 0, not to 7.
  state.star_count = 0;
  return record;
}

void check_type_1(play_state& state) {
  const cls_m3_map& board = state.map;
  for (int x = board.cols(); x >= 1; --x) {
    bool below_is_empty = false;
    for (int y = board.rows(); y >= 1; --y) {
      below_is_empty = below_is_empty || element_type(board.get({x, y})) == ELEMENT_TYPE_EMPTY;
      if (below_is_empty) state.grid_element_type_1.insert({x, y});
    }
  }
}

}  // namespace game::rules
