/*
 * Plays the map scene as a player would, with taps, back presses and waits, and checks what is
 * shown. The first tests look at the map's sections, buttons, popups and switches; the after_a_win
 * tests go through win_and_leave(), which reports a win and returns to the map, and check the
 * avatar's walk and the popups that follow. Each test builds its own rig, so none depends on
 * another's progress.
 */
#include <gmock/gmock.h>

#include "game_support/shell_rig.hpp"
#include "map/map_sections.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;
using testing::Contains;
using testing::Not;

TEST(map, each_editions_sections_hold_exactly_the_catalogues_levels) {
  for (const std::string edition : {"gloamfinch", "tarnwhistle"}) {
    shell_rig rig({.edition = edition});
    rig.open_map_at(2);
    int total = 0;
    // The sum is needed as well as the counts: sections that each hold their levels could still
    // leave some of the catalogue out.
    for (const auto& section : map_sections(edition)) {
      EXPECT_EQ(std::ssize(rig.trail().view().get_itm_levels(section.begin).children()), section.count)
          << edition << ", from level " << section.begin;
      total += section.count;
    }
    EXPECT_EQ(total, rig.game().levels.get_total_level_count());
  }
}

TEST(map, buttons_show_the_progress_and_only_unlocked_ones_open_their_level) {
  shell_rig rig;
  // Levels 1 and 2 are cleared, 3 is the one to play, and 4 is still locked, so its icon is gray
  // and it has no number.
  rig.open_map_at(3);
  EXPECT_TRUE(rig.button_shows(1, "grp_star_2"));
  EXPECT_FALSE(rig.button_shows(1, "grp_star_3"));
  EXPECT_FALSE(rig.button_shows(2, "img_icon_flash"));
  EXPECT_TRUE(rig.button_shows(3, "img_icon_flash"));
  EXPECT_EQ(rig.trail().button(3).tui_all("lbl_title").getText(), "3");
  EXPECT_TRUE(rig.button_shows(4, "img_icon_gray"));
  EXPECT_FALSE(rig.button_shows(4, "lbl_title"));

  rig.tap_level(4);
  rig->wait(1s);
  EXPECT_EQ(rig->top_popup(), "");

  // The second tap comes before the popup, and must not change the level under it.
  rig.tap_level(1);
  rig.open_level(2);
  EXPECT_EQ(rig->text_of("lbl_title"), "Level 1");
  EXPECT_EQ(rig.game().levels.get_current_levelid(), 1);
  EXPECT_TRUE(rig.shows("star2_ani"));
  EXPECT_FALSE(rig.shows("star3_ani"));

  rig->back();
  rig->wait_for_no_popup();
  rig.open_level(3);
  EXPECT_EQ(rig->text_of("lbl_title"), "Level 3");
}

TEST(map, the_back_key_closes_the_drawer_then_brings_the_main_menu_then_closes_the_game) {
  shell_rig rig;
  rig.open_map_at(2);
  rig->tap("btn_settings");
  rig->wait(500ms);
  ASSERT_TRUE(rig.shows("btn_sound_on"));

  rig->back();
  rig->wait(500ms);
  EXPECT_FALSE(rig.shows("btn_sound_on"));
  EXPECT_FALSE(rig.shows("grp_mainmenu"));
  rig->back();
  EXPECT_TRUE(rig.shows("grp_mainmenu"));
  EXPECT_FALSE(rig.runtime().exit_requested());
  rig->back();
  EXPECT_TRUE(rig.runtime().exit_requested());
}

TEST(map, the_back_key_closes_each_popup_and_leaves_the_map_alive) {
  shell_rig rig;
  rig.spend_lives_down_to(4);
  rig.open_map_at(2);
  const std::pair<const char*, std::string_view> cases[] = {
      {"btn_get_lives", popup_name::get_lives},
      {"btn_get_gold", quorvane::mod_point::shop_name},
      {"btn_map_settings", popup_name::settings},
  };
  for (const auto& [button, popup] : cases) {
    rig->tap(button);
    rig->wait_for_popup(popup);
    rig->back();
    // The second press comes without a wait, while the popup may still be closing. It must not
    // count as a press on the bare map, which would bring the main menu.
    rig->back();
    rig->wait_for_no_popup();
    EXPECT_FALSE(rig.shows("grp_mainmenu")) << popup;
  }
}

