// The roads through the game, from the title on, by real touches.
#include <gmock/gmock.h>

#include "game_support/shell_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;
using testing::Contains;
using tools::level_state;

class in_edition : public testing::TestWithParam<std::string> {};
// GoogleTest builds the test names from the edition names, so a new edition here must have a
// unique name of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(navigation, in_edition, testing::Values("gloamfinch", "tarnwhistle"),
                         [](const auto& edition) { return edition.param; });

TEST_P(in_edition, a_new_player_wins_loses_buys_moves_restarts_quits_and_finds_it_all_again) {
  shell_rig rig({.edition = GetParam()});
  rig.make_easy(1);
  rig.make_hopeless(2);
  const int starting_points = rig.points();

  rig->wait_for_scene(scene_name::title);
  EXPECT_EQ(rig->text_of("lbl_ver"), "Version 1.0.0");
  rig->wait_for_scene(scene_name::map);
  rig->tap("btn_play");
  // Starting a level takes a life, here from 5 to 4, and winning gives it back.
  EXPECT_EQ(rig.lives(), 4);
  ASSERT_EQ(rig->play_level(), level_state::won);
  EXPECT_EQ(rig.lives(), 5);
  const int stars = rig.game().levels.get_level_star_count(1);
  ASSERT_GT(stars, 0);

  // The next button works only when the stars are in, and they take up to 800 ms each: 2.4 seconds
  // for three.
  rig->wait(800ms * stars);
  rig->tap("btn_next");
  rig->wait_for_popup(popup_name::level_start);
  EXPECT_EQ(rig->text_of("lbl_title"), "Level 2");
  EXPECT_EQ(rig.avatar_level(), 2);
  EXPECT_THAT(rig.audio.played, Contains("s_map_" + std::to_string(stars) + "stars.mp3"));

  rig->tap("btn_play");
  ASSERT_EQ(rig->play_level(), level_state::out_of_moves);
  rig->tap("btn_playon");
  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn);
  // The bought moves are the only ones left, so the label shows 5 and the level can run out a
  // second time.
  EXPECT_EQ(rig->text_of("lbl_moves"), "5");
  ASSERT_EQ(rig->play_level(), level_state::out_of_moves);
  rig->tap("btn_giveup");
  rig->wait_for_popup(popup_name::level_failed);
  EXPECT_TRUE(rig.shows("challenge_view"));

  rig->tap("btn_restart");
  rig->wait_for_popup(popup_name::level_start);
  rig->tap("btn_play");
  rig->wait_for_turn();
  rig->back();
  rig->wait_for_popup("game.pop_level_quit");
  rig->tap("btn_ok");
  rig->wait_for_popup(popup_name::level_failed);
  EXPECT_TRUE(rig.shows("lbl_pressed_quit_btn"));
  // The challenge belongs to a level lost by running out of moves. A player who quits gets the
  // label about quitting instead.
  EXPECT_FALSE(rig.shows("challenge_view"));
  rig->tap("btn_close");
  rig->wait_for_scene(scene_name::map);
  EXPECT_FALSE(rig.shows("grp_mainmenu"));

  rig.restart();
  rig->wait_for_scene(scene_name::map);
  rig->tap("btn_play");
  // Level 2 was started twice, from the start popup and again after the restart, and lost both
  // times: 5 - 2 = 3. Playing on took no life, just the 10 points missing from the gold below.
  EXPECT_EQ(rig->text_of("lbl_live"), "3");
  EXPECT_EQ(rig->text_of("lbl_gold"), std::to_string(starting_points - 10));
  EXPECT_TRUE(rig.button_shows(1, "grp_star_" + std::to_string(stars)));
  EXPECT_EQ(rig.avatar_level(), 2);
}

TEST(navigation, level_1_starts_without_a_life_and_losing_it_leads_back_to_the_main_menu) {
  shell_rig rig;
  rig.make_hopeless(1);
  // With no lives left any other level would offer a refill first; level 1 starts all the same,
  // and the count is still 0 after the loss.
  rig.spend_lives_down_to(0);
  rig->wait_for_scene(scene_name::map);
  rig->tap("btn_play");
  ASSERT_EQ(rig->play_level(), level_state::out_of_moves);

  rig->back();
  rig->wait_for_popup(popup_name::level_failed);
  rig->back();
  rig->wait_for_scene(scene_name::map);
  // The path asks for the play button inside the main menu, since the map scene has the same name
  // with or without that menu.
  EXPECT_TRUE(rig.shows("grp_mainmenu/btn_play"));
  EXPECT_EQ(rig.lives(), 0);
}

TEST(navigation, the_title_does_not_pull_the_player_out_of_a_scene_they_have_reached) {
  shell_rig rig;
  rig.make_easy(3);
  // Starts the level just before the title would move on by itself. The 4 seconds that follow give
  // a late move to the map time to show.
  rig->wait(2990ms);
  rig->start_level(3);
  rig->wait(4s);
  EXPECT_EQ(rig->scene_name(), "game.scn_game");
}

TEST(navigation, the_back_key_does_nothing_on_the_title_and_while_loading) {
  shell_rig rig;
  rig->wait_for_scene(scene_name::title);
  rig->back();
  rig.game().shell.travel_to_map({});
  rig->wait_for_scene(scene_name::loading);
  rig->back();
  rig->wait_for_scene(scene_name::map);
  // On the title and while loading, a back key that counted could have asked the game to close.
  EXPECT_FALSE(rig.runtime().exit_requested());
}

TEST(navigation, the_game_can_be_closed_at_any_moment_of_the_way_from_a_win_to_the_next_level) {
  shell_rig rig;
  rig->reach_level(4);
  int level = 4;
  // Each delay stops the game at another point of the way to the next level. The win must be
  // stored by then: from level 4 the current level goes to 5, 6, 7 and 8, and each round wins the
  // level the last one reached.
  for (const auto moment : {200ms, 1500ms, 3300ms, 4500ms}) {
    rig.report_win(level, 1);
    rig->tap("btn_next");
    rig->wait(moment);
    rig.restart();
    EXPECT_EQ(rig.game().levels.get_current_levelid(), ++level);
  }
}

}  // namespace
