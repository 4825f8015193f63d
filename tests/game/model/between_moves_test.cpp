/*
 * Tests the rules that act on the board apart from matches: mud and weed coming back, the full
 * match meter, the marks of check_type_1, and bombs. Most tests build a play_state directly,
 * change its move count or flags by hand, call one rule and compare the map. An empty result means
 * that the rule has nothing to report, though the map may still have changed.
 */
#include "game/model/rules/between_moves.hpp"

#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"
#include "game/model/rules/bombs.hpp"
#include "game/model/rules/boosters.hpp"
#include "game/model/rules/swaps.hpp"

namespace game {
namespace {

using namespace fixtures;
using rules::restore_mud_and_weed;
using testing::ElementsAre;

TEST(between_moves, mud_dries_at_once_and_rises_once_a_move_or_after_an_arrow) {
  play_state state = state_of({{splashed_mud + 11, drying_mud + 12, 13}});
  // Copied before a move is spent, so that the second half can show the arrow alone raising mud.
  play_state shot = state;
  --state.moves;
  // Spending a move lets the drying cell rise to mud, while the splashed one only advances to
  // drying. A second call for the same move does nothing, and neither does one after moves were
  // added.
  EXPECT_THAT(restore_mud_and_weed(state).value().mud_back_grids, ElementsAre(cell{2, 1}));
  EXPECT_FALSE(restore_mud_and_weed(state));
  rules::add_more_moves(state);
  EXPECT_FALSE(restore_mud_and_weed(state));
  EXPECT_THAT(state.map.get_map_data(), ElementsAre(drying_mud + 11, mud + 12, 13));

  // Reports nothing, yet turns the splashed cell into a drying one. Both cells are then drying
  // when the arrow is shot, so both rise.
  EXPECT_FALSE(restore_mud_and_weed(shot));
  rules::shoot_arrow(shot, {3, 1});
  EXPECT_EQ(restore_mud_and_weed(shot).value().mud_back_grids.size(), 2U);
}

TEST(between_moves, a_weed_spreads_over_fields_once_a_move_and_nearby_first) {
  play_state state = state_of({{field + 11, 12, any_field + 13, field + 144}});
  EXPECT_FALSE(restore_mud_and_weed(state));

  --state.moves;
  // The weed at column 4 takes the field next to it at column 3. The plain 12 has no field and is
  // never taken, so column 1 is the only field left for the next spread.
  EXPECT_EQ(restore_mud_and_weed(state).value().weed_back_grids.at(0).from, (cell{4, 1}));
  EXPECT_FALSE(restore_mud_and_weed(state));
  EXPECT_THAT(state.map.get_map_data(), ElementsAre(field + 11, 12, any_field + 144, field + 144));

  --state.moves;
  state.weed_cleaned_flag = true;
  // A cleaned weed holds the spread back without using up the move: once the flag is cleared, the
  // same move count still lets it spread.
  EXPECT_FALSE(restore_mud_and_weed(state));
  state.weed_cleaned_flag = false;
  EXPECT_THAT(restore_mud_and_weed(state).value().weed_back_grids, ElementsAre(cell{1, 1}));

  --state.moves;
  EXPECT_FALSE(restore_mud_and_weed(state));
}

TEST(between_moves, the_full_meter_lights_goal_colours_then_what_is_lit_already) {
  play_state state = state_of({{11, 11, 11, bubble + 11, 12, lit + 12, lit + 11, lit + 13}});
  state.star_count = 49;
  EXPECT_FALSE(rules::release_match_meter(state));

  state.star_count = 57;
  const auto before = state.obj_random;
  // Three plain 11s are lit; the other two of the five records fall on cells lit before, so the
  // map shows three changes. The bubble and the unlit 12 are passed over.
  EXPECT_EQ(rules::release_match_meter(state).value().grids.size(), 5U);
  EXPECT_THAT(state.map.get_map_data(),
              ElementsAre(lit + 11, lit + 11, lit + 11, bubble + 11, 12, lit + 12, lit + 11, lit + 13));
  // The meter goes to 0, and the surplus of 57 is not carried over.
  EXPECT_EQ(state.star_count, 0);
  // Pins the number of draws, since one more or less would shift whatever is later drawn from the
  // same generator.
  EXPECT_EQ(draws_between(before, state.obj_random), 6);
}

TEST(between_moves, check_type_1_marks_each_column_from_its_lowest_empty_cell_up_until_a_swap) {
  cls_m3_gamecore engine = engine_of(level_of({{11, 12, 13, 14}, {1, 15, 0, 12}, {11, 1, 1, 12}}));
  engine.check_type_1();
  // In column 2 the lowest 1 is in row 3, so rows 1 to 3 are marked, the 15 included. Column 4 has
  // no empty cell and stays unmarked.
  EXPECT_THAT(change_xy_key_table(engine.state().grid_element_type_1),
              ElementsAre(cell{1, 1}, cell{1, 2}, cell{2, 1}, cell{2, 2}, cell{2, 3}, cell{3, 1}, cell{3, 2},
                          cell{3, 3}));

  play_state state = engine.state();
  rules::make_swap(state, {{4, 1}, {4, 2}});
  EXPECT_TRUE(state.grid_element_type_1.empty());
}

TEST(bombs, strike_their_cell_and_the_eight_around_it) {
  play_state state =
      state_of({{142, 242, 143}, {net + 11, bubble + lit + 11, net + 28}, {net + 251, 0, 141}}, {11, 42, 90});
  const bomb_record record = rules::drop_bombs(state);

  // A bomb goes through nets where an arrow would stop: net + 11 is cleared at once and net + 28
  // hatches to 18, but net + 251 only loses its net. The goal for 11 gets 1 for the netted cell
  // and 2 for the lit one.
  EXPECT_EQ(rows_of(state.map), (layout_rows{{42, 242, 143}, {1, 1, 18}, {251, 0, 141}}));
  EXPECT_THAT(amounts_of(state.goals), ElementsAre(3, 1, 1));
  EXPECT_EQ(record.grids.size(), 7U);
  const auto bomb = std::ranges::find_if(record.grids, &bomb_entry::is_bomb);
  EXPECT_EQ(bomb->index, 1);
  EXPECT_EQ(bomb->total_points, 4);
}

}  // namespace
}  // namespace game
