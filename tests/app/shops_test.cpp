// Lives and boosters, and what they cost.
#include <gtest/gtest.h>

#include "game_support/shell_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;

TEST(lives, with_none_left_play_offers_a_refill_and_then_works) {
  shell_rig rig;
  rig.spend_lives_down_to(0);
  rig.set_points(10);
  rig.open_map_at(2);
  rig.open_level(2);
  rig->tap("btn_play");
  rig->wait_for_popup(popup_name::get_lives);
  EXPECT_EQ(rig->scene_name(), scene_name::map);
  // A life takes ten minutes to come back. The few seconds spent on the way here leave anything
  // from 09:50 to 09:59.
  EXPECT_TRUE(rig->text_of("lbl_time").starts_with("09:5"));

  rig->tap("btn_buy");
  // The refill costs all 10 points and fills the lives to 5. The press on play that follows takes
  // one, which leaves 4.
  EXPECT_EQ(rig.points(), 0);
  EXPECT_EQ(rig->text_of("lbl_live"), "5");
  rig->tap("btn_play");
  rig->wait_for_scene("game.scn_game");
  EXPECT_EQ(rig.lives(), 4);
}

TEST(lives, come_back_while_the_game_is_closed) {
  shell_rig rig;
  rig->reach_level(2);
  rig.spend_lives_down_to(1);
  // At ten minutes a life, 25 minutes turn 1 life into 3 and leave 5 minutes towards the next, so
  // the label shows another 05:00.
  rig.restart(25min);
  rig.open_map_at(2);
  EXPECT_EQ(rig->text_of("lbl_live"), "3");
  EXPECT_EQ(rig->text_of("lbl_live_time"), "05:00");
  EXPECT_TRUE(rig.shows("btn_get_lives"));

  // The 5 minutes already waited count on: with these 15 they make 20, two more lives, and the
  // lives are full.
  rig.restart(15min);
  rig.open_map_at(2);
  EXPECT_EQ(rig->text_of("lbl_live_time"), "Full");
  EXPECT_FALSE(rig.shows("btn_get_lives"));
}

TEST(lives, that_are_full_cost_nothing_and_close_their_popup) {
  shell_rig rig;
  rig.set_points(10);
  rig.open_map_at(2);
  rig.game().shell.show_popup(popup_name::get_lives);
  // Nothing is missing, so the press closes the popup and the 10 points stay.
  rig->tap("btn_buy");
  rig->wait_for_no_popup();
  EXPECT_EQ(rig.points(), 10);

  rig.spend_lives_down_to(4);
  rig->tap("btn_get_lives");
  rig->wait_for_popup(popup_name::get_lives);
  // The fifth life comes back while the popup is open, and the popup must then close without a
  // press.
  rig.host().clock().jump(10min);
  rig->wait(2s);
  EXPECT_EQ(rig->top_popup(), "");
}

TEST(booster_shop, sells_three_for_the_price_and_nothing_for_less) {
  const struct {
    game::boost kind;
    const char* button;
    const char* picture;
    int price;
  } boosters[] = {{game::boost::arrow, "btn_boost_arrow", "grp_arrow", 12},
                  {game::boost::enchanter, "btn_boost_enchanter", "grp_light", 15}};

  shell_rig rig;
  rig.make_hopeless(50);
  rig->start_level(50);
  for (const auto& [kind, button, picture, price] : boosters) {
    rig.game().info.set_boost_count(kind, 0);
    // One point short: the press on buy brings the alert and, once that is dismissed, the point
    // shop.
    rig.set_points(price - 1);
    rig->wait_for_turn();
    rig->tap(button);
    rig->wait_for_popup(popup_name::buy_item);
    EXPECT_TRUE(rig.shows(picture));
    EXPECT_EQ(rig->text_of("lbl_price"), std::to_string(price));

    rig->tap("btn_buy");
    rig->wait_for_popup(quorvane::scene_alert::name);
    rig->back();
    rig->wait_for_popup(quorvane::mod_point::shop_name);
    rig->back();
    rig->wait(1s);
    EXPECT_EQ(rig.game().info.get_boost_count(kind), 0);

    rig.set_points(price);
    // The popup for the booster stayed open beneath the alert and the shop, so it can be used
    // again without opening it anew.
    rig->tap("btn_buy");
    EXPECT_EQ(rig->text_of("lbl_gold"), "0");
    // Must be closed before the next round, which starts by waiting for the player's turn in the
    // same level.
    rig->wait_for_no_popup();
    EXPECT_EQ(rig.game().info.get_boost_count(kind), 3);
  }
}

TEST(booster_shop, calls_back_only_after_a_purchase) {
  shell_rig rig;
  rig.open_map_at(2);
  int calls = 0;
  for (const bool buy : {false, true}) {
    // The callback refers to the local counter, so the popup has to be gone before the test ends;
    // the wait below sees to that.
    rig.game().shell.show_popup(popup_name::buy_item, buy_item_params{.callback = [&] { ++calls; }});
    rig->wait_for_popup(popup_name::buy_item);
    buy ? rig->tap("btn_buy") : rig->back();
    rig->wait_for_no_popup();
    // The counter isn't reset between rounds: backing out leaves it at 0, and the purchase then
    // makes it 1.
    EXPECT_EQ(calls, buy ? 1 : 0);
  }
}

}  // namespace
