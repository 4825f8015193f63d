// Every ad surface in the running game: it appears, answers its touches, and goes away.
#include "app/ads/ad_game.hpp"
#include "quorvane/ui/labels/ui_label.hpp"
#include "support/ad_samples.hpp"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

TEST_F(ad_game, the_banner_spans_the_screen_until_a_popup_covers_its_scene) {
  start(R"({"ab_home": 1})");
  facade.ad_set_banner(scene(), true, "home");
  facade.ad_update_banner(scene());
  settle();
  const platform::rect box = rig->find("ad_banner")->content_bounds();
  // The banner is as wide as the stage and its lower edge lies on the stage's lower edge. This
  // also shows that y grows downwards.
  EXPECT_EQ(box.width, rig.stage().content_size().width);
  EXPECT_EQ(box.bottom(), rig.stage().content_size().height);
  rig->tap("ad_banner");
  expect_click("BannerClick", 11, "home");

  rig->tap("btn_get_gold");
  rig->wait_for_popup(quorvane::mod_point::shop_name);
  // The banner goes while the shop popup covers its scene and must return, without being asked for
  // again, once the popup has closed.
  EXPECT_FALSE(rig->find("ad_banner"));
  rig->back();
  rig->wait_for_no_popup();
  EXPECT_TRUE(rig->find("ad_banner"));
}

TEST_F(ad_game, the_interstitial_follows_a_pause_and_then_its_timer) {
  start(R"({"as_pause": 1, "as_timer": 20})");
  rig->start_level(29);
  rig->wait_for_turn();
  rig->tap("btn_pause");
  rig->wait_until("the interstitial", [&] { return facade.get_screen_show(); });
  settle();
  rig->tap("ad_screen/ad_screen_btn_close");
  settle();
  EXPECT_FALSE(rig->find("ad_screen"));
  EXPECT_EQ(rig->top_popup(), popup_name::paused);
  // Closing the interstitial must not count as a click, so no link has been opened. The paused
  // popup beneath it is still on top.
  EXPECT_THAT(rig.links.opened, IsEmpty());

  // The wait matches the as_timer of 20. The tag "as_timer" in the check below shows that the
  // timer brought this second interstitial, and not the pause.
  rig->wait(20s);
  rig->tap(rig.stage().content_size().center());
  expect_click("ScreenClick", 21, "as_timer");
  settle();
  EXPECT_FALSE(rig->find("ad_screen"));
  EXPECT_EQ(rig->top_popup(), popup_name::paused);
}

TEST_F(ad_game, a_win_asks_for_the_interstitial_and_next_runs_the_offer_chain) {
  start(R"({"as_levelend": 2, "ar_levelend": 1})");
  rig->start_level(29);
  rig->wait_for_turn();
  rig.game().shell.level_clear({.stars = 1, .score = 100});
  rig->wait_for_popup(popup_name::level_clear);
  settle();
  EXPECT_EQ(facade.get_sys_value("as_levelend_times"), 2);

  // The points are read before the chain starts, so the rise of 30 at the end belongs to the
  // rating alone.
  const int points = facade.get_point();
  rig->tap("btn_next");
  wait_for_box("Rate us for rewards");
  settle();
  rig->tap("alert_button_2");
  expect_click("Rate", 51, "levelend");
  wait_for_box("Your reward");
  rig->tap("alert_button_1");
  EXPECT_EQ(facade.get_point(), points + 30);
  EXPECT_EQ(facade.get_sys_value("rated"), 1);
}

TEST_F(ad_game, a_message_greets_the_returning_player) {
  start(R"({"ams_appresume": 1, "resume_interval": 10})");
  rig.host().suspend();
  // The 15 seconds away outlast the resume_interval of 10, so the message is due on return.
  rig->wait(15s);
  rig.host().resume();
  wait_for_box("A new trail");
  rig->tap("alert_button_2");
  // This check has to come before expect_click, which empties the list of opened links.
  EXPECT_THAT(rig.links.opened, ElementsAre(testing::EndsWith("&ta=202&am=msg")));
  expect_click("Message", 61, "appresume");
  EXPECT_FALSE(rig.runtime().dialogs.current_alert());
}

