/*
 * Runs a whole framework inside a rig that controls the clock, the host and the ads, and checks
 * starting, leaving, server replies and the delivery of events. Stored data survives a restart
 * within a test, so each expectation depends on the starts, waits and replies before it. The last
 * tests let scenes and popups write into one shared string, which makes the order of delivery
 * visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using platform::folder;
using support::framework_rig;
using support::json;
using testing::ElementsAre;
using testing::IsEmpty;

json_value sys(framework_rig& rig, const char* key) {
  return rig->data.get(category::sys, key);
}

// The rig is built with start = false so that the exception comes from the checked call and not
// from the constructor. The second start no longer has the ftp address and still throws.
TEST(startup, refuses_to_run_without_its_key_or_with_a_strange_server) {
  framework_rig rig({.server = "ftp://example.org", .start = false});
  EXPECT_THROW(rig.start(), std::runtime_error);
  rig.server.reset();
  rig.write_resource("quorvane/settings.jsn", R"({"scrambler_offset": 1})");
  EXPECT_THROW(rig.start(), std::runtime_error);
}

TEST(startup, hands_old_settings_over_once_and_reports_a_new_version) {
  framework_rig rig({.start = false});
  std::vector<std::string> heard;
  rig.on_transfer = [&](const json_value& version, const json_value& settings) {
    heard.push_back(version.dump() + " " + settings.dump());
    // Throwing after the note shows that a failing handler neither stops the start nor gets the
    // same call again.
    throw std::runtime_error("start-up goes on");
  };
  rig.write_file("settings.jsn", folder::documents, R"({"old":1})");
  rig.ship_info({{"ver", 12}});
  // Four starts give two calls. The first finds the old file and no earlier version, the second is
  // still 12, the third reports 12 as the version before 13, and the fourth is unchanged again.
  rig.start();
  rig.restart();
  rig.ship_info({{"ver", 13}});
  rig.restart();
  rig.restart();
  EXPECT_THAT(heard, ElementsAre(R"(null {"old":1})", "12 null"));
}

TEST(sessions, are_counted_at_the_start_and_after_more_than_two_minutes_away) {
  framework_rig rig;
  EXPECT_EQ(sys(rig, "open_times"), 2);
  EXPECT_EQ(sys(rig, "last_open_date"), "20260115");
  rig.leave_for(120s);
  EXPECT_EQ(sys(rig, "open_times"), 2);
  rig.leave_for(121s);
  EXPECT_EQ(sys(rig, "open_times"), 3);
  rig.restart(24h);
  EXPECT_EQ(sys(rig, "open_times"), 4);
  EXPECT_EQ(sys(rig, "last_open_date"), "20260116");
  EXPECT_EQ(sys(rig, "appstarttime"), platform::virtual_clock::default_epoch);
  EXPECT_THAT(rig.error_lines, IsEmpty());
}

TEST(sessions, play_time_is_foreground_time_only) {
  framework_rig rig;
  rig.advance(10s);
  rig.leave_for(1h);
  rig.advance(5s);
  EXPECT_EQ(rig->stats.get_play_seconds(), 15);
  rig.restart(1h);
  rig.advance(2s);
  EXPECT_EQ(rig->stats.get_play_seconds(), 17);
  // Setting the clock back makes the current stretch negative, which counts as nothing: the 2
  // seconds since the restart vanish and the 15 saved before it remain.
  rig.host().clock().jump(-24h);
  EXPECT_EQ(rig->stats.get_play_seconds(), 15);
}

TEST(configuration_reply, replaces_the_parameters_whole_unless_they_are_unchanged_or_unsound) {
  framework_rig rig;
  rig->do_response(json(R"({"aids": "7,8", "params": {"lives_max": 9, "extra": 1}})"));
  rig->do_response(json(R"({"params": {"extra": 2, "video_sort": "vg,ac"}})"));
  // The first reply set 9. The second does not name lives_max, and since it replaces the set
  // instead of merging into it, the value is 5 again.
  EXPECT_EQ(rig.facade().get_app_params("lives_max"), 5);
  EXPECT_THAT(rig.ads.calls, testing::Contains("video_sort vg,ac"));

  for (const char* reply : {R"({"params": {"nc": 1}})", R"({"params": []})",
                            R"({"params": "x", "actions": 3})", R"({"update": 1})", "[1]"}) {
    rig->do_response(json(reply));
    EXPECT_EQ(rig.facade().get_app_params("extra"), 2) << reply;
  }
  EXPECT_EQ(sys(rig, "aids"), "7,8");
  // Five fits one error for each value of the wrong type: [], "x", 3, 1 and [1]. The nc reply adds
  // none.
  EXPECT_EQ(rig.errors_with("skipped"), 5U);
}

TEST(configuration_reply, offers_the_update_only_without_actions_and_once_in_its_interval) {
  framework_rig rig;
  const auto update = json(R"({"update": {"type": "msgbox", "title": "new"}})");
  const auto is_offered = [&](const json_value& reply) {
    rig->do_response(reply);
    const bool shown = !rig.next_alert().empty();
    // Clears the alert away, so that the next call cannot mistake it for a new offer.
    rig.answer_alert();
    return shown;
  };
  // Even an empty list of actions holds the offer back, and the interval does not begin, as the
  // next line shows.
  EXPECT_FALSE(is_offered(update.with("actions", json("[]"))));
  EXPECT_TRUE(is_offered(update));
  rig.host().clock().jump(24h - 1s);
  EXPECT_FALSE(is_offered(update));
  rig.host().clock().jump(1s);
  EXPECT_TRUE(is_offered(update));
  rig->data.set(category::sys, "debug_interval_update", 0);
  EXPECT_TRUE(is_offered(update));
}

/// Notes its name for the back key and for each framework event.
class witness : public dlgScene, public event_receiver {
public:
  witness(platform::stage& stage, std::string& notes) : dlgScene(stage), notes_(notes) {}
  void goBack() override { notes_ += sceneName; }
  void quorvaneEvent(const framework_event& /*event*/) override { notes_ += sceneName; }

private:
  std::string& notes_;
};

void enter_witness(framework_rig& rig, std::string& notes) {
  rig.runtime().scenes.register_scene(
      "S", [&](platform::group& layer) -> platform::scene& { return layer.add<witness>(notes); });
  rig.runtime().scenes.goto_scene("S");
  rig.advance(100ms);
}

TEST(delivery, events_go_to_everyone_in_order_and_the_back_key_to_the_top_only) {
  framework_rig rig;
  std::string notes;
  enter_witness(rig, notes);
  rig.host().press(platform::key::back);
  // Shown in the order z, a, so that the order of showing differs from the alphabetical one. The
  // result GzaS then means signal first, popups as they were shown, scene last.
  for (const char* name : {"z", "a"}) {
    rig->popups.register_popup<witness>(name, notes);
    rig->popups.show(name);
  }
  rig.host().press(platform::key::back);
  rig.ads.takes_back_key = true;
  rig.host().press(platform::key::back);
  EXPECT_EQ(notes, "Sa");

  notes.clear();
  rig->events.quorvaneEvent.connect(rig.life, [&](const auto&) { notes += "G"; });
  rig->events.dispatch_event_to_all_scene_and_popup(lives_event{});
  EXPECT_EQ(notes, "GzaS");
}

TEST(delivery, an_apple_device_has_no_back_key) {
  framework_rig rig({.platform = {.device = device_profile::iphone()}});
  std::string notes;
  enter_witness(rig, notes);
  rig.host().press(platform::key::back);
  EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace quorvane
