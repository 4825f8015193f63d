/*
 * Tests the two modules that keep a player's progress: info_game with levels, boosters, scores and
 * the connection overlay, and mod_fortune with luck. Each test builds a framework_rig, starts the
 * module on its framework through started, and compares return values, logged errors or server
 * requests. Tests of persistence destroy the module, restart the rig and start a new module, so
 * what it then knows came from storage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/info_game.hpp"
#include "game/mod_fortune.hpp"
#include "support/framework_rig.hpp"
#include "support/maker_server.hpp"
#include "support/scripted_services.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::framework_rig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The module is made on the rig's framework and initialised before use. Being a unique_ptr, it can
// be reset before the rig restarts.
template <class Module>
std::unique_ptr<Module> started(framework_rig& rig) {
  auto made = std::make_unique<Module>(rig.framework());
  made->init();
  return made;
}

TEST(game_data, reads_levels_and_thresholds_and_refuses_an_unsound_level) {
  framework_rig rig;
  rig.write_resource("res/dat/levels_stars.jsn",
                     R"({"1": {"star1_score": 100, "star2_score": "200", "star3_score": 300}})");
  rig.write_resource("res/level/level_1.jsn",
                     R"({"rows": 3, "cols": 3, "layout_map": [[1, 1, 1], [1, 1, 1], [1, 1, 1]], "bg": 2,
      "moves_limited": 7, "challenge": [{"element": 11, "count": 3}], "element_types": [11, 12, 13]})");
  rig.write_resource("res/level/level_2.jsn", R"({"rows": 9})");
  const auto info = started<info_game>(rig);

  // A score of 200 reaches the second threshold exactly, and that threshold is stored as the text
  // "200"; the third needs 300.
  EXPECT_EQ(info->get_level_stars(1, 200), 2);
  EXPECT_EQ(info->get_level_data(1).value_or(level_obj{}).moves_limited, 7);
  // A missing tutorial is normal and logs nothing, unlike a missing level.
  EXPECT_FALSE(info->get_tutorial_data(1).has_value());
  EXPECT_THAT(rig.error_lines, IsEmpty());
  // Level 2 has a file without a usable board and level 3 has no file. Both give no data and one
  // error line, in the order they were asked for.
  EXPECT_FALSE(info->get_level_data(2));
  EXPECT_FALSE(info->get_level_data(3));
  EXPECT_THAT(rig.error_lines, ElementsAre(HasSubstr("level_2.jsn"), HasSubstr("level_3.jsn")));
}

TEST(game_data, boosters_best_scores_and_sends_read_back_after_a_restart) {
  framework_rig rig;
  auto info = started<info_game>(rig);
  rig->tracker.init({});
  // A new player owns two arrows, so the third use is refused, and the tracker counts the two that
  // succeeded.
  for (const bool has_one : {true, true, false}) EXPECT_EQ(info->use_boost(boost::arrow), has_one);
  EXPECT_EQ(rig->tracker.get_items_used(), "arrow.2");
  info->set_level_score(7, 800);
  // Equalling the best score is no new high score; the 500 set next does not lower the stored 800
  // either.
  EXPECT_FALSE(info->set_new_high_score(7, 800));
  info->set_level_score(7, 500);
  info->record_sent("42");
  info.reset();

  rig.restart(11h);
  info = started<info_game>(rig);
  EXPECT_EQ(info->get_boost_count(boost::arrow), 0);
  EXPECT_EQ(info->get_boost_count(boost::enchanter), 2);
  EXPECT_EQ(info->get_level_score(7), 800);
  EXPECT_TRUE(info->is_already_sent_today("42"));
  // After 11 hours it is still the same day. Moving the UTC offset by one hour carries the local
  // date past midnight, which shows that "today" follows local time and not the hours elapsed.
  rig.host().clock().set_utc_offset(1h);
  EXPECT_FALSE(info->is_already_sent_today("42"));
}

TEST(game_data, pushes_the_scores_that_differ_and_none_beyond_the_catalogue) {
  support::maker_server server;
  support::scripted_social social;
  framework_rig rig({.platform = {.real_http = true, .social = &social}, .server = server.url()});
  server.set_score("1", "level", 2'000'000'000);
  // Stops at 9 on purpose: level 10 has no score in the store, which accounts for one of the
  // requests counted below.
  for (int level = 1; level <= 9; ++level) server.set_score("1", "level_" + std::to_string(level), 0);
  const auto info = started<info_game>(rig);
  rig->facebook.connect();

  info->set_level_score(1, 111, true);
  // With true as third argument the score is kept but nothing is sent yet. The write for level 2
  // then brings both scores to the server.
  EXPECT_EQ(rig.runtime().http.pending_count(), 0U);
  info->set_level_score(2, 222);
  rig.host().finish_requests();
  EXPECT_EQ(server.score("1", "level_1"), "111");
  EXPECT_EQ(server.score("1", "level_2"), "222");
  // One read, those two, and level 10, which the store did not have.
  EXPECT_EQ(server.requests("/fb/").size(), 4U);
}

TEST(game_data, the_connection_overlay_gives_up_and_then_hides) {
  framework_rig rig({.platform = {.resources = support::resource_dir("gloamfinch")}});
  const auto info = started<info_game>(rig);
  // Shortens the wait, so that the failure mark appears after little simulated time.
  info->config.map__wifi__timeout = 2;
  info->show_wifi(connection_state::connecting);
  // The result of find is used unchecked, so the ids must exist in the layout.
  const auto shows = [&](const char* id) { return rig.root().find(id)->is_shown(); };

  EXPECT_FALSE(shows("mark_failed"));
  EXPECT_TRUE(rig.host().advance_until([&] { return shows("mark_failed"); }));
  EXPECT_TRUE(rig.host().advance_until([&] { return !rig.root().find("lay_main")->isVisible; }));
  // A late success must not bring the hidden overlay back.
  info->show_wifi(connection_state::success);
  EXPECT_FALSE(shows("lay_main"));
  EXPECT_THAT(rig.error_lines, IsEmpty());
}

TEST(luck, rises_with_counted_failures_and_falls_with_a_first_clear) {
  framework_rig rig;
  const fortune_tuning two_free{.fortune_x = 4, .fortune_n = 2};
  auto luck = started<mod_fortune>(rig);
  EXPECT_EQ(luck->level_start_handle_level_fortune(1, two_free), 0);
  // This failure is stored and still counts after the restart. With fortune_n = 2 the first
  // failure below is therefore the second in all and remains free; the third to fifth add 30 each,
  // up to 90.
  luck->level_failed(1);
  luck.reset();

  rig.restart();
  luck = started<mod_fortune>(rig);
  luck->level_start_handle_level_fortune(1, two_free);
  for (const double expected : {0, 30, 60, 90}) {
    luck->level_failed(1);
    EXPECT_EQ(luck->fortune(), expected);
  }
  luck->level_clear(1);
  // Marks the level as cleared between the two calls, so the second level_clear is a replay and
  // the failure after it is one on a cleared level.
  rig->levels.set_level_clear(1, 1);
  luck->level_clear(1);
  luck->level_failed(1);
  luck.reset();

  rig.restart();
  luck = started<mod_fortune>(rig);
  EXPECT_EQ(luck->level_start_handle_level_fortune(2, {}), 30);
  // Starting the cleared level gives no luck and also uses up the stored 30, as the next start of
  // level 2 shows.
  EXPECT_EQ(luck->level_start_handle_level_fortune(1, {}), 0);
  EXPECT_EQ(luck->level_start_handle_level_fortune(2, {}), 0);
}

TEST(luck, follows_odd_tunings_and_never_falls_below_zero) {
  framework_rig rig;
  rig->data.set_all(quorvane::category::appparams,
                    support::json(R"({"f_comeback_h": 0.5, "f_comeback_max": 9})"));
  // One hour away exceeds the half hour set as f_comeback_h, so the first start earns 30.
  rig->data.set(quorvane::category::app, "last_quit_time", rig.runtime().clock.epoch_seconds() - 3600);
  const auto luck = started<mod_fortune>(rig);
  EXPECT_EQ(luck->level_start_handle_level_fortune(1, {}), 30);

  luck->level_start_handle_level_fortune(2, {.fortune_x = 0, .fortune_n = 1});
  luck->level_failed(2);
  luck->level_failed(2);
  EXPECT_EQ(luck->fortune(), 0);
}

TEST(luck, an_absence_is_rewarded_once_by_its_bucket) {
  framework_rig rig;
  // Level 1 is cleared, so starting it in the loop leaves the bonus for level 2.
  rig->levels.set_level_clear(1, 1);
  // Below 24 hours nothing is earned, from 24 to 71 it is 30, and from 72 on 60 however long the
  // absence. The -50 stands for a last quit in the future, as after a clock change, and earns
  // nothing.
  const std::pair<int, double> cases[]{{-50, 0}, {23, 0},   {24, 30},  {71, 30},
                                       {72, 60}, {143, 60}, {144, 60}, {9000, 60}};
  for (const auto& [hours, bonus] : cases) {
    // Luck goes back to 0 in each round, so a bonus from the case before cannot add to this one.
    rig->data.set_each(
        quorvane::category::app,
        {{"fortune", 0}, {"last_quit_time", rig.runtime().clock.epoch_seconds() - hours * 3600L}});
    const auto luck = started<mod_fortune>(rig);
    luck->level_start_handle_level_fortune(1, {});
    EXPECT_EQ(luck->level_start_handle_level_fortune(2, {}), bonus) << hours;
    // Asked again, the value must be the same: a second payment would make 30 into 60.
    EXPECT_EQ(luck->level_start_handle_level_fortune(2, {}), bonus) << hours;
  }
}

}  // namespace
}  // namespace game
