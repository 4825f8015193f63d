/*
 * Drives the board view and the display around it through a test rig, and checks what a player
 * would see or hear. Time moves only when a test moves it, so waits fall just before and just
 * after the moment when something must change. Touches go in through the runtime, while results
 * are read from nodes, texts, emitted actions and counts of sounds played.
 */
#include "game/screen/level_rig.hpp"
#include "game/screen/view/board_geometry.hpp"
#include "game/screen/view/element_sprite.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::touch_phase;
using testing::ElementsAre;
using testing::IsEmpty;

// Collects the pieces whose centre lies within half a cell of the given one, layer by layer, so
// the expected order is that of the children. The cell may lie outside the map, where the outer
// edges are drawn.
std::vector<std::string> pieces_in(cls_board_bg_view& background, cell at) {
  std::vector<std::string> names;
  for (const auto& layer : quorvane::tui_node(background).children()) {
    for (const auto& piece : layer.children()) {
      if (length(piece.position() - centre_of(at)) < grid_size / 2) names.emplace_back(piece.id());
    }
  }
  return names;
}

TEST(board_background, gives_every_edge_and_corner_its_piece) {
  level_rig rig;
  // The digits in a corner's name tell which of the four cells around it exist, in reading order.
  // The hole at (2, 2) has (1, 1), (2, 1) and (1, 2) around its upper left corner, hence LT1110.
  // Where all four are missing no piece is drawn, as at (5, 1).
  rig.enter({.layout_map = {{G, G, G, 0}, {R, 0, R, 0}, {R, R, R, 0}, {0, 0, 0, R}}});
  cls_board_bg_view& background = rig.view().board().obj_board_bg_view;

  EXPECT_THAT(pieces_in(background, {1, 1}), ElementsAre("GRID1"));
  EXPECT_THAT(pieces_in(background, {2, 1}), ElementsAre("GRID2"));
  EXPECT_THAT(pieces_in(background, {0, 0}), ElementsAre("RB0001"));
  EXPECT_THAT(pieces_in(background, {1, 0}), ElementsAre("LB0001", "RB0011"));
  EXPECT_THAT(pieces_in(background, {2, 2}), ElementsAre("LT1110", "RT1101", "LB1011", "RB0111"));
  EXPECT_THAT(pieces_in(background, {4, 3}), ElementsAre("LT1010", "LB1001", "RB0010"));
  EXPECT_THAT(pieces_in(background, {5, 5}), ElementsAre("LT1000"));
  EXPECT_THAT(pieces_in(background, {5, 1}), IsEmpty());
}

TEST(board_view, turns_a_touch_into_at_most_one_move) {
  level_rig rig;
  rig.begin();
  std::vector<std::string> actions;
  const platform::lifetime listening;
  rig.view().onGameAction.connect(listening, [&](const game_action& action) {
    const auto* move = std::get_if<move_action>(&action);
    actions.push_back(move ? "move to " + std::to_string(move->to.x) + "," + std::to_string(move->to.y)
                           : "click");
  });
  // Sends one whole touch, with a moved event for each cell on the way, and returns the actions it
  // caused while emptying the list for the next trace.
  const auto trace = [&](const std::vector<cell>& way) {
    const auto at = [&](cell where) { return rig.view().board().local_to_content(centre_of(where)); };
    rig.runtime().touch(touch_phase::began, at(way.front()));
    for (const cell where : way) rig.runtime().touch(touch_phase::moved, at(where));
    rig.runtime().touch(touch_phase::ended, at(way.back()));
    return std::exchange(actions, {});
  };

  EXPECT_THAT(trace({{2, 2}, {3, 2}, {4, 2}, {2, 3}}), ElementsAre("move to 3,2"));
  // The diagonal step to (3, 1) is passed over, and the touch stays open for a later neighbour.
  EXPECT_THAT(trace({{2, 2}, {3, 1}, {2, 1}}), ElementsAre("move to 2,1"));
  // Ending on the cell where the touch began is a click, even after a move has been sent.
  EXPECT_THAT(trace({{2, 2}, {2, 3}, {2, 2}}), ElementsAre("move to 2,3", "click"));
  EXPECT_THAT(trace({{2, 2}}), ElementsAre("click"));
  EXPECT_THAT(trace({{5, 2}, {6, 2}}), IsEmpty());
  // The view announced three moves, but the level counts only the one it could accept.
  EXPECT_EQ(rig.level().get_statistics_moves().total_moves, 1)
      << "the others came while the first was playing";
}

TEST(board_view, the_hint_pulses_after_a_rest_and_a_move_ends_it) {
  level_rig rig;
  rig.begin();
  const move_chance hint = rig.level().engine().get_hint().value();
  rig.view().hint_ani(hint);
  // The node is fetched before the swipe, so the last check looks at the same piece that was
  // pulsing.
  const quorvane::tui_node piece = rig.view().board().get_element(hint.from);

  rig->wait(5000ms);
  EXPECT_FLOAT_EQ(piece->xScale, 1);
  rig->wait(200ms);
  EXPECT_FLOAT_EQ(piece->xScale, 1.2F);
  rig->swipe({1, 1}, {2, 1});
  EXPECT_FLOAT_EQ(piece->xScale, 1);
}

