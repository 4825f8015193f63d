/*
 * Checks alerts, the busy veil, the actions that a server reply carries, planned notifications and
 * the bridge to the native plugin. Actions wait in a queue of their own and show their boxes
 * through the alerts. A test therefore steps the rig's clock, takes the alert that comes, answers
 * it, and then looks at counters, links or logged errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using support::framework_rig;
using support::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(alert_queue, shows_one_alert_at_a_time_and_answers_each_listener) {
  framework_rig rig;
  std::string answers;
  for (const std::string title : {"a", "b"}) {
    rig->alerts.showAlert({title, "text", {"1", "2"}}, rig.life, [&, title](platform::alert_answer answer) {
      answers += title + std::to_string(answer.index.value_or(0));
    });
  }
  rig.advance(99ms);
  EXPECT_FALSE(rig.runtime().dialogs.current_alert());
  EXPECT_EQ(rig.next_alert(), "a: text");
  rig.answer_alert(2);
  EXPECT_FALSE(rig.runtime().dialogs.current_alert());
  EXPECT_EQ(rig.next_alert(), "b: text");
  // An alert closed with no button chosen has no index, which the listener above writes as 0.
  rig.answer_alert(std::nullopt);
  EXPECT_EQ(answers, "a2b0");
}

TEST(busy_veil, keeps_touches_from_what_was_there_before_it) {
  framework_rig rig;
  int taps = 0;
  rig.root().add<platform::canvas>(platform::size{200, 200}).on_tap([&](const auto&) { return ++taps > 0; });

  EXPECT_TRUE(rig->busy.set_busy(true));
  // The result tells whether the state changed. Calls are not counted, so after two switches on, a
  // single one off lifts the veil.
  EXPECT_FALSE(rig->busy.set_busy(true));
  EXPECT_TRUE(rig.runtime().dialogs.is_activity_indicator_on());
  rig.host().tap({50, 50});
  EXPECT_TRUE(rig->busy.set_busy(false));
  rig.host().tap({50, 50});
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(rig.runtime().dialogs.is_activity_indicator_on());
}

// Sends actions the way a server reply brings them, and waits out the second between one action
// and the next. An empty string from alert_after_the_pause means that no box came.
class server_actions : public testing::Test {
protected:
  void receive(const std::string& actions) { rig->do_response(json(R"({"actions": [)" + actions + "]}")); }
  std::string alert_after_the_pause() {
    rig.advance(1000ms);
    return rig.next_alert();
  }

  framework_rig rig;
};

TEST_F(server_actions, show_one_by_one_a_second_apart_without_duplicates) {
  // Actions with the same name are duplicates even under different titles; without a name, two
  // that are alike count as one. So four come in and two are shown.
  receive(
      R"({"type": "msgbox", "name": "n", "title": "first"}, {"type": "msgbox", "name": "n", "title": "again"},
             {"type": "msgbox", "title": "second"}, {"type": "msgbox", "title": "second"})");
  EXPECT_EQ(rig.next_alert(), "first: ");
  rig.answer_alert();
  rig.advance(1000ms);
  // The second box waits 1000 ms between the actions and then 100 ms in the alert queue.
  rig.advance(99ms);
  EXPECT_FALSE(rig.runtime().dialogs.current_alert());
  rig.advance(1ms);
  EXPECT_TRUE(rig.runtime().dialogs.current_alert());
  rig.answer_alert();
  EXPECT_EQ(alert_after_the_pause(), "second: ");
  rig.answer_alert();
  EXPECT_EQ(alert_after_the_pause(), "");
  EXPECT_EQ(rig.events_of<alert_show_event>().front().type, "n");
}

TEST_F(server_actions, what_is_unknown_or_malformed_does_not_block_the_queue) {
  receive(R"({"type": "dance"}, 7, {"type": "msgbox", "title": ["x"]},
             {"type": "msgbox", "title": "shown", "button1_title": "OK", "button1_cmd": "reward,many"})");
  EXPECT_EQ(alert_after_the_pause(), "shown: ");
  rig.answer_alert();
  // Three are the actions before the box. The fourth is the button's command, whose amount is not
  // a number and which is run only when the box is answered.
  EXPECT_EQ(rig.errors_with("skipped"), 4U);
}

TEST_F(server_actions, an_answer_runs_the_command_of_the_button_shown) {
  const struct {
    std::vector<int> buttons;
    std::optional<int> answer;
    int paid;
  } cases[]{{{1, 2, 3}, 3, 3},
            {{1, 2, 3}, std::nullopt, 2},
            {{1, 2}, std::nullopt, 1},
            {{2, 3}, 1, 2},
            {{1, 3}, 2, 3}};
  // Buttons without a title are not shown, and an answer counts the shown ones: with 2 and 3 on
  // the box, answer 1 runs button 2 and pays 2. With no answer, three buttons run the middle one,
  // and two run the first.
  for (const auto& each : cases) {
    server_action action{.reward_var = "gem"};
    for (int number = 1; number <= 3; ++number) {
      action.buttons[number - 1].cmd = "reward," + std::to_string(number);
    }
    for (const int number : each.buttons) action.buttons[number - 1].title = "button";
    rig->counters.iap_set_var("gem", 0);
    rig->actions.run_action(action);
    rig.next_alert();
    rig.answer_alert(each.answer);
    EXPECT_EQ(rig->counters.iap_get_var("gem"), each.paid);
  }
}

TEST_F(server_actions, noshow_lasts_across_restarts) {
  const std::string box =
      R"({"type": "msgbox", "id": 12, "title": "once", "button1_title": "OK", "button1_cmd": "noshow"})";
  receive(box);
  EXPECT_EQ(rig.next_alert(), "once: ");
  rig.answer_alert();
  rig.restart();
  // The same box again: its noshow has to come from the disk, as the restart lies in between.
  receive(box);
  EXPECT_EQ(alert_after_the_pause(), "");
}

TEST_F(server_actions, rating_opens_the_store_and_then_pays_its_reward) {
  std::vector<std::string> links;
  rig->actions.link_wanted.connect(rig.life,
                                   [&](const ad_link& link) { links.push_back(link.adid + ">" + link.aid); });
  receive(R"({"type": "msgbox", "adid": 9, "button1_title": "Rate", "button1_cmd": "rate",
              "reward_count": 5, "reward_name": "gems", "reward_var": "gem"},
             {"type": "msgbox", "adid": 8, "button1_title": "Get", "button1_cmd": "installapp,555"})");
  rig.next_alert();
  rig.answer_alert();
  EXPECT_EQ(rig->data.get(category::sys, "rated"), 1);
  alert_after_the_pause();
  rig.answer_alert();
  EXPECT_THAT(links, ElementsAre("9>101", "8>555"));
  EXPECT_EQ(rig.analytics.events.back().first, "Message");

  // The reward has queued up behind the second box, so it is announced last.
  EXPECT_THAT(alert_after_the_pause(), HasSubstr("5 gems"));
  rig.answer_alert();
  EXPECT_EQ(rig->counters.iap_get_var("gem"), 5);
  EXPECT_EQ(rig.events_of<ad_event>().back().reward_count, 5);
}

TEST_F(server_actions, a_failing_callback_still_ends_its_action) {
  rig->actions.run_action(
      {.buttons = {action_button{"OK", "callback", [] { throw std::runtime_error("broken"); }}}});
  // Queued behind the failing action, this box would never come if the exception kept that action
  // from ending.
  rig->actions.run_action({.title = "next"});
  rig.next_alert();
  rig.answer_alert();
  EXPECT_EQ(rig.errors_with("broken"), 1U);
  EXPECT_EQ(alert_after_the_pause(), "next: ");
}

TEST(notifications, reminders_fall_on_local_midnights) {
  framework_rig rig;
  // Noon UTC is one second past local midnight, then one second before it.
  const std::pair<std::chrono::seconds, std::int64_t> cases[]{{12h + 1s, 1}, {12h - 1s, 86'399}};
  // One second after midnight the first reminder is 172'799 seconds away, and one second before
  // midnight 86'401. Adding the seconds of the day already gone gives 172'800 both times, which is
  // two whole days.
  for (const auto& [offset, into_the_day] : cases) {
    rig.host().clock().set_utc_offset(offset);
    rig->notifications.on_application_resume_or_start();
    std::vector<std::pair<std::int64_t, int>> planned;
    planned.reserve(rig.notifications.pending.size());
    for (const auto& [id, entry] : rig.notifications.pending) {
      planned.emplace_back(*entry.in_seconds + into_the_day, *entry.content.badge);
    }
    EXPECT_THAT(planned,
                ElementsAre(std::pair(2 * 86'400L, 1), std::pair(4 * 86'400L, 2), std::pair(8 * 86'400L, 3)));
  }
}

TEST(native_bridge, a_video_that_is_not_loaded_is_refused_with_an_alert) {
  framework_rig rig({.platform = {.device = device_profile::iphone()}});
  std::vector<bool> results;
  const auto show = [&] {
    rig->qvext.ad_rewardedvideo_show(rig.life, [&](bool rewarded) { results.push_back(rewarded); });
  };
  show();
  EXPECT_THAT(rig.next_alert(), HasSubstr("No video"));
  rig.ads.video_loaded = true;
  show();
  // Plays the plugin's report of a watched video. The refused request already had its false, so
  // each request is answered once.
  rig->qvext.ad_rewardedvideo_listener(true);
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST(native_bridge, the_simulator_reaches_neither_the_plugin_nor_the_notifications) {
  framework_rig rig({.platform = {.device = device_profile::simulator()}});
  rig.ads.takes_back_key = true;
  rig->qvext.ad_banner_show();
  rig->notifications.on_application_resume_or_start();
  EXPECT_FALSE(rig->qvext.go_back());
  // The height is answered without the plugin, and go_back refuses above although the plugin would
  // take the key.
  EXPECT_EQ(rig->qvext.ad_banner_height(), 100);
  EXPECT_THAT(rig.ads.calls, IsEmpty());
  EXPECT_THAT(rig.notifications.pending, IsEmpty());
}

}  // namespace
}  // namespace quorvane
