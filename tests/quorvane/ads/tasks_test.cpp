/*
 * Checks tasks that pay a reward: how they are offered, which stay in the list, and when they pay.
 * Helpers send one task as JSON, show it at the pointfree place and accept its box; the tests then
 * play the part of the ad network or the system and count the gems. Time is advanced by hand, so a
 * time limit can be checked just before and just after it.
 */
#include <fmt/core.h>

#include "quorvane/ads/ads_rig.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

void offer_one(ads_rig& rig, std::string_view method, int mode) {
  rig.receive(fmt::format(R"({{"task": [{{"adid": 1, "aid": 7, "ad_method": "{}", "reward_name": "gems",
                                          "reward_var": "gem", "reward_count": 5}}]}})",
                          method),
              fmt::format(R"({{"at_pointfree": {}}})", mode));
  rig.facade().ad_task_show(nullptr, "", "pointfree");
}

void accept_box(ads_rig& rig, std::string_view method) {
  offer_one(rig, method, 1);
  // Called for its effect: the box has to be up before it can be answered.
  rig.box_title();
  rig.answer_alert(2);
}

/// Answers every box that comes, and returns the gems that the player then has.
int collect_gems(ads_rig& rig) {
  while (!rig.box_title().empty()) rig.answer_alert(1);
  return rig->counters.iap_get_var("gem").value_or(0);
}

TEST(reward_tasks, are_offered_as_their_mode_says) {
  // Indexed by mode: 3 opens the list once the box is declined, while 0 and 4 show nothing.
  // ShowTask is recorded once even then.
  const char* const offers[] = {"", "box", "list", "box list", ""};
  for (int mode = 0; const char* expected : offers) {
    ads_rig rig;
    offer_one(rig, "tvg", mode++);
    std::string seen;
    if (!rig.box_title().empty()) {
      seen = "box ";
      rig.answer_alert(1);
    }
    if (rig->ads.is_task_list_showed()) seen += "list";
    EXPECT_EQ(trim(seen), expected);
    EXPECT_EQ(support::recorded(rig, "ShowTask").size(), 1U);
  }
}

TEST(reward_tasks, keep_to_the_cap_on_installs_and_the_gap_between_videos) {
  // Thirty seconds have gone by since the last video. A cap of 2 drops c, and a 30-second gap is
  // just over. A 60-second gap removes v in the second case but not in the first, which sets no
  // cap. The unknown method goes in each case.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"at_vungle_interval": 60})", "abvc"},
      {R"({"at_tap_max_num": 1, "at_vungle_interval": 60})", "a"},
      {R"({"at_tap_max_num": "2", "at_vungle_interval": 30})", "abv"},
      {R"({"at_tap_max_num": 0})", "v"},
  };
  ads_rig rig;
  rig.ads.report({"rewardedvideo_hide"});
  rig.host().clock().jump(30s);
  // Built from the rig's own parts, so the tasks see what the rig receives and what its network
  // reported.
  const ad_context context{rig->core,    rig->qvext,     rig->actions,  rig->popups,
                           rig->tracker, rig->event_log, rig->ad_utils, rig->ad_cache};
  mod_ad_banner banner(context);
  const mod_ad_task tasks(context, banner);
  for (const auto& [params, left] : cases) {
    rig.receive(R"({"task": [{"adid": "a", "ad_method": "tap"}, {"adid": "b", "ad_method": "tap"},
      {"adid": "v", "ad_method": "tvg"}, {"adid": "?", "ad_method": "new"}, {"adid": "c", "ad_method": "tap"}]})",
                params);
    EXPECT_EQ(adids(tasks.get_task_data()), left) << params;
  }
}

TEST(reward_tasks, a_video_pays_once_and_only_when_it_was_watched) {
  using event = platform::ad_network_event;
  const event started{"rewardedvideo_show"};
  const event watched{"rewardedvideo_hide"};
  struct video_case {
    bool loaded;
    std::vector<event> reports;
    const char* box;
    int gems;
  };
  // A repeated hide adds nothing to the first payment. An end with an error uses up the video: the
  // good report after it pays no gems. A hide for a video that never started pays nothing either.
  const video_case cases[] = {
      {true, {started, watched, watched}, "Your reward", 5},
      {true, {started, {"rewardedvideo_hide", true}, watched}, "", 0},
      {true, {{"rewardedvideo_show", true}}, "No video", 0},
      {false, {watched}, "No video", 0},
  };
  for (const auto& each : cases) {
    ads_rig rig;
    rig->audio.playMusic("map_theme");
    rig.ads.video_loaded = each.loaded;
    accept_box(rig, "tvg");
    rig.advance(20s);
    // The mask waits for the network's report rather than a short timer: it is still up after 20
    // seconds.
    EXPECT_EQ(rig.shows("ad_touch_mask"), each.loaded);

    for (const auto& report : each.reports) {
      rig.ads.report(report);
      EXPECT_EQ(rig.audio.is_paused(platform::audio_device::music_channel),
                report.type == started.type && !report.isError);
    }
    EXPECT_EQ(rig.box_title(), each.box);
    EXPECT_FALSE(rig.shows("ad_touch_mask"));
    EXPECT_EQ(collect_gems(rig), each.gems);
  }
}

TEST(reward_tasks, the_simulator_pays_for_a_video_without_one) {
  ads_rig rig(platform::device_profile::simulator());
  accept_box(rig, "tvg");
  EXPECT_EQ(collect_gems(rig), 5);
  EXPECT_FALSE(rig.shows("ad_touch_mask"));
}

TEST(touch_mask, goes_a_second_after_the_return_or_when_the_app_never_left) {
  for (const char* method : {"trw", "tfb"}) {
    ads_rig rig;
    accept_box(rig, method);
    // With no suspend, the mask goes about two seconds after the box is accepted.
    rig.advance(1900ms);
    EXPECT_TRUE(rig.shows("ad_touch_mask"));
    rig.advance(200ms);
    EXPECT_FALSE(rig.shows("ad_touch_mask"));
  }

  ads_rig rig;
  accept_box(rig, "trw");
  rig.advance(600ms);
  // The link names the running app, 101, and not the 7 that the task carries.
  EXPECT_THAT(rig.links.opened, testing::ElementsAre(testing::EndsWith("&ta=101&am=trw")));
  rig.host().suspend();
  rig.advance(30s);
  rig.host().resume();
  rig.advance(900ms);
  EXPECT_TRUE(rig.shows("ad_touch_mask"));
  rig.advance(200ms);
  EXPECT_FALSE(rig.shows("ad_touch_mask"));
  EXPECT_EQ(collect_gems(rig), 5);
  EXPECT_FALSE(rig->ads.has_tasks());
}

TEST(task_list, calls_back_after_its_close_button_but_not_after_the_back_key) {
  ads_rig rig;
  rig.receive(R"({"task": []})");
  int closed = 0;
  // The back key comes first because the count carries over: it must leave 0, and the button then
  // makes it 1.
  for (const bool by_button : {false, true}) {
    rig.facade().ad_task_show(nullptr, "", "anywhere",
                              {.close_list_callback = {rig.life, [&] { ++closed; }}});
    rig.advance(600ms);
    if (by_button) {
      rig.host().tap(*rig.root().find("ad_task_btn_close"));
    } else {
      rig.host().press(platform::key::back);
    }
    rig.advance(600ms);
    EXPECT_EQ(rig->popups.popupCount(), 0U);
    EXPECT_EQ(closed, by_button ? 1 : 0);
  }
}

}  // namespace
}  // namespace quorvane