TEST(board_view, a_bee_sits_still_while_its_hive_idles) {
  level_rig rig;
  test_level level = small_level();
  // The layout is indexed by row and from 0, so [3][4] is the cell (5, 4).
  level.layout_map[3][4] = 5170;
  rig.begin(level);
  const quorvane::tui_node bee = bee_of(rig.view().board().get_element({5, 4})).children().at(0);
  const platform::point seat = bee.position();

  // The search runs for 7 seconds and must come back without having seen any change of position.
  EXPECT_FALSE(rig.host().advance_until([&] { return bee.position() != seat; }, 7000ms));
}

TEST(board_view, tutorial_anchors_lie_on_what_they_name) {
  level_rig rig({.platform = {.content_size = {768, 1024}}});
  rig.begin();
  const platform::point board = rig.view().board().position();

  const auto first_cell = rig.view().get_tour_grid_anchor({1, 1});
  EXPECT_FLOAT_EQ(board.x, 72);
  EXPECT_LT(length(first_cell.center() - board - platform::point{40, 39}), 0.01);
  EXPECT_FLOAT_EQ(first_cell.w, 78);
  // Half of the 768 wide content is 384, which is also the board's left edge plus four cells: 72 +
  // 4 * 78.
  EXPECT_FLOAT_EQ(rig.view().get_board_bg_anchor().x, 384);
  EXPECT_FLOAT_EQ(rig.view().get_tour_challenge_anchor(1).x, 384) << "a single goal stands in the middle";
}

TEST(hud, a_goal_is_ticked_and_announced_once) {
  level_rig rig;
  test_level level = small_level();
  level.challenge = {{12, 15}, {11, 20}};
  rig.begin(level);
  goal_bar& goals = rig.view().hud().goals();
  EXPECT_FALSE(rig->find("grp_item3"));

  goals.add_challenge_count(11, 18);
  EXPECT_EQ(rig->text_of("grp_item2/text_w"), "18/20");
  // Counts add up and aren't cut off at the goal: 18 + 5 passes 20, and one more gives 24/20. The
  // goal is met on the first of these two calls, so the second must not tick or sound again.
  goals.add_challenge_count(11, 5);
  goals.add_challenge_count(11, 1);

  EXPECT_EQ(rig->text_of("grp_item2/text_y"), "24/20");
  EXPECT_TRUE(rig->find("grp_item2/ok"));
  EXPECT_FALSE(rig->find("grp_item1/ok"));
  EXPECT_EQ(rig.times_played("target_met"), 1);
}

TEST(hud, the_meter_fills_slowly_and_drains_fast) {
  level_rig rig;
  rig.begin();
  const quorvane::tui_node bar = rig.node("container");
  // The mask's centre sits at half the bar's width when the meter is empty, so that half is taken
  // off.
  const auto filled = [&] { return bar->maskX / bar->width() - 0.5F; };
  const auto time_for = [&](float share, float ms_per_unit) {
    return platform::milliseconds{std::lround(share * bar->width() * ms_per_unit)};
  };

  rig.view().hud().update_meter(80);
  // Filling takes 5 ms per unit of width and draining 1 ms. The bar is caught at 0.4 on the way
  // up, and 0.3 of draining then leaves 0.1.
  rig->wait(time_for(0.4F, 5));
  EXPECT_NEAR(filled(), 0.4, 0.01);
  EXPECT_TRUE(rig->find("match_meter_full"));
  rig.view().hud().update_meter(0);
  rig->wait(time_for(0.3F, 1));
  EXPECT_NEAR(filled(), 0.1, 0.01);
  EXPECT_FALSE(rig->find("match_meter_full"));
}

TEST(hud, stars_appear_as_the_dial_passes_their_marks) {
  level_rig rig;
  rig.begin();
  std::vector<int> callbacks;
  game_hud& hud = rig.view().hud();
  hud.update_stars_and_score({0, 0}, [&] { callbacks.push_back(1); });
  hud.update_stars_and_score({0, 1000}, [&] { callbacks.push_back(2); });
  // This call replaces the one before it, whose callback must never run.
  hud.update_stars_and_score({3, 10'000'000}, [&] { callbacks.push_back(3); });

  std::vector<long> stars;
  // The sounds are counted at 599, 600, 850, 1100 and 1399 ms. The first star comes at 600 and the
  // others 250 ms apart, and the callback follows at 1400.
  for (const auto step : {599ms, 1ms, 250ms, 250ms, 299ms}) {
    rig->wait(step);
    stars.push_back(rig.times_played("star_score_milestone"));
  }
  EXPECT_THAT(stars, ElementsAre(0, 1, 2, 3, 3));
  EXPECT_THAT(callbacks, ElementsAre(1));
  rig->wait(1ms);
  EXPECT_THAT(callbacks, ElementsAre(1, 3));
  EXPECT_TRUE(rig->find("grp_stars/star3"));
}

}  // namespace
}  // namespace game
