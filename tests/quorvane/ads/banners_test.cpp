/*
 * Checks when banners and interstitials appear, pause and come back, and what the network's
 * reports turn into. A test hands the rig a catalogue with receive(), asks for an ad or opens
 * scenes and popups, and moves the clock on where the outcome depends on time. Results are read
 * from rig.ads.calls, which lists the calls to the native ads in order, from the nodes on the
 * stage and from the recorded events.
 */
#include "quorvane/ads/ads_rig.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;

// With this catalogue the interstitial is a picture on the stage, found as ad_screen, while the
// banner still goes to the native ads.
constexpr auto own_screen = R"({
  "screen": [{"adid": 1, "aid": 7, "ad_method": "sap", "priority": 1, "img": "s.png", "width": 320,
              "height": 50, "interval_hour": "2"}],
  "banner": [{"ad_method": "bam", "priority": 1}]})";
constexpr auto network_ads = R"({"screen": [{"ad_method": "sam", "priority": 1}],
                                 "banner": [{"ad_method": "bam", "priority": 1}]})";

struct scene_with_banner : platform::scene {
  using scene::scene;
  void on_create(const platform::scene_event&) override {
    mod_ads::ad_set_banner(*this, true, "home", {.pos = banner_position::top});
  }
};

TEST(banner, comes_back_when_the_last_pause_ends) {
  ads_rig rig;
  rig.receive(network_ads, R"({"ab_default": 1})");
  rig->ads.ad_banner_show("home");
  rig->ads.ad_banner_show("home");
  rig->ads.ad_banner_pause();
  rig->ads.ad_banner_pause();
  rig->ads.ad_banner_resume();
  // Neither the second show nor the second pause adds a call. Pauses are counted, so one resume
  // after two leaves the banner hidden, while get_banner_show() still says that it is wanted.
  EXPECT_THAT(rig.ads.calls, ElementsAre("banner_show 1", "banner_hide"));
  EXPECT_TRUE(rig->ads.get_banner_show());
  EXPECT_EQ(rig.events_of<ad_event>().size(), 1U);

  rig->ads.ad_banner_resume();
  EXPECT_EQ(rig.ads.calls.back(), "banner_show 1");
  EXPECT_EQ(rig.sys("ab_default_times"), 3);
}

