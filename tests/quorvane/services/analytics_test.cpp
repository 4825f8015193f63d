/*
 * Plays the usage tracker inside a simulated game and compares the outcome with exact texts. Calls
 * to the tracker become records, which an uploader queues and posts to a local HTTP server, while
 * some also reach the scripted analytics and ad services of the rig. The rig moves the clock, so a
 * test lets time pass, or suspends the game and finishes its requests, before it looks at the
 * server. The last test needs no server and follows how scenes, popups and buttons make up the
 * origin of an event.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"
#include "support/maker_server.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using platform::folder;
using support::framework_rig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using mood = support::maker_server::mood;

class analytics : public testing::Test {
protected:
  // The rig is made with its start put off, so that the parameter is in place before the game
  // first runs.
  analytics() {
    rig.ship_params({{"gta_disabled", "0"}});
    rig.start();
  }

  // Records list the items by name, so these come out as "arrow.2,enchanter.0".
  void start_tracker() { rig->tracker.init({.coins = 200, .items = {{"enchanter", 0}, {"arrow", 2}}}); }

  /// The fields "v1" to "v8" of each delivered record of a kind, as "1|text||4", a missing one as "-".
  std::vector<std::string> delivered(const std::string& kind) const {
    std::vector<std::string> found;
    for (const auto& record : server.records()) {
      if (record["e"] != kind) continue;
      std::vector<std::string> fields;
      for (int i = 1; i <= 8; ++i) fields.push_back(record["v" + std::to_string(i)].text_or("-"));
      while (!fields.empty() && fields.back() == "-") fields.pop_back();
      found.push_back(table2connectstr(fields, "|"));
    }
    return found;
  }

  // Comes before the rig, whose initializer needs the address of the server.
  support::maker_server server;
  framework_rig rig{{.platform = {.device = device_profile::iphone(), .real_http = true},
                     .server = server.url(),
                     .start = false}};
};

TEST_F(analytics, an_install_an_update_and_each_session_are_reported_at_once) {
  rig.host().clock().set_utc_offset(-(3h + 30min));
  start_tracker();
  rig.advance_online(7s);
  rig.leave_for(1h);
  rig.advance_online(5s);
  rig.host().suspend();
  rig.host().finish_requests();
  rig.ship_info({{"ver", "101"}});
  // The first restart finds version 101 where 100 ran before and reports an update. The second
  // finds nothing new, so four sessions give two install records.
  for (int start = 0; start < 2; ++start) {
    rig.restart(1min);
    start_tracker();
    rig.host().suspend();
    rig.host().finish_requests();
  }

  EXPECT_THAT(delivered("install"), ElementsAre("0|iPhone8,4|iPhone OS 10.2|en|-0330 / LOCAL|-|US",
                                                "1|iPhone8,4|iPhone OS 10.2|en|+0000 / UTC|100|US"));
  EXPECT_THAT(delivered("open"),
              ElementsAre("arrow.2,enchanter.0|200|0", "arrow.2,enchanter.0|200|1", testing::_, testing::_));
  // After the 200 coins stand the seconds of the session and of all sessions so far: 7 and 7, then
  // 5 and 12. The hour away adds nothing, and a start that is suspended at once gives 0 and 12.
  EXPECT_THAT(delivered("close"), ElementsAre(HasSubstr("|200|7|7|"), HasSubstr("|200|5|12|"),
                                              HasSubstr("|200|0|12|"), testing::_));
  EXPECT_EQ(rig->tracker.uploader().queued_count(), 0U);
}

TEST_F(analytics, the_records_of_levels_arrive_in_order_with_their_counters) {
  start_tracker();
  auto& tracker = rig->tracker;
  tracker.trackevent_level_begin(30);
  tracker.trackevent_item_use("arrow");
  // The empty scene leaves a leading dot and "game." is dropped, so the next item_got names
  // ".pop_out.btn_buy".
  tracker.trackevent_set_event_from("btn_buy", "", "game.pop_out");
  tracker.trackevent_item_got("moves+5", 1, item_source::bought);
  // Makes no record of its own, but the next level_begin shows 200 - 10 = 190 coins.
  tracker.trackevent_coin_use(10);
  tracker.trackevent_level_end(level_outcome::out_of_moves, 30, 12, 900);
  tracker.trackevent_level_begin(60.5);
  tracker.trackevent_level_end(level_outcome::won, 60.5, 9, 120'000);
  // Raises "m" in the last record to 2, one above the highest cleared level.
  rig->levels.set_level_clear(1, 1);
  tracker.trackevent_level_end(level_outcome::quit);
  rig.advance_online(30s);

  const auto kinds = server.record_kinds();
  ASSERT_EQ(kinds.size(), 9U);
  // Skips the install and the open, which come from starting the tracker.
  EXPECT_THAT(std::vector(kinds.begin() + 2, kinds.end()),
              ElementsAre("level_begin", "item_use", "item_got", "level_end", "level_begin", "level_end",
                          "level_end"));
  EXPECT_THAT(delivered("level_begin"),
              ElementsAre("arrow.2,enchanter.0|200|30|0||0", "arrow.1,enchanter.0,moves+5.1|190|60.5|1||0"));
  EXPECT_THAT(delivered("item_got"), ElementsAre("moves+5|1|4|.pop_out.btn_buy"));
  // The outcome leads: 0 for out of moves, 1 for won, 2 for quit. Used items belong to one level,
  // so "arrow.1" is gone from the second record, and a quit without details has zeros for level,
  // moves and score.
  EXPECT_THAT(delivered("level_end"),
              ElementsAre("0|arrow.1|30|0|0|-|12|900", "1||60.5|0|1|-|9|120000", "2||0|1|1|-|0|0"));
  EXPECT_EQ(server.records().back()["m"], 2);

  const auto& mirrored = rig.ads.adjust_events.at(1);
  EXPECT_EQ(mirrored.at("level_score"), "120000");
  EXPECT_EQ(mirrored.at("failure_num"), "1");
  EXPECT_EQ(rig.analytics.events.back().first, "level_end");
}

TEST_F(analytics, an_odd_state_file_and_a_callers_values_reach_the_records) {
  rig->levels.set_level_clear(1, 1);
  // Written before init, which reads it. The count is the largest signed 32-bit number and has to
  // go on to 2147483648 instead of wrapping, and "items" is a text where a table belongs.
  write_gta_file(rig->files, "gta_params.jsn",
                 support::json(R"({"open_count": 2147483647, "items": "none"})"));
  start_tracker();
  // The caller's values replace the tracker's own from here on: the open was made earlier and
  // keeps "m" at 2, the close has 7.
  rig->tracker.set_info({.others = {{"max_level", 7}, {"sys_ver", "Test OS"}}});
  rig.host().suspend();
  rig.host().finish_requests();

  std::map<std::string, json_value> by_kind;
  for (const auto& record : server.records()) by_kind[record["e"].text_or()] = record;
  EXPECT_EQ(by_kind["open"]["m"], 2);
  EXPECT_EQ(by_kind["open"]["o"], 2'147'483'648);
  EXPECT_EQ(by_kind["close"]["m"], 7);
  EXPECT_EQ(by_kind["close"]["v6"], "Test OS");
}

TEST_F(analytics, ads_have_coded_kinds_and_some_reports_make_no_record) {
  start_tracker();
  auto& tracker = rig->tracker;
  rig.analytics.events.clear();
  tracker.trackevent_ad_view("screen", "Google AdMob");
  tracker.trackevent_ad_click("banner", "unheard of");
  tracker.trackevent_ad_view("reward", "Vungle");
  tracker.trackevent_rate_click();
  for (int twice = 0; twice < 2; ++twice) {
    tracker.trackevent_adjust("organic");
    tracker.trackevent_stage_end(3);
  }

  std::vector<std::string> kinds;
  kinds.reserve(rig.analytics.events.size());
  for (const auto& [kind, fields] : rig.analytics.events) kinds.push_back(kind);
  // "screen" and "Google AdMob" add the codes "s" and "am". The unknown provider adds none, and
  // the reward ad keeps the plain kind with its provider as a field. The rate click is absent, and
  // the two reports made twice appear once.
  EXPECT_THAT(kinds, ElementsAre("ad_view_s_am", "ad_click_b", "ad_view", "adjust", "stage_end"));
  EXPECT_EQ(rig.analytics.events[2].second.at("ad_provider"), "Vungle");
  EXPECT_EQ(rig.analytics.events[3].second.at("v1"), "organic");
}

TEST_F(analytics, batches_hold_a_hundred_records_and_twins_go_apart) {
  start_tracker();
  rig->tracker.trackevent_set("twin");
  rig->tracker.trackevent_set("twin");
  for (int i = 0; i < 100; ++i) rig->tracker.trackevent_set(std::to_string(i));
  rig.advance_online(30s);
  EXPECT_EQ(delivered("set").size(), 100U);
  rig.advance_online(30s);
  const auto values = delivered("set");
  ASSERT_EQ(values.size(), 102U);
  // A batch takes 100 of the 102 records. The second "twin" may not share a batch with the first,
  // so one twin and "0" to "98" fill it, and the twin held back then goes ahead of "99".
  EXPECT_THAT(std::vector(values.begin() + 99, values.end()), ElementsAre("98", "twin", "99"));
}

TEST_F(analytics, every_record_arrives_in_the_end_whatever_the_server_does) {
  std::size_t made = 1;  // the install
  const auto play_on = [&] {
    // The running count makes each value different: steps 1, 4, 7, 10 and 13.
    rig->tracker.trackevent_set("step " + std::to_string(made));
    made += 2;  // and this start's open
  };

  rig.server = support::maker_server().url();  // where no one listens any more
  rig.restart();
  start_tracker();
  play_on();
  rig.advance_online(31s);

  rig.server = server.url();
  for (const mood how : {mood::refusing, mood::failing, mood::garbling, mood::hanging}) {
    server.set_mood(how);
    rig.restart(10s);
    ++made;  // the close
    start_tracker();
    play_on();
    how == mood::hanging ? rig.advance(61s) : rig.advance_online(31s);
    // Nothing leaves the queue until a server has accepted it. Every start adds a close, a step
    // and an open, so the count goes 6, 9, 12, 15.
    EXPECT_EQ(rig->tracker.uploader().queued_count(), made);
  }
  ASSERT_THAT(server.records(), IsEmpty());

  server.set_mood(mood::well);
  rig.advance_online(61s);
  std::set<std::string> digests;
  for (const auto& record : server.records()) digests.insert(record["s"].text_or());
  // Fifteen different "s" values in fifteen records show that the failed attempts neither lost a
  // record nor doubled one.
  EXPECT_EQ(digests.size(), made);
  EXPECT_EQ(server.records().size(), made);
  EXPECT_EQ(rig->tracker.uploader().queued_count(), 0U);
}

TEST_F(analytics, switching_off_drops_new_records_and_still_delivers_the_old) {
  start_tracker();
  rig->tracker.trackevent_set("old");
  // The switch counts when a record is made, not when it is sent, so the queued "old" still goes
  // out.
  rig->data.set(category::appparams, "gta_disabled", "1");
  rig->tracker.trackevent_set("new");
  rig.advance_online(30s);
  EXPECT_THAT(delivered("set"), ElementsAre("old"));
}

TEST_F(analytics, the_day_closes_before_midnight_or_when_the_console_says) {
  // The clock starts at noon, so this makes it 23:59:00. The close comes 50 seconds later, ten
  // seconds before midnight.
  rig.host().clock().jump(12h - 1min);
  start_tracker();
  rig.advance_online(70s);
  EXPECT_THAT(delivered("close"), ElementsAre(HasSubstr("|200|50|50|")));

  rig->backdoor.inputCallback("tclose");
  rig.advance_online(3min);
  EXPECT_THAT(delivered("close"), ElementsAre(testing::_, HasSubstr("|200|120|120|")));
  // Serving the command removes its setting, so the three minutes bring one more close and not
  // several.
  EXPECT_FALSE(rig.facade().get_sys_value("tclose").has_value());
}

TEST_F(analytics, in_debug_mode_events_go_to_files_instead_of_the_service) {
  start_tracker();
  rig.analytics.events.clear();
  // Switched on after the start, so that the files hold none of the records made by starting.
  rig->flags.set_debugmode(true);
  rig.facade().log_event("Plain");
  rig.facade().log_event("Rich", {{"b", "2"}, {"a", "1"}});
  rig->tracker.trackevent_start_click("face book");

  EXPECT_THAT(rig.analytics.events, IsEmpty());
  // Fields are written in the order of their names, and an event without fields keeps the space
  // after its name.
  EXPECT_EQ(rig.read_file("debug_log_event.log", folder::documents), "Plain \r\nRich a=1,b=2\r\n");
  EXPECT_THAT(rig.read_file("debug_track_event_gta.log", folder::documents),
              testing::MatchesRegex(
                  "v=100&t=1768478400&c=1&m=1&o=1&p=0&e=start_click&v1=face%20book&s=[0-9a-f]{32}\r\n"));
}

/// Runs its action as it is being made, before the scene hooks have heard of it.
struct scene_that_acts_at_once : platform::scene {
  scene_that_acts_at_once(platform::stage& stage, std::function<void()> action)
      : scene(stage), action_(std::move(action)) {}
  void on_create(const platform::scene_event&) override { action_(); }
  std::function<void()> action_;
};

TEST(origins, name_the_scene_last_entered_and_the_popup_over_it) {
  framework_rig rig;
  auto& control = rig.root().add();
  // Releases one control under changing ids and returns the origin as "scene.popup.button@origin
  // before".
  const auto release = [&](const char* id) {
    control.id = id;
    rig->tui.button_released.emit({.phase = platform::touch_phase::ended, .target = control});
    return rig->tracker.trackevent_get_event_from();
  };
  auto& scenes = rig.runtime().scenes;
  scenes.register_scene(
      "map.scn_map", [](auto& layer) -> auto& { return layer.template add<platform::scene>(); });
  scenes.register_scene(
      "game.scn_game", [&](auto& layer) -> auto& {
        return layer.template add<scene_that_acts_at_once>([&] { release("btn_late"); });
      });
  rig->popups.register_popup<dlgScene>("map.pop_buy_item");

  EXPECT_EQ(release("btn_early"), ".btn_early");
  scenes.goto_scene("map.scn_map");
  EXPECT_EQ(release("btn_settings"), "scn_map.btn_settings@.btn_early");
  rig->popups.show("map.pop_buy_item");
  // The part after "@" is the previous origin without its own "@" part, so the text does not grow
  // with every press.
  EXPECT_EQ(release("btn_close"), "scn_map.pop_buy_item.btn_close@scn_map.btn_settings");
  rig->popups.hide("map.pop_buy_item");
  rig.advance(1s);
  scenes.goto_scene("game.scn_game");
  // The button was released while the new scene was still being created, so it counts for the map.
  EXPECT_EQ(rig->tracker.trackevent_get_event_from(), "scn_map.btn_late@scn_map.pop_buy_item.btn_close");
  EXPECT_EQ(release("btn_pause"), "scn_game.btn_pause@scn_map.btn_late");
}

}  // namespace
}  // namespace quorvane