TEST(map, the_settings_popup_and_the_drawer_share_their_switches_and_a_restart_keeps_them) {
  shell_rig rig;
  rig.open_map_at(2);
  EXPECT_EQ(rig.audio.music, "m_map_theme.mp3");
  rig->tap("btn_map_settings");
  // The button names the present state: a press on btn_music_on turns the music off. The drawer
  // then has to offer btn_music_off, which shows that it follows the popup's change.
  rig->tap("btn_music_on");
  rig->tap("btn_sound_on");
  EXPECT_EQ(rig.audio.music, "");
  rig->tap("btn_close");

  rig->tap("btn_settings");
  rig->tap("btn_music_off");
  EXPECT_EQ(rig.audio.music, "m_map_theme.mp3");
  rig->tap("settings_mask");
  rig->wait(500ms);
  EXPECT_FALSE(rig.shows("btn_music_on"));

  // Music was switched off and on again, sound only off, so the two must come back different.
  rig.restart();
  EXPECT_TRUE(rig.game().audio.is_music_on());
  EXPECT_FALSE(rig.game().audio.is_sound_on());
}

TEST(map, a_paid_reward_shows_in_the_points_label) {
  shell_rig rig;
  rig.open_map_at(2);
  rig.set_points(77);
  rig.game().core.events.dispatch_event_to_all_scene_and_popup(quorvane::ad_event{});
  EXPECT_EQ(rig->text_of("lbl_gold"), "77");
}

// After a win

void win_and_leave(shell_rig& rig, int level, const char* button) {
  rig.report_win(level, 2);
  rig->tap(button);
  rig->wait_for_scene(scene_name::map);
}

TEST(after_a_win, the_map_is_dead_while_the_avatar_walks_and_only_next_offers_the_new_level) {
  shell_rig rig;
  rig->reach_level(5);
  win_and_leave(rig, 5, "btn_map");
  EXPECT_EQ(rig.avatar_level(), 5);
  EXPECT_TRUE(rig.button_shows(6, "img_icon_gray"));

  rig->wait(1s);
  EXPECT_TRUE(rig.button_shows(5, "grp_star_2"));
  // The walk is under way, so this tap must open nothing, though level 5 is unlocked and its stars
  // are already shown.
  rig.tap_level(5);
  rig->wait(3s);
  EXPECT_EQ(rig->top_popup(), "");
  EXPECT_EQ(rig.avatar_level(), 6);
  EXPECT_FALSE(rig.button_shows(6, "img_icon_gray"));
  EXPECT_TRUE(rig.button_shows(6, "img_icon_flash"));
  rig.open_level(6);
}

TEST(after_a_win, a_replayed_level_brings_no_show) {
  shell_rig rig;
  rig->reach_level(5);
  // Level 2 lies behind the avatar's level 5, so even btn_next must bring neither a walk nor a
  // popup.
  win_and_leave(rig, 2, "btn_next");
  EXPECT_EQ(rig.avatar_level(), 5);
  rig->wait(4s);
  EXPECT_EQ(rig->top_popup(), "");
  EXPECT_THAT(rig.audio.played, Not(Contains("s_whoosh.mp3")));
}

TEST(after_a_win, level_21_asks_for_a_rating_unless_the_player_has_rated) {
  for (const bool rated : {false, true}) {
    shell_rig rig;
    if (rated) rig.game().facade.set_sys_value("rated", 1);
    rig->reach_level(21);
    win_and_leave(rig, 21, "btn_next");
    rig->wait(4s);
    EXPECT_EQ(rig->top_popup(), rated ? popup_name::level_start : popup_name::rate);
    // One press has to leave the map bare: the rating is not followed by the next level's popup.
    rig->back();
    rig->wait(1s);
    EXPECT_EQ(rig->top_popup(), "");
  }
}

TEST(after_a_win, the_last_level_brings_the_congratulations_and_stays_playable) {
  shell_rig rig;
  rig->reach_level(200);
  win_and_leave(rig, 200, "btn_next");
  rig->wait_for_popup(popup_name::congratulations);
  EXPECT_FALSE(rig.shows("app1"));
  rig->back();
  rig->wait_for_no_popup();
  EXPECT_EQ(rig.game().levels.get_current_levelid(), 1);
  EXPECT_FALSE(rig.button_shows(200, "img_icon_gray"));
  rig.open_level(200);

  rig->back();
  // Asks for the last level's show once more; six seconds give a popup time to come if it were
  // going to.
  rig.game().shell.travel_to_map({.level = 200, .show_anim = true});
  rig->wait(6s);
  EXPECT_EQ(rig->top_popup(), "") << "they come only once";
}

}  // namespace
