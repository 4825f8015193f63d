/*
 * Tests what one round of matches does to the board, the goals and the record for the screen. The
 * helper clear finds the matches on the map and deals with them, without any falling or refilling,
 * so cleared cells show up as 1 in the expected rows. Most tests are tables of board_case run by
 * expect_clears; the last two look at where barrels merge and at the record itself.
 */
#include "game/model/rules/clearing.hpp"

#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"

namespace game {
namespace {

using namespace fixtures;
using testing::ElementsAre;

// The matches are found on the map as it is before anything is cleared. What the clearing lines up
// anew is left for another round.
clear_record clear(play_state& state) {
  return rules::deal_matches(state, rules::get_matches(state.map));
}

// Amounts are compared in the order of the goal codes, so {4, 0} for {11, 12} means four of 11 and
// none of 12.
void expect_clears(const std::vector<board_case>& cases) {
  for (const board_case& test : cases) {
    play_state state = state_of(test.before, test.goal_codes);
    clear(state);
    EXPECT_EQ(rows_of(state.map), test.after) << test.name;
    EXPECT_EQ(amounts_of(state.goals), test.collected) << test.name;
  }
}

TEST(clearing, lines_and_their_waves) {
  // Three in a line light nothing; from four on a wave runs on along the row or column. It lights
  // plain goal colours and clears lit ones. A lit cell cleared by a wave counts 3, where one in a
  // match counts 2: hence 3 in the barrel case and, on the field, for goal 81. In the last case
  // the lit 12 belongs to a match of its own and gives 2 + 1 + 1 = 4.
  expect_clears({
      {"three send no wave; lit counts double",
       {{12, 11, lit + 11, 11, 12}},
       {11, 12},
       {{12, 1, 1, 1, 12}},
       {4, 0}},
      {"a barrel is not its colour", {{18, 28, 18, 18}}, {18}, {{18, 28, 18, 18}}, {0}},
      {"four light goal colours, across holes and blocks",
       {{12, 0, 11, 11, 11, 11, 142, 12}, {13, 0, 0, 0, 0, 0, 0, 13}},
       {12},
       {{lit + 12, 0, 1, 1, 1, 1, 1, lit + 12}, {13, 0, 0, 0, 0, 0, 0, 13}},
       {0}},
      {"a wave clears what is lit, hatches barrels and passes bubbles",
       {{11, 11, 11, 11, lit + 12, 28, bubble + 12, lit + 13}},
       {12},
       {{1, 1, 1, 1, 1, 18, bubble + 12, lit + 13}},
       {3}},
      {"for a field goal a wave clears only on the field",
       {{12, 12, 12, 12, lit + 11, field + lit + 11, 13, 11}},
       {81},
       {{1, 1, 1, 1, lit + 11, field + 1, 13, lit + 11}},
       {3}},
      {"five send waves sideways from the inner cells",
       {{11, 11, 11, 11, 11}, {12, 12, 13, 12, 12}},
       {12},
       {{1, 1, 1, 1, 1}, {12, lit + 12, 13, lit + 12, 12}},
       {0}},
      {"a corner is one group with waves",
       {{11, 11, 11, 12}, {11, 0, 0, 0}, {11, 0, 0, 0}, {12, 0, 0, 0}},
       {11, 12},
       {{1, 1, 1, lit + 12}, {1, 0, 0, 0}, {1, 0, 0, 0}, {lit + 12, 0, 0, 0}},
       {5, 0}},
      {"a wave leaves another match alone",
       {{11, 11, 11, 11, lit + 12, 12, 12}},
       {12},
       {{1, 1, 1, 1, 1, 1, 1}},
       {4}},
  });
}

TEST(clearing, obstacles_on_the_match) {
  // Mud in a match voids it for the goals: the 11s and the bubble count nothing, and the block
  // beside them is not hit. In the pool case the lit 11 is trapped in a bubble, loses its light
  // and gives nothing, so the 2 come from the freed 11 and the plain one. On a field the points go
  // to the field's goal instead of the colour's.
  expect_clears({
      {"net", {{net + 11, 11, 11}}, {11}, {{1, 1, 1}}, {3}},
      {"mud spoils the match and spares its neighbours",
       {{mud + 11, net + 11, bubble + 11, 142}},
       {11, 90},
       {{splashed_mud + 1, 1, 1, 142}},
       {0, 0}},
      {"drying mud does nothing", {{drying_mud + 11, 11, 11}}, {11}, {{drying_mud + 1, 1, 1}}, {3}},
      {"a pool traps, and lets a bubble go",
       {{pool + lit + 11, pool + bubble + 11, 11}},
       {11, 90},
       {{pool + bubble + 11, pool + 1, 1}},
       {2, 1}},
      {"a pool does not trap 18", {{pool + 18, 18, 18}}, {18}, {{pool + 1, 1, 1}}, {3}},
      {"a field takes the points", {{field + lit + 11, 11, 11}}, {11, 81}, {{field + 1, 1, 1}}, {2, 2}},
      {"a field wants its colour",
       {{field + 12, any_field + 12, 12}},
       {81, 80},
       {{field + 1, any_field + 1, 1}},
       {0, 1}},
      {"barrels merge", {{28, 28, 28}}, {28, 18}, {{18, 1, 1}}, {3, 0}},
      {"barrels sink in mud", {{28, mud + 28, 28}}, {28}, {{1, splashed_mud + 1, 1}}, {0}},
  });
}

TEST(clearing, obstacles_beside_the_match) {
  // Three 11s between the multipliers give 3 * 2 * 3 = 18. Two groups hit the block between them
  // just once, 242 to 142, but each fills the jar, so 250 is finished in one round. Points that go
  // into a jar are taken from the colour: 950 drops by three to 650, and goal 11 gets 0.
  expect_clears({
      {"blocks break, buds bloom", {{142, 11, 11, 11, 141}}, {42, 41}, {{1, 1, 1, 1, 41}}, {1, 1}},
      {"two groups hit a block once", {{11, 11, 11, 242, 12, 12, 12}}, {42}, {{1, 1, 1, 142, 1, 1, 1}}, {0}},
      {"a flower is left alone", {{41, 11, 11, 11}}, {41}, {{41, 1, 1, 1}}, {0}},
      {"multipliers multiply together", {{260, 11, 11, 11, 360}}, {11}, {{260, 1, 1, 1, 360}}, {18}},
      {"a multiplier serves a field", {{360, 11, field + 11, 11}}, {81}, {{360, 1, field + 1, 1}}, {3}},
      {"both jars fill and the colour gets nothing",
       {{251, 11, 11, 11, 950}},
       {51, 11},
       {{1, 1, 1, 1, 650}},
       {1, 0}},
      {"a jar wants its colour", {{252, 11, 11, 11}}, {11}, {{252, 1, 1, 1}}, {3}},
      {"a jar filled twice counts once", {{11, 11, 11, 250, 12, 12, 12}}, {50}, {{1, 1, 1, 1, 1, 1, 1}}, {1}},
      {"a bubble that goes into a jar does not count",
       {{951, bubble + 11, 11, 11}},
       {90},
       {{651, 1, 1, 1}},
       {0}},
      {"a bee moves to a free hive of its colour and drops",
       {{11, 11, 11, 5170, 12, lit + 15, 5070, 3070}},
       {11},
       {{1, 1, 1, 5070, 15, lit + 15, 5170, 3070}},
       {3}},
      {"a bee without a free hive stays", {{11, 11, 11, 5170, 12}}, {11}, {{1, 1, 1, 5170, 15}}, {3}},
  });
}

TEST(clearing, barrels_merge_at_the_swap_or_where_one_fell_furthest) {
  // Copied before the swap is recorded, so that the second half merges by distance fallen alone.
  play_state swapped = state_of({{28, 28, 28}, {11, 12, 13}});
  play_state fallen = swapped;
  swapped.last_move_grids = {{3, 2}, {3, 1}};
  EXPECT_EQ(clear(swapped).grids.front().flags.combinesrc, (cell{3, 1}));

  // Both cells fell equally far; the tie goes to the left one, column 2.
  fallen.element28_down[{2, 1}] = 3;
  fallen.element28_down[{3, 1}] = 3;
  clear(fallen);
  EXPECT_THAT(rows_of(fallen.map).front(), ElementsAre(1, 18, 1));
}

TEST(clearing, the_record_tells_the_screen_everything) {
  play_state state = state_of({{260, 11, 11, 11, 11, 0, 12, lit + 12}, {0, 0, 0, 0, 0, 0, 0, 952}}, {12, 11});
  state.star_count = 10;
  const clear_record record = clear(state);

  // The four 11s fill columns 2 to 5, which puts the text at 3.5. Their 4 points are doubled by
  // the 260 beside them.
  EXPECT_THAT(record.waves, ElementsAre(cell{2, 1}, cell{6, 1}));
  EXPECT_EQ(record.star_count, 15);
  ASSERT_EQ(record.matches.size(), 1U);
  EXPECT_EQ(record.matches[0].text_pos.x, 3.5);
  EXPECT_EQ(record.matches[0].points, 8);

  ASSERT_EQ(record.grids.size(), 8U);
  // The record begins with the multiplier, touched from its right, followed by the four matched
  // cells, the 12 and lit 12 met by the wave, and the jar. 11 is the second goal, so its index is
  // 2.
  EXPECT_EQ(record.grids[0].direction, touched_sides{.right = true});
  EXPECT_EQ(record.grids[1].collections.at(11), (collected{.index = 2, .points = 2}));
  EXPECT_EQ(record.grids[5].method, grid_method::light);
  EXPECT_EQ(record.grids[5].int_value, 12);
  EXPECT_TRUE(record.grids[6].from_wave && record.grids[6].flags.jar);
  // The jar below the lit 12 takes the 3 points that a wave makes of a lit cell.
  EXPECT_EQ(record.grids[7].fills.at(0).t, 2);
  EXPECT_EQ(record.grids[7].fills.at(0).grids.at(0).points, 3);
}

}  // namespace
}  // namespace game
