// The popups that end or interrupt a level.
#include <gmock/gmock.h>

#include "game_support/shell_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;
using tools::level_state;

TEST(level_won, books_the_win_and_keeps_the_best_of_stars_and_score) {
  shell_rig rig;
  rig.spend_lives_down_to(2);
  const struct {
    int stars, score;
    const char* shown;
  } wins[] = {{1, 0, "0"}, {3, 1'234'567, "1,234,567"}, {2, 123'456, "123,456"}};
  // The best win stands in the middle. The third must show its own 123,456 and two stars, yet
  // leave the stored 3 stars and 1,234,567 points as they are.
  for (const auto& win : wins) {
    rig.report_win(1, win.stars, win.score);
    EXPECT_EQ(rig->text_of("lbl_score"), std::string("Score :     ") + win.shown);
    EXPECT_EQ(rig.shows("star2_ani"), win.stars >= 2);
    rig->back();
    rig->wait_for_no_popup();
  }
  // Three wins bring the 2 lives up to 5.
  EXPECT_EQ(rig.lives(), 5);
  EXPECT_EQ(rig.game().levels.get_level_star_count(1), 3);
  EXPECT_EQ(rig.game().info.get_level_score(1), 1'234'567);
  EXPECT_FALSE(rig.game().levels.get_level_locked(2));
}

TEST(level_won, presses_wait_for_the_stars_and_the_back_key_for_half_a_second) {
  shell_rig rig;
  rig.open_map_at(2);
  rig.game().shell.level_clear({.stars = 3, .score = 1});
  rig->wait(400ms);
  // Pressed 400 ms after the popup was asked for, so still within the half second in which the
  // back key is ignored.
  rig->back();
  rig->wait(600ms);
  // One second in, the three stars are still arriving and the button does nothing, but the back
  // key already works, as the next press shows.
  rig->tap("btn_next");
  EXPECT_EQ(rig->scene_name(), scene_name::map);
  rig->back();
  EXPECT_EQ(rig->scene_name(), scene_name::loading);
}

TEST(level_start, after_a_restart_both_close_and_the_back_key_lead_to_the_map) {
  shell_rig rig;
  rig->reach_level(2);
  rig.make_easy(2);
  for (const bool by_key : {false, true}) {
    rig->start_level(2);
    rig->wait_for_turn();
    rig.report_win(2, 1);
    rig->tap("btn_restart");
    rig->wait_for_popup(popup_name::level_start);
    by_key ? rig->back() : rig->tap("btn_close");
    rig->wait_for_scene(scene_name::map);
    // The main menu belongs to the map scene too, so the scene's name alone wouldn't tell that the
    // player is on the map itself.
    EXPECT_FALSE(rig.shows("grp_mainmenu"));
  }
}

TEST(out_of_moves, the_countdown_decides_nothing) {
  shell_rig rig;
  rig.run_out_of_moves(2);
  // Longer than the countdown runs: it stops at 0 and the popup goes on waiting for the player's
  // choice.
  rig->wait(20s);
  EXPECT_EQ(rig->top_popup(), popup_name::outofmoves);
  EXPECT_EQ(rig->text_of("lbl_time"), "0");
}

TEST(out_of_moves, once_paid_neither_the_back_key_nor_a_second_press_counts) {
  shell_rig rig;
  rig.set_points(25);
  rig.run_out_of_moves(2);
  // Taken before the first press, so that the second can go straight to the button even when the
  // popup is on its way out.
  const quorvane::tui_node play_on = rig->find("btn_playon");
  rig->tap("btn_playon");
  rig->back();
  play_on.press();
  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn);
  // Playing on costs 10 points. A second press that counted would have left 5.
  EXPECT_EQ(rig.points(), 15);
}

TEST(out_of_moves, too_few_points_lead_to_the_shop_and_hold_the_countdown_until_it_closes) {
  shell_rig rig;
  // One point less than playing on costs.
  rig.set_points(9);
  rig.run_out_of_moves(2);
  rig->tap("btn_playon");
  const std::string held_at = rig->text_of("lbl_time");
  rig->wait_for_popup(quorvane::scene_alert::name);
  rig->tap("btn_3");
  rig->wait_for_popup(quorvane::mod_point::shop_name);
  rig->wait(3s);
  // Three seconds with the shop open must not move the countdown. Once the shop is closed it runs
  // on from the same value, which the comparison after the next wait shows.
  EXPECT_EQ(rig->text_of("lbl_time"), held_at);

  rig->tap("btn_close");
  rig->wait(2s);
  EXPECT_LT(std::stoi(rig->text_of("lbl_time")), std::stoi(held_at));
  EXPECT_EQ(rig.points(), 9);
  rig->tap("btn_giveup");
  rig->wait_for_popup(popup_name::level_failed);
}

TEST(level_lost, raises_the_luck_and_a_first_win_takes_it_back) {
  shell_rig rig;
  rig.run_out_of_moves(2);
  rig->tap("btn_close");
  rig->wait_for_popup(popup_name::level_failed);
  EXPECT_GT(rig.game().fortune.fortune(), 0);
  EXPECT_EQ(rig.audio.music, "m_level_failed.mp3");

  // This is the first win on level 2, and it takes the luck gained by the loss back to 0.
  rig.report_win(2, 1);
  EXPECT_EQ(rig.game().fortune.fortune(), 0);
}

TEST(paused, backing_out_of_a_restart_goes_on_with_the_level_and_giving_up_still_leads_to_the_map) {
  shell_rig rig;
  rig.make_hopeless(2);
  rig->start_level(2);
  rig->wait_for_turn();
  rig->tap("btn_pause");
  rig->tap("btn_restart");
  rig->wait_for_popup(popup_name::level_start);
  rig->tap("btn_close");
  // The level is still running behind the popup, so closing it returns to the game. After the loss
  // further down there is no level to return to, and the same button leads to the map.
  ASSERT_EQ(rig->scene_name(), rig.game().shell.game_scene_name());

  ASSERT_EQ(rig->play_level(), level_state::out_of_moves);
  rig->tap("btn_giveup");
  rig->wait_for_popup(popup_name::level_failed);
  rig->tap("btn_restart");
  rig->wait_for_popup(popup_name::level_start);
  rig->tap("btn_close");
  rig->wait_for_scene(scene_name::map);
}

TEST(paused, resumes_by_button_and_back_key_and_restarts_through_the_level_start_popup) {
  shell_rig rig;
  rig.make_hopeless(2);
  rig->start_level(2);
  std::vector<bool> pauses;
  const platform::lifetime life;
  // The handler writes to pauses by reference. life is declared after pauses and so is destroyed
  // first; keep them in that order.
  rig.game().shell.tessaruneEvent.connect(life, [&](const shell_event& event) {
    if (event.phase == shell_event::kind::pause) pauses.push_back(event.paused);
  });
  const auto pause = [&] {
    rig->wait_for_turn();
    rig->tap("btn_pause");
    rig->wait_for_popup(popup_name::paused);
  };

  pause();
  rig->tap("btn_resume");
  pause();
  rig->back();
  pause();
  // Read while the third pause is still open, before the restart, so the list ends with true. The
  // two false values come from the button and the back key.
  EXPECT_THAT(pauses, testing::ElementsAre(true, false, true, false, true));
  rig->tap("btn_restart");
  rig->wait_for_popup(popup_name::level_start);
}

}  // namespace
