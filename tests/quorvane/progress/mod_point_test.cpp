/*
 * Tests the point balance, the shop popup and the badge that leads to it. Spending reports to its
 * caller and then to everyone; when the balance is too low, an alert or the shop itself follows.
 * Popups take time to come and go, so the helpers advance the clock after opening or tapping. The
 * fixture's destructor also fails any test that has logged an error.
 */
#include "quorvane/progress/mod_point.hpp"

#include <gmock/gmock.h>

#include "platform/display/text.hpp"
#include "support/framework_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace quorvane;
using testing::ElementsAre;
using testing::IsEmpty;

class points : public testing::Test {
protected:
  points() : rig({.platform = {.resources = support::resource_dir("gloamfinch")}}) {}
  ~points() override { EXPECT_THAT(rig.error_lines, IsEmpty()); }

  mod_point& wallet() { return rig->points; }
  dlgScene* shop() { return rig->popups.getScene(mod_point::shop_name); }
  void open_shop() {
    wallet().show();
    rig.advance(1100ms);
  }
  void tap(const char* id) {
    rig.host().tap(*rig.root().find(id));
    rig.advance(1100ms);
  }

  support::framework_rig rig;
};

TEST_F(points, a_spend_takes_all_or_nothing_and_tells_its_caller_before_everyone_else) {
  const struct { int balance, price, left; } cases[] = {{10, 10, 0}, {0, 0, 0}, {9, 10, 9}};
  for (const auto& [balance, price, left] : cases) {
    rig->counters.iap_set_var("point", balance);
    rig.events.clear();
    std::optional<bool> told;
    const auto hear = [&](const point_event& result) {
      told = result.is_succeed;
      // No event may have been sent yet when the caller is told, which fixes the order of the two.
      EXPECT_THAT(rig.events, IsEmpty());
    };
    wallet().spend_point(price, {.call_back_func = hear});
    // A price equal to the balance succeeds and leaves 0. A refused spend leaves the balance at 9.
    // The optional would still be empty if the callback had not run.
    EXPECT_EQ(told, balance >= price);
    EXPECT_EQ(rig.events_of<point_event>().at(0).is_succeed, told);
    EXPECT_EQ(wallet().get_point(), left);
  }
}

TEST_F(points, too_few_lead_to_the_shop_by_way_of_an_alert_unless_that_is_turned_off) {
  wallet().spend_point(9999, {.lbl_not_enough = "Too dear"});
  rig.advance(1s);
  EXPECT_EQ(tui_node(rig.root()).tui_all("lbl_content").getText(), "Too dear");
  EXPECT_FALSE(shop());
  tap("btn_3");
  ASSERT_TRUE(shop());
  tap("btn_close");
  ASSERT_FALSE(shop());

  rig->data.set(category::appparams, "point_not_enough_showalert", 0);
  wallet().spend_point(9999);
  // With the alert turned off the shop is there at once, without advancing the clock.
  EXPECT_TRUE(shop());
}

TEST_F(points, a_second_try_before_the_alert_has_come_brings_one_alert) {
  wallet().spend_point(9999);
  // After 50 ms the alert is still on its way, so the second call must notice the pending one.
  // After the tap the shop is the one popup left.
  rig.advance(50ms);
  wallet().spend_point(9999);
  rig.advance(1s);
  tap("btn_3");
  EXPECT_TRUE(shop());
  EXPECT_EQ(rig->popups.popupCount(), 1);
}

TEST_F(points, the_shop_offers_tasks_when_there_are_some_and_closes_when_one_has_paid) {
  std::vector<std::string> asked;
  wallet().shop.tasks_wanted.connect(rig.life, [&](dlgScene&, auto, auto tag) { asked.emplace_back(tag); });
  open_shop();
  EXPECT_FALSE(rig.root().find("btn_free"));
  rig.host().press(platform::key::back);
  rig.advance(1s);

  // The button is missing as long as nothing answers has_tasks, so the handler is connected before
  // the shop is opened again.
  wallet().shop.has_tasks.connect(rig.life, [] { return true; });
  open_shop();
  const platform::rect place = rig.root().find("item_content")->content_bounds();
  EXPECT_TRUE(place.contains(rig.root().find("btn_free")->content_bounds().center()));
  tap("btn_free");
  // The first tag comes from leaving the first shop with the back key, the second from the free
  // button.
  EXPECT_THAT(asked, ElementsAre("pointclose", "pointfree"));

  rig->events.dispatch_event_to_all_scene_and_popup(ad_event{.type = ad_event::kind::task_done});
  rig.advance(1s);
  EXPECT_FALSE(shop());
}

TEST_F(points, the_badge_shows_the_balance_and_opens_the_shop_once_however_often_it_was_set) {
  platform::group& badge = rig.root().add();
  wallet().point_set_label(badge);
  rig->counters.iap_set_var("point", 42);
  // Setting the label again refreshes the text to 42 and must not make one tap open the shop
  // twice.
  wallet().point_set_label(badge);
  EXPECT_EQ(dynamic_cast<platform::text&>(*badge.children().back()).value(), "42");
  rig.host().tap(badge);
  EXPECT_TRUE(shop());

  // A number selects singular or plural, while a word is put in front of the plural.
  EXPECT_EQ(wallet().get_point_title(1), "1 point");
  EXPECT_EQ(wallet().get_point_title("Free"), "Free points");
}

}  // namespace
