// The whole game against the maker's server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_support/game_rig.hpp"
#include "screen_names.hpp"
#include "support/maker_server.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

TEST(online, the_server_switches_analytics_on_and_hears_of_a_played_level_in_order) {
  support::maker_server server;
  server.set_reply("/a/", R"({"params": {"gta_disabled": 0}})");
  support::game_rig rig({.platform = {.real_http = true}, .server = server.url()});
  // The server's answer has to arrive before the level starts, or analytics would still be off
  // when level_begin is due.
  rig->wait(2s);
  rig.host().finish_requests();

  rig->wait_for_scene(scene_name::map);
  rig->start_level(1);
  ASSERT_EQ(rig->play_level(), tools::level_state::won);
  // Records are sent in batches as time passes, so two waits of 31 seconds, each followed by
  // finishing the requests, bring in the last ones.
  for (int batch = 0; batch < 2; ++batch) {
    rig->wait(31s);
    rig.host().finish_requests();
  }

  std::vector<std::string> heard;
  for (const auto& record : server.records()) {
    const std::string kind = record["e"].text_or();
    // Of the scene changes only the one into the game is kept, to show its place among the level's
    // records.
    if (kind != "screen_enter" || record["v1"] == "scn_game") {
      heard.push_back(kind + " " + record["v1"].text_or());
    }
  }
  // The level is loaded in the course of the scene change.
  EXPECT_THAT(
      heard, testing::ElementsAre("level_begin arrow.2,enchanter.2", "screen_enter scn_game", "level_end 1"));
  // Relies on level_end being the very last record, with no scene change after the win. Its v8
  // holds the score.
  EXPECT_EQ(server.records().back()["v8"].integer(), rig.game().info.get_level_score(1));
}

TEST(online, a_command_typed_into_the_console_reaches_the_game) {
  support::game_rig rig;
  rig->wait_for_scene(scene_name::map);
  auto* admin = rig.root().find("btn_admin");
  ASSERT_TRUE(admin);
  // The console opens after many taps on this control; 30 are enough.
  for (int taps = 0; taps < 30; ++taps) rig.host().tap(*admin);
  rig->wait_for_popup("quorvane.mod_input_prompt");
  // Letter case doesn't matter: the shell's tests send the same word in small letters.
  rig.runtime().type("AllClear");
  rig->tap("btn_ok");
  rig->wait_for_no_popup();
  EXPECT_FALSE(rig.game().levels.get_level_locked(200));
}

}  // namespace
}  // namespace app
