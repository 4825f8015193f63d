/*
 * Checks that falling and refilling leave the expected board, path list and number of random
 * draws. Most tests run one rule on a play_state and read the state back; the last one goes
 * through a whole engine. The generator inside the state is copied before a call, so that a test
 * can foretell the values drawn or count the draws spent.
 */
#include "game/model/rules/gravity.hpp"

#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"
#include "game/model/rules/new_elements.hpp"

namespace game {
namespace {

using namespace fixtures;
using testing::ElementsAre;

TEST(gravity, elements_fall_straight_or_round_a_corner) {
  // Here 0 is a hole and 1 an empty cell. The source row, counted from 1, picks the side: from row
  // 1 the 11 slides to x = 3, from row 2 to x = 1.
  const board_case cases[] = {
      {.name = "frames stay",
       .before = {{mud + lit + 11}, {1}, {pool + 1}},
       .after = {{mud + 1}, {1}, {pool + lit + 11}}},
      {.name = "holes, nets and blocks hold",
       .before = {{11, net + 12, 142}, {0, 1, 1}, {1, 0, 0}},
       .after = {{1, net + 12, 142}, {0, 1, 1}, {11, 0, 0}}},
      {.name = "odd rows try the right first",
       .before = {{0, 11, 0}, {1, 0, 1}},
       .after = {{0, 1, 0}, {1, 0, 11}}},
      {.name = "even rows the left",
       .before = {{0, 0, 0}, {0, 11, 0}, {1, 0, 1}},
       .after = {{0, 0, 0}, {0, 1, 0}, {11, 0, 1}}},
      {.name = "a column that fills itself takes nothing from the side",
       .before = {{0, 12}, {11, 1}, {13, 1}},
       .after = {{0, 1}, {11, 1}, {13, 12}}},
  };
  for (const board_case& test : cases) {
    play_state state = state_of(test.before);
    rules::apply_gravity(state);
    EXPECT_EQ(rows_of(state.map), test.after) << test.name;
    // An empty result from a second call shows that the first one brought the board fully to rest.
    EXPECT_FALSE(rules::apply_gravity(state)) << test.name;
  }
}

TEST(gravity, newcomers_follow_the_old_elements_and_take_the_draws_from_the_end) {
  play_state state = state_of({{gen + 28}, {1}, {1}});
  // The copy holds the same generator state, so drawing from it foretells what the fall will draw.
  play_state twin = state;
  const std::vector<int> drawn = rules::gen_newelements(twin, 2);
  // Two equal values would hide the order in which they are handed out.
  ASSERT_NE(drawn[0], drawn[1]);

  const std::vector<fall_path> paths = rules::apply_gravity(state).value().paths;
  ASSERT_EQ(paths.size(), 3U);
  EXPECT_THAT(paths[0].p, ElementsAre(cell{1, 1}, cell{1, 2}, cell{1, 3}));
  EXPECT_THAT(paths[1].p, ElementsAre(cell{1, 0}, cell{1, 1}, cell{1, 2}));
  EXPECT_EQ(paths[2].start, 1);
  EXPECT_TRUE(paths[0].p[2].scale && !paths[0].p[1].scale);
  // The first newcomer lands in row 2 with drawn[1], the next one stays on top with drawn[0].
  EXPECT_EQ(rows_of(state.map), (layout_rows{{gen + drawn[0]}, {drawn[1]}, {28}}));
  EXPECT_EQ((state.element28_down[{1, 3}]), 3);
}

TEST(gravity, newcomers_are_listed_last_whatever_value_they_draw) {
  level_obj level = level_of({{0, 11}, {gen + 1, 1}});
  // A newcomer of value 0 would come before the 11 if the paths were sorted by value.
  level.element_types = {0};
  play_state state(level);
  const auto paths = rules::apply_gravity(state).value().paths;
  ASSERT_EQ(paths.size(), 2U);
  EXPECT_EQ(paths[0].element_type, 11);
}

TEST(new_elements, luck_tilts_the_draws_up_to_its_cap) {
  for (const auto& [fortune, share] : {std::pair{0.0, 0.2}, {30.0, 0.28}, {60.0, 0.36}, {500.0, 0.36}}) {
    play_state state = state_of({{2}}, {81, 42});
    state.fortune = fortune;
    // With five types an even share is 0.2, and 30 points of fortune add 0.08. Over 10,000 draws
    // the standard deviation is below 0.005, so the tolerance leaves about three of them.
    EXPECT_NEAR(std::ranges::count(rules::gen_newelements(state, 10'000), 11) / 10'000.0, share, 0.015)
        << fortune;

    const auto before = state.obj_random;
    rules::gen_newelements(state, 7);
    EXPECT_EQ(draws_between(before, state.obj_random), fortune == 0 ? 7 : 14);
  }
}

TEST(new_elements, bubbles_keep_the_board_within_the_levels_bounds) {
  const struct {
    int on_board;
    int popped;
    int expected;
  } cases[] = {{11, 0, 2}, {bubble + 11, 0, 1}, {11, 9, 1}, {bubble + 11, 9, 0}, {11, 12, 0}};
  // With 9 popped and 1 on the board the total of 10 is used up, so none may come; 12 popped must
  // not give a negative number.
  for (const auto& [on_board, popped, expected] : cases) {
    level_obj level = level_of({{on_board}});
    level.bubble = {.total = 10, .minimum = 2, .maximum = 2};
    play_state state(level);
    state.bubble_clear = popped;
    const auto before = state.obj_random;
    EXPECT_EQ(std::ranges::count_if(rules::gen_newelements(state, 5), mod_grid::has_bubble), expected);
    // Five elements cost five draws, each bubble one more, and one further draw is spent even when
    // no bubble comes.
    EXPECT_EQ(draws_between(before, state.obj_random), 5 + 1 + expected);
  }
}

TEST(new_elements, a_placeholder_keeps_its_status_and_no_barrel_gets_a_bubble) {
  level_obj level = level_of({std::vector(8, pool + bubble + lit + 2)});
  // Three of the four types are 28, so eight cells would avoid it by luck only once in 65,536
  // runs.
  level.element_types = {28, 28, 28, 13};
  EXPECT_THAT(engine_of(level).map().get_map_data(), testing::Each(pool + bubble + lit + 13));
}

}  // namespace
}  // namespace game