TEST_F(ad_game, the_rate_button_rewards_a_rating_and_then_offers_the_tasks) {
  start(R"({"ar_rate_button": 3})");
  rig.game().shell.show_popup(popup_name::rate);
  rig->wait_for_popup(popup_name::rate);
  EXPECT_EQ(rig->text_of("lbl_ratetitle"), "Rate: +30 points");
  rig->tap("btn_rate");
  // A second tap on the same button follows at once. The single rate_click below shows that it
  // does not count again.
  rig.host().tap(*rig->find("btn_rate"));
  wait_for_box("Your reward");
  // Counted before expect_click, which clears the recorded events.
  EXPECT_THAT(support::recorded(rig, "rate_click"), testing::SizeIs(1));
  expect_click("Rate", 51, "rate_button");
  rig->tap("alert_button_1");
  rig->wait_for_no_popup();

  // The same button is pressed again after the rating has been rewarded. It now leads to the task
  // list, and the list no longer offers a rating.
  rig.game().shell.show_popup(popup_name::rate);
  rig->wait_for_popup(popup_name::rate);
  rig->tap("btn_rate");
  rig->wait_for_popup(quorvane::mod_ad_task::list_popup);
  EXPECT_FALSE(rig->find("ad_task_btn_rate"));
}

TEST_F(ad_game, the_shop_offers_a_task_and_then_the_list_and_a_watched_video_pays) {
  start(R"({"at_pointfree": 3})");
  rig.ads.video_loaded = true;
  const int points = facade.get_point();
  const auto play_video = [&](bool fails) {
    rig->wait_until("the video", [&] { return !rig.ads.calls.empty(); });
    // The exchange takes the calls and leaves the list empty, so the next round waits for a new
    // call and not for this one.
    EXPECT_THAT(std::exchange(rig.ads.calls, {}), ElementsAre("rewardedvideo_show"));
    rig.ads.report({"rewardedvideo_show", false, "vungle"});
    // The flag on the hide report decides the outcome: true stands for a failed video, and no
    // reward box may follow it.
    rig.ads.report({"rewardedvideo_hide", fails, "vungle"});
    settle();
  };
  const auto ask_for_free_points = [&] {
    rig->tap("btn_free");
    wait_for_box("Watch a video for rewards");
  };

  rig->tap("btn_get_gold");
  rig->wait_for_popup(quorvane::mod_point::shop_name);
  ask_for_free_points();
  rig->tap("alert_button_2");
  play_video(true);
  EXPECT_FALSE(rig.runtime().dialogs.current_alert());

  // The second round takes the other button of the box, which leads to the task list, and starts
  // the video from there.
  ask_for_free_points();
  rig->tap("alert_button_1");
  settle();
  rig->tap("ad_task_btn_play");
  play_video(false);
  rig->tap("alert_button_1");
  rig->wait_for_no_popup();
  // The points were read before both rounds. A rise of exactly 20 shows that the failed video paid
  // nothing and the watched one paid once, although both rounds recorded a task_click.
  EXPECT_EQ(facade.get_point(), points + 20);
  EXPECT_THAT(support::recorded(rig, "task_click"), testing::SizeIs(2));
  EXPECT_THAT(
      support::recorded(rig, "ShowTask"),
      Contains(IsSupersetOf({Pair("scene_name", "quorvane.scene_point"), Pair("ad_tag", "pointfree")})));
}

TEST_F(ad_game, an_install_task_asks_first_and_leaves_the_game_playable) {
  start(R"({"at_pointclose": 2})");
  rig->tap("btn_get_gold");
  rig->wait_for_popup(quorvane::mod_point::shop_name);
  rig->tap("btn_close");
  settle();
  // The tap lands 250 to the left of the button's centre at the same height, so the task is
  // reached without aiming at its button.
  rig->tap(rig->find("ad_task_btn_free")->content_bounds().center() - platform::point{250, 0});
  wait_for_box("Install Marmot Meadows");
  rig->tap("alert_button_1");
  expect_click("ClickTask", 42, "pointclose");
  rig->wait_for_no_popup();

  // Opening the shop once more shows that the map still answers taps after the install link was
  // followed.
  rig->wait(2s);
  rig->tap("btn_get_gold");
  rig->wait_for_popup(quorvane::mod_point::shop_name);
}

