/*
 * Tests the arrow and the enchanter through use_item on a real engine. A case of the arrow test
 * gives a board, its goal codes, the board expected afterwards and the amounts collected, in the
 * order of the goals. Refused uses must leave no record for the screen.
 */
#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"

namespace game {
namespace {

using namespace fixtures;
using testing::ElementsAre;

TEST(boosters, the_arrow_hits_one_cell) {
  const board_case cases[] = {
      {"a net, and only that", {{0, net + 11}}, {11}, {{0, 11}}, {0}},
      {"between multipliers", {{260, lit + 11, 360}}, {11}, {{260, 1, 360}}, {12}},
      {"upright mud", {{0, mud + bubble + 11}}, {11, 90}, {{0, splashed_mud + 1}}, {0, 0}},
      {"splashed mud", {{0, splashed_mud + 11}}, {11}, {{0, drying_mud + 1}}, {1}},
      {"a pool", {{0, pool + 11}}, {11}, {{0, pool + bubble + 11}}, {0}},
      {"a bubble in a pool", {{0, pool + bubble + 11}}, {11, 90}, {{0, pool + 1}}, {1, 1}},
      {"a field", {{0, field + 11}}, {11, 81}, {{0, field + 1}}, {0, 1}},
      {"a barrel", {{0, 28}}, {28}, {{0, 18}}, {0}},
      {"a hard block", {{0, 242}}, {42}, {{0, 142}}, {0}},
      {"a bud", {{0, 141}}, {41}, {{0, 41}}, {1}},
      {"a jar", {{0, 351}}, {51}, {{0, 251}}, {0}},
      {"a jar nearly full", {{0, 151}}, {51}, {{0, 1}}, {1}},
      {"a hive", {{12, 5170, 5070}}, {11}, {{15, 5070, 5170}}, {0}},
  };
  // The arrow strikes (2, 1) in each case and takes one layer at a time: a net goes and its 11
  // stays. Between the multipliers a lit 11 is worth 2, times 2 and times 3, which makes 12. The
  // hive case changes all three cells, because the bee moves to the free hive and drops a 15.
  for (const board_case& test : cases) {
    cls_m3_gamecore engine = engine_of(level_of(test.before, goals_for(test.goal_codes)));
    EXPECT_TRUE(engine.use_item(item::arrow, {2, 1})) << test.name;
    EXPECT_EQ(rows_of(engine.map()), test.after) << test.name;
    EXPECT_EQ(amounts_of(engine.state().goals), test.collected) << test.name;
  }
}

TEST(boosters, the_arrow_refuses_cells_with_nothing_to_hit) {
  cls_m3_gamecore engine = engine_of(level_of({{0, 1, 260, 5070, 41}}));
  // Columns 0 and 6 lie outside the five cells, so this also covers targets beyond both edges.
  for (int x = 0; x <= 6; ++x) {
    EXPECT_FALSE(engine.use_item(item::arrow, {x, 1})) << x;
    EXPECT_EQ(engine.get_ani_data(), nullptr);
  }
  EXPECT_THAT(engine.get_all_flowers(), ElementsAre(cell{5, 1}));
}

TEST(boosters, the_enchanter_lights_plain_goal_colours) {
  cls_m3_gamecore engine = engine_of(level_of({{11, bubble + 11, 12}, {0, 13, 21}}, goals_for({11, 82})));
  engine.use_item(item::lightall);
  // Goal 82 is enough to light 12, as goal 11 is for 11. The bubble, the 13 that no goal asks for
  // and the 21 stay as they are.
  EXPECT_EQ(rows_of(engine.map()), (layout_rows{{lit + 11, bubble + 11, lit + 12}, {0, 13, 21}}));

  const auto& sweep = std::get<lightall_record>(engine.get_ani_data()->params);
  // The sweep ends one column beyond the right edge of this three-column board.
  EXPECT_EQ(sweep.to, (cell{4, 1}));
  EXPECT_THAT(sweep.grids.at(0), ElementsAre(testing::Field(&lightall_record::grid::light, true)));
}

}  // namespace
}  // namespace game