TEST(scene_hooks, keep_a_scenes_banner_away_from_popups_and_other_scenes) {
  ads_rig rig;
  rig.receive(network_ads, R"({"ab_home": 1})");
  auto& scenes = rig.runtime().scenes;
  scenes.register_scene(
      "a.home", [](auto& layer) -> auto& { return layer.template add<scene_with_banner>(); });
  scenes.register_scene(
      "other", [](auto& layer) -> auto& { return layer.template add<platform::scene>(); });
  rig->popups.register_popup<dlgScene>("one");
  rig->popups.register_popup<dlgScene>("two");
  const auto calls_after = [&](const std::function<void()>& step) {
    step();
    rig.advance(200ms);
    // Taking the list out empties it, so a step is judged by its own calls alone.
    return std::exchange(rig.ads.calls, {});
  };

  EXPECT_THAT(calls_after([&] { scenes.goto_scene("a.home"); }), ElementsAre("banner_show 0"));
  EXPECT_THAT(calls_after([&] { rig->popups.show("unknown"); }), ElementsAre());
  EXPECT_THAT(calls_after([&] { rig->popups.show("one"); }), ElementsAre("banner_hide"));
  // The first overlay hides the banner and the end of the last brings it back, so opening a second
  // and closing one of the two make no call.
  EXPECT_THAT(calls_after([&] { rig->popups.show("two"); }), ElementsAre());
  EXPECT_THAT(calls_after([&] { rig->popups.hide("one"); }), ElementsAre());
  EXPECT_THAT(calls_after([&] { rig->popups.hide("two"); }), ElementsAre("banner_show 0"));

  // Hidden twice, a popup ends its overlay twice; the next two popups must still keep the banner away.
  EXPECT_THAT(calls_after([&] { rig->popups.show("one"); }), ElementsAre("banner_hide"));
  EXPECT_THAT(calls_after([&] {
                rig->popups.hide("one");
                rig->popups.hide("one");
              }),
              ElementsAre("banner_show 0"));
  EXPECT_THAT(calls_after([&] {
                rig->popups.show("one");
                rig->popups.show("two");
              }),
              ElementsAre("banner_hide"));
  // Had the earlier extra hide been counted, two openings would leave 1 rather than 2, and this
  // close would bring the banner back over an open popup.
  EXPECT_THAT(calls_after([&] { rig->popups.hide("two"); }), ElementsAre());
  EXPECT_THAT(calls_after([&] { rig->popups.hide("one"); }), ElementsAre("banner_show 0"));

  // The second end of one is not two's.
  EXPECT_THAT(calls_after([&] {
                rig->popups.show("one");
                rig->popups.show("two");
                rig->popups.hide("one");
                rig->popups.hide("one");
              }),
              ElementsAre("banner_hide"));
  EXPECT_THAT(calls_after([&] { rig->popups.hide("two"); }), ElementsAre("banner_show 0"));

  // The tutorial's overlay has no name, and covers as a popup does.
  const auto tell_as_the_tutorial = [&](platform::scene_phase phase) {
    return calls_after([&] { scenes.current()->send({.phase = phase}); });
  };
  EXPECT_THAT(calls_after([&] { rig->popups.show("one"); }), ElementsAre("banner_hide"));
  EXPECT_THAT(tell_as_the_tutorial(platform::scene_phase::overlay_began), ElementsAre());
  // The nameless overlay is still up, so closing the popup does not bring the banner back yet.
  EXPECT_THAT(calls_after([&] { rig->popups.hide("one"); }), ElementsAre());
  EXPECT_THAT(tell_as_the_tutorial(platform::scene_phase::overlay_ended), ElementsAre("banner_show 0"));
  EXPECT_THAT(calls_after([&] { scenes.goto_scene("other"); }), ElementsAre("banner_hide"));

  const auto entries = support::recorded(rig, "screen_enter");
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[1].at("curr_scene"), "other");
  EXPECT_EQ(entries[1].at("prev_scene"), "home");
}

TEST(interstitial, keeps_an_app_within_its_hour_limit) {
  ads_rig rig;
  rig.receive(own_screen, R"({"as_default": 1})");
  const auto shows_after = [&](std::chrono::seconds time) {
    rig.host().clock().jump(time);
    rig->ads.ad_screen_show("here");
    rig.advance(600ms);
    const bool shows = rig->ads.get_screen_show();
    if (shows) rig.host().tap(*rig.root().find("ad_screen_btn_close"));
    rig.advance(500ms);
    return shows;
  };
  EXPECT_TRUE(shows_after(0s));
  // The ad's interval_hour of 2 makes 120 minutes: 119 after the first show are too few, and one
  // more minute is enough.
  EXPECT_FALSE(shows_after(119min));
  EXPECT_TRUE(shows_after(1min));
  // Two shows have taken place, yet the number is 1, since the count starts anew once the interval
  // is over.
  EXPECT_EQ(rig.sys("screen_showed")["7"]["num"], 1);
}

TEST(interstitial, whose_picture_is_late_closes_unseen_and_is_ready_the_next_time) {
  ads_rig rig;
  rig.receive(own_screen, R"({"as_default": 1, "ab_default": 1, "as_timer": 30})");
  rig->ads.ad_banner_show("here");
  rig->ads.ad_screen_show("here");
  // The half second passes before the network is next heard.
  rig.host().clock().advance(500ms);
  rig.runtime().timers.fire_due();
  rig.advance(29s);
  EXPECT_FALSE(rig.shows("ad_screen"));
  // An ad that closed unseen leaves no time of a last ad, and the banner was not hidden for it.
  EXPECT_FALSE(rig.sys("last_ad_as_time").has_value());
  EXPECT_THAT(rig.ads.calls, ElementsAre("banner_show 1"));

  rig.advance(2s);
  // By now 31.5 seconds have passed, more than the 30 of as_timer. The picture came in meanwhile,
  // so the one request is enough.
  EXPECT_TRUE(rig.shows("ad_screen_btn_close"));
  EXPECT_THAT(rig.ads.calls, ElementsAre("banner_show 1", "banner_hide"));
  EXPECT_EQ(rig.picture_requests(), 1U);
}