TEST_F(ad_game, the_maps_corner_button_opens_the_more_apps_list) {
  start(R"({"amc_map": 1})");
  rig->tap("lay_morecorner/ad_corner_btn_corner");
  // The list is asked for a second time while the first request is still under way. Only one
  // ShowMoreApps may be recorded, with the corner button's name "amc" and not "again".
  facade.ad_more_show(nullptr, "again", "");
  settle();
  EXPECT_THAT(support::recorded(rig, "ShowMoreApps"),
              ElementsAre(IsSupersetOf({Pair("scene_name", "map.scn_map"), Pair("button_name", "amc"),
                                        Pair("more_type", "quorvane")})));
  EXPECT_FALSE(rig.runtime().dialogs.is_activity_indicator_on());

  // The last row's button, and then the row of the installed app, which has none.
  rig->tap("ad_more_btn_item");
  expect_click("ClickMoreApps", 34, "map");
  // Subtracting 260 from y aims above the last row's button, at the row of ad 32.
  rig->tap(rig->find("ad_more_btn_item")->content_bounds().center() - platform::point{0, 260});
  expect_click("ClickMoreApps", 32, "map");

  rig->tap("ad_more_btn_close");
  // The list still counts as shown right after the tap on its close button, and stops doing so
  // only once everything has settled.
  EXPECT_TRUE(facade.ad_is_moreapps_showout());
  settle();
  EXPECT_FALSE(facade.ad_is_moreapps_showout());
  EXPECT_FALSE(rig.framework().busy.is_busy());

  // The new catalogue replaces the list of apps with an empty entry and one whose method is "mcb".
  // The corner button then makes the ad network show its own list, so the game's list must stay
  // closed.
  rig.framework().ads.set_ads_data(quorvane::json_value::parse(R"({"more": [{}, {"ad_method": "mcb"}]})"));
  rig->tap("ad_corner_btn_corner");
  EXPECT_THAT(rig.ads.calls, ElementsAre("moreapps_show"));
  EXPECT_FALSE(facade.ad_is_moreapps_showout());
}

TEST_F(ad_game, the_promoted_app_bar_turns_and_leads_to_its_apps) {
  start(R"({"ax_home": 1, "ax_max_num": 3})");
  facade.ad_set_xbar(scene(), true, "home");
  // The map was entered before the bar was set up, so the enter event is sent by hand.
  scene().before_event.emit({platform::scene_phase::enter});
  // Not settle, because its wait of 1500 ms would let the tiles move before the first position is
  // checked.
  rig.host().finish_requests();
  const auto tile_x = [&](const char* id) { return rig->find(id)->x; };
  const auto run_frames = [&](int count) { rig->wait(count * platform::headless::frame_time); };
  // With ax_max_num at 3, the bar must not hold a tile 74.
  EXPECT_FALSE(rig->find("ad_xbar_74"));

  // Time is counted in frames so that positions can be compared exactly. Tile 71 still stands at 0
  // after 30 frames and has moved 40 to the left after 10 more, which is 4 a frame. After 100
  // frames in all, tile 72 stands at 0 and tile 71 has been put back on the right at 480.
  run_frames(30);
  EXPECT_EQ(tile_x("ad_xbar_71"), 0);
  run_frames(10);
  EXPECT_EQ(tile_x("ad_xbar_71"), -40);
  run_frames(60);
  EXPECT_EQ(tile_x("ad_xbar_72"), 0);
  EXPECT_EQ(tile_x("ad_xbar_71"), 480);
  rig.host().tap(*rig->find("ad_xbar_72"));
  expect_click("XbarClick", 72, "home");

  // The waiting tile lies under this button.
  rig.host().tap(*rig->find("ad_xbar_btn_more"));
  EXPECT_TRUE(facade.ad_is_moreapps_showout());
  // The button must take the tap alone. Had the tile beneath received it as well, a link would
  // have been opened.
  EXPECT_THAT(rig.links.opened, IsEmpty());
  scene().before_event.emit({platform::scene_phase::exit});
  EXPECT_FALSE(rig->find("ad_xbar"));
}

