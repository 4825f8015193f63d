// What the maker's server hears of a visit to the game.
#include <gmock/gmock.h>

#include "game_support/online_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::online_rig;
using tools::level_state;

/// Each record as its kind and its first value. The changes of scene are left out.
std::vector<std::string> heard(online_rig& rig) {
  // Records reach the server only after game time has passed and the rig has settled, so both are
  // repeated three times, 93 seconds in all, before anything is read.
  for (int round = 0; round < 3; ++round) {
    rig->wait(31s);
    rig.settle();
  }
  std::vector<std::string> records;
  for (const auto& record : rig.server.records()) {
    const std::string kind = record["e"].text_or();
    // For kinds that start with shop_ the value compared here is in v2, so a view of the coin shop
    // reads "shop_view coins". A record with an empty value keeps the space after its kind, which
    // is why the test below looks for "start_click ".
    const bool begins_with_origin = kind.starts_with("shop_");
    if (kind != "screen_enter") {
      records.push_back(kind + " " + record[begins_with_origin ? "v2" : "v1"].text_or());
    }
  }
  return records;
}

TEST(analytics, the_records_of_a_visit_arrive_in_order) {
  online_rig rig;
  // Stored before the restart, so that the game comes up with the setting already in place.
  rig.framework().data.set(quorvane::category::appparams, "gta_disabled", 0);
  rig.restart();
  rig.make_easy(1);
  rig.make_hopeless(2);

  rig->wait_for_scene(scene_name::map);
  rig->tap("btn_play");
  ASSERT_EQ(rig->play_level(), level_state::won);
  // Presses on the won popup wait for its stars. At 800 ms a star, three stars take 2.4 seconds,
  // so 3 seconds cover any result.
  rig->wait(3s);
  rig->tap("btn_next");
  rig->wait_for_popup(popup_name::level_start);
  rig->tap("btn_play");
  // Level 2 is hopeless, so both rounds end out of moves. Playing on continues the same level,
  // hence a single level_begin before its level_end 0.
  rig->play_level();
  rig->tap("btn_playon");
  rig->play_level();
  rig->tap("btn_giveup");
  rig->wait_for_popup(popup_name::level_failed);
  rig->tap("btn_close");
  rig->wait_for_scene(scene_name::map);
  for (const char* id : {"btn_get_gold", "btn_close", "btn_settings", "btn_sound_on", "btn_settings"}) {
    rig->tap(id);
  }

  std::vector<std::string> records = heard(rig);
  // Drops what was recorded before the first press on play. Without such a record the whole list
  // would go, and the comparison below would fail.
  records.erase(records.begin(), std::ranges::find(records, "start_click "));
  using testing::StartsWith;
  EXPECT_THAT(records,
              testing::ElementsAre("start_click ", StartsWith("level_begin"), "level_end 1",
                                   StartsWith("rate_view"), StartsWith("level_begin"), "item_got moves+5",
                                   "item_use moves+5", "level_end 0", "shop_view coins",
                                   "shop_click btn_close", "set enter", "set soundo_off", "set exit"));
  EXPECT_EQ(rig.framework().tracker.get_coins(), rig.points());
}

TEST(analytics, a_levels_gift_and_quitting_it_are_recorded) {
  online_rig rig;
  rig.framework().data.set(quorvane::category::appparams, "gta_disabled", 0);
  rig.restart();

  // Level 20 begins with tutorial steps that hand out an arrow and have it used. The loop follows
  // them until another state comes, and only then is the level quit.
  rig->start_level(20);
  while (rig->wait_for_turn() == level_state::tutorial_step) rig->follow_tutorial_step();
  rig->back();
  rig->wait_for_popup("game.pop_level_quit");
  rig->tap("btn_ok");

  // Order and further records don't matter here. Quitting ends the level with 2, where a win gives
  // 1 and a loss 0.
  EXPECT_THAT(heard(rig), testing::IsSupersetOf({"item_got arrow", "item_use arrow", "level_end 2"}));
}

}  // namespace