TEST(timed_interstitial, waits_under_a_popup_without_ads_and_ends_with_a_hide) {
  ads_rig rig;
  rig.receive(network_ads, R"({"as_timer": 10})");
  rig->popups.register_popup<dlgScene>("quiet");
  rig.ads.report({"interstitial_hide"});
  rig.advance(6s);
  rig->popups.show("quiet", {.is_noads = true});
  rig.ads.report({"interstitial_hide"});
  rig.advance(20s);
  rig->popups.hide("quiet");
  // The countdown of 10 seconds stands still under the popup: 6 pass before it, the 20 beneath it
  // do not count, and 4 remain. So nothing has come at 9.9, and the ad is there by 10.1. The
  // second hide report does not start the count anew, or 10 would remain.
  rig.advance(3900ms);
  EXPECT_THAT(rig.ads.calls, ElementsAre());
  rig.advance(200ms);
  EXPECT_THAT(rig.ads.calls, ElementsAre("interstitial_show"));

  rig.ads.report({"interstitial_hide"});
  rig->ads.ad_screen_hide();
  // Hiding the ad ends the timer, so even twice the interval brings no further show.
  rig.advance(20s);
  EXPECT_THAT(rig.ads.calls, ElementsAre("interstitial_show", "interstitial_hide"));

  // A click takes the player out of the app, and the network may never report the hide.
  rig.ads.report({"interstitial_clicked"});
  rig.leave_for(5s);
  rig.advance(11s);
  EXPECT_EQ(rig.ads.calls.back(), "interstitial_show");
}

TEST(native_ad_events, become_records_and_framework_events_unless_they_are_errors) {
  using kind = ad_event::kind;
  // An empty record means that nothing is logged, and an empty announced that no framework event
  // follows.
  struct event_case {
    const char* type;
    const char* record;
    std::optional<kind> announced;
  };
  const event_case cases[] = {
      {"interstitial_show", "ad_view_s_am", kind::screen_show},
      {"interstitial_hide", "", kind::screen_hide},
      {"interstitial_clicked", "ad_click_s_am", {}},
      {"banner_show", "ad_view_b_am", kind::banner_show},
      {"banner_hide", "", kind::banner_hide},
      {"banner_clicked", "ad_click_b_am", {}},
      {"rewardedvideo_show", "ad_view", {}},
      {"rewardedvideo_hide", "ad_click", {}},
      {"moreapps_show", "more_show", kind::moreapps_show},
      {"moreapps_hide", "", kind::moreapps_hide},
      {"moreapps_clicked", "more_click", {}},
      {"adjust_name", "adjust", {}},
      {"banner", "", {}},
      {"", "", {}},
  };
  ads_rig rig;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.type);
    rig.events.clear();
    rig.analytics.events.clear();
    // The error report comes first and must leave no trace; otherwise the joined records would
    // hold the name twice, as in "ad_viewad_view".
    for (const bool is_error : {true, false}) rig.ads.report({each.type, is_error, "admob"});

    std::string records;
    for (const auto& [name, fields] : rig.analytics.events) records += name;
    EXPECT_EQ(records, each.record);
    const auto announced = rig.events_of<ad_event>();
    EXPECT_EQ(announced.size() == 1 ? std::optional(announced[0].type) : std::nullopt, each.announced);
  }

  // The measure of 0 comes second, and the event must still carry 120.
  for (const float measured : {120.F, 0.F}) {
    rig.ads.banner_height = measured;
    rig.ads.report({"banner_show"});
    EXPECT_EQ(rig.events_of<ad_event>().back().height, 120);
  }
}

}  // namespace
}  // namespace quorvane