TEST_F(ad_game, an_embedded_tile_fills_its_slot_once) {
  start(R"({"ae_home": 1})");
  auto& slot = scene().view().add();
  slot.set_position({30, 300});
  auto& title = quorvane::ui_label::newLabel(slot, {});
  // The label needs its id before the tile is embedded, since the check below expects it to
  // receive the app's name.
  title.object().id = "lbl_embedtitle";

  EXPECT_FALSE(facade.is_show_embed("elsewhere"));
  EXPECT_TRUE(facade.is_show_embed("home"));
  // The three answers differ: true when the tile is placed, no value when the same number is asked
  // for again, and false for number 2.
  EXPECT_EQ(facade.ad_set_embed(scene(), "home", slot, 1, {.at = {40, 10}, .have_frame = true}), true);
  EXPECT_EQ(facade.ad_set_embed(scene(), "home", slot, 1), std::nullopt);
  EXPECT_EQ(facade.ad_set_embed(scene(), "home", slot, 2), false);
  settle();
  EXPECT_EQ(title.getText(), "Marmot Meadows");
  // The tile's place counts from its slot: 30 + 40 = 70 across and 300 + 10 = 310 down.
  EXPECT_EQ(rig->find("ad_embed_81")->content_bounds(), (platform::rect{70, 310, 96, 96}));
  rig->tap("ad_embed_81");
  settle();
  expect_click("EmbedClick", 81, "home");

  rig->start_level(29);
  rig->wait_for_turn();
  // Starting a level leaves the map, and the tile goes with it.
  EXPECT_FALSE(rig->find("ad_embed_81"));
}

/// The boxes of the completion screen's texts, by key; an empty one for a text that is not there.
std::vector<platform::rect> completion_boxes(support::game_rig& rig) {
  std::vector<platform::rect> boxes;
  for (const char* key : {"lbl_complete_title", "lbl_complete_desc1", "lbl_complete_desc2"}) {
    const auto text = rig->find(key);
    // The empty box keeps the result at three entries in a fixed order, so a missing text can be
    // compared by position.
    boxes.push_back(text ? text->content_bounds() : platform::rect{});
  }
  return boxes;
}

TEST_F(ad_game, the_completion_screen_and_the_congratulations_promote_other_apps) {
  start("{}");
  int closed = 0;
  // The callback is tied to the life of the current scene and counts through a reference to the
  // local above.
  const quorvane::ad_callback count_close{scene().life(), [&] { ++closed; }};
  facade.complete_show({}, count_close);
  settle();
  EXPECT_THAT(completion_boxes(rig),
              ElementsAre(platform::rect{45, 50, 550, 100}, platform::rect{45, 125, 550, 50},
                          platform::rect{45, 175, 550, 200}));
  // Checked before expect_click, which clears the recorded events.
  EXPECT_THAT(support::recorded(rig, "AllLevelComplete"), testing::SizeIs(1));
  rig->tap("scn_complete_btn_ad");
  expect_click("CompleteClick", 92, "complete");
  rig->back();
  rig->wait_for_no_popup();
  facade.complete_show({}, count_close);
  rig->tap("scn_complete_btn_close");
  rig->wait_for_no_popup();
  // The screen was opened twice with this callback, left once by the back key and once by its
  // close button, and the callback has run once in total.
  EXPECT_EQ(closed, 1);

  rig.game().shell.show_popup(popup_name::congratulations);
  settle();
  // A long app name is cut to its first 20 characters, followed by three dots.
  EXPECT_EQ(rig->text_of("app2/appname"), "The Long Winding Roa...");
  rig->tap("app1");
  settle();
  expect_click("CompleteClick", 91, "complete");
}

TEST_F(ad_game, the_completion_screen_without_apps_to_promote_only_congratulates) {
  // An empty value takes the place of the "complete" list, while the rest of the catalogue stays.
  start("{}", full_catalogue().with("complete", {}));
  facade.complete_show();
  settle();
  // The title ends at 468 + 100 = 568, where the first description begins. The second description
  // is missing, so its box is the empty one.
  EXPECT_THAT(completion_boxes(rig), ElementsAre(platform::rect{45, 468, 550, 100},
                                                 platform::rect{45, 568, 550, 50}, platform::rect{}));
}

}  // namespace
}  // namespace app
