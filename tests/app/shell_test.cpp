// The game's console words, and the shell's operations that no screen of ours leads to.
#include <gmock/gmock.h>

#include "game_support/shell_rig.hpp"
#include "mod_game_utils.hpp"
#include "scn_mainmenu.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;

/// The message of the alert that the word brings, or "".
std::string say(shell_rig& rig, const std::string& word) {
  // Sends the word directly as an event, without the taps and the prompt that a player goes
  // through.
  rig.game().core.events.dispatch_event_to_all_scene_and_popup(quorvane::backdoor_event{word, true});
  rig->wait(300ms);
  const platform::alert_request* alert = rig.runtime().dialogs.current_alert();
  std::string message = alert ? alert->message : "";
  // Answered even if there is no alert, so that none is left over for the next word. The message
  // is copied first, because the pointer may not outlast the answer.
  rig.runtime().dialogs.answer({1});
  return message;
}

TEST(console, answers_its_words_and_ignores_the_rest) {
  shell_rig rig;
  // The words run in this order on one game, and later checks rest on what they leave behind.
  // Seconds are rounded, 1.5 to 2, and 0.4 is raised to 1, whereas unlock drops the fraction, so
  // 2.5 opens levels 1 to 2. The refused lrf_0 leaves the 30 seconds set before it.
  const std::pair<const char*, const char*> cases[] = {
      {"nonsense", ""},
      {"lrf_x", ""},
      {"lrf-30", ""},
      {"lrf_1.5", "set lives refill time to 2 seconds."},
      {"lrf_30", "set lives refill time to 30 seconds."},
      {"lrf_0", "the refill time must be more than 0 seconds."},
      {"ntt_1.5", "Use 2 second(s) instead of a day."},
      {"ntt_0.4", "Use 1 second(s) instead of a day."},
      {"showsc", "show star count in game scene."},
      {"showfbuid", "you are not connect to facebook."},
      {"unlock_2.5", "1~2 unlocked."},
      {"unlock_5", "1~5 unlocked."},
  };
  for (const auto& [word, answer] : cases) EXPECT_EQ(say(rig, word), answer) << word;
  std::vector<std::int64_t> reminders;
  reminders.reserve(rig.notifications.pending.size());
  for (const auto& [id, reminder] : rig.notifications.pending) {
    reminders.push_back(reminder.in_seconds.value_or(0));
  }
  // The last ntt word made a day one second long, so reminders due after 2, 4 and 8 days are due
  // after as many seconds.
  EXPECT_THAT(reminders, testing::UnorderedElementsAre(2, 4, 8));
  EXPECT_TRUE(rig.game().info.config.game__show_star_count);
  EXPECT_FALSE(rig.game().levels.get_level_locked(5));
  EXPECT_TRUE(rig.game().levels.get_level_locked(6));

  rig.spend_lives_down_to(4);
  rig.open_map_at(2);
  // Comparing as text works because both sides are minutes and seconds padded to two digits.
  EXPECT_LE(rig->text_of("lbl_live_time"), "00:30");
  // A number far beyond the last level is cut down to 200 and doesn't overflow.
  EXPECT_EQ(say(rig, "unlock_1e18"), "1~200 unlocked.");
}

TEST(console, opens_by_taps_on_the_main_menu_and_takes_typed_words) {
  shell_rig rig;
  rig->wait_for_scene(scene_name::map);
  // The position is looked up once, before the taps, and then touched as a point on the screen.
  const platform::point corner = rig->find("btn_admin")->content_bounds().center();
  for (int taps = 0; taps < 30; ++taps) rig->tap(corner);
  rig->wait(1s);
  rig.runtime().type("ShowLv");
  rig->tap("btn_ok");
  rig->wait(200ms);
  EXPECT_TRUE(rig.game().shell.show_whitch_level);
}

TEST(console, allclear_redraws_the_map_and_showcon_brings_the_congratulations_early) {
  shell_rig rig;
  rig.open_map_at(2);
  say(rig, "allclear");
  EXPECT_FALSE(rig.button_shows(9, "img_icon_gray"));

  say(rig, "showcon");
  // Level 2 is far from the end, so the congratulations after this win can only come from the word
  // said before.
  rig.report_win(2, 1);
  rig->tap("btn_next");
  rig->wait_for_popup(popup_name::congratulations);
  rig->tap("btn_ok");
  rig->wait_for_no_popup();
}

TEST(shell, hints_start_from_the_app_info_and_never_go_below_none) {
  shell_rig rig;
  const tessarune& shell = rig.game().shell;
  EXPECT_EQ(shell.get_hint(), 5);
  // A negative count is stored as 0.
  shell.set_hint(-2);
  EXPECT_EQ(shell.get_hint(), 0);
  EXPECT_EQ(shell.get_level_title(), "Level 1-1");
  EXPECT_EQ(mod_game_utils::game_res(rig.game(), "/res/ccb/pop_rate.tui"), "res/ccb/pop_rate.tui");
}

TEST(shell, the_title_saves_the_frames_of_a_pieces_idle_animation) {
  shell_rig rig;
  // The cast is to a reference, so it throws std::bad_cast if the game doesn't begin on the title.
  dynamic_cast<scn_mainmenu&>(*rig.runtime().scenes.current()).anim_pieces_to_gifs();
  rig->wait(3200ms);
  EXPECT_TRUE(rig.runtime().files.exists("118_2.png", platform::folder::temporary));
}

TEST(shell, the_maps_banner_slides_in_and_out_and_leaves_nothing_behind) {
  shell_rig rig;
  rig.open_map_at(2);
  auto& map = dynamic_cast<scn_map&>(*rig.runtime().scenes.current());
  // Counted before the banner exists, to be compared when it has gone.
  const std::size_t top_objects = rig.root().child_count();

  map.show_pop_banner();
  // Read before any time passes, when the banner is still above the top edge. After 600 ms its
  // title must be below that edge.
  const float start = rig->find("lbl_poptitle")->content_bounds().top;
  rig->wait(600ms);
  EXPECT_LT(start, 0);
  EXPECT_GT(rig->find("lbl_poptitle")->content_bounds().top, 0);
  EXPECT_FALSE(rig.shows("lbl_maptitle"));

  map.hide_pop_banner();
  // The banner no longer counts as shown as soon as it is told to hide, but its objects need the
  // slide's time to go, so they are counted after another wait.
  EXPECT_FALSE(rig.shows("grp_banner"));
  rig->wait(600ms);
  EXPECT_EQ(rig.root().child_count(), top_objects);
}

}  // namespace
