/*
 * Tests how lives are spent, refilled by the clock, announced and shown in labels. The fixture
 * records the last texts given to its two label callbacks, so a test calls watch() first and then
 * reads them after moving time. Restarts with a time offset show that the refill goes by the saved
 * clock reading, not by running frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using support::framework_rig;
using testing::ElementsAre;
using testing::IsEmpty;

/// Five lives at most, one back every ten minutes.
class lives : public testing::Test {
protected:
  void watch() {
    rig->lives.set_lives_count_and_time_label(
        "map", labels, [this](const auto& text) { count = text; }, [this](const auto& text) { wait = text; });
  }
  void spend(int how_many) {
    for (int i = 0; i < how_many; ++i) ASSERT_TRUE(rig->lives.consume_lives());
  }
  // The clock jumps over all but the last second, and that second is played normally so that the
  // labels get updated.
  std::string shown_after(std::chrono::seconds time) {
    rig.host().clock().jump(time - 1s);
    rig.advance(1s);
    return count + " " + wait;
  }

  framework_rig rig;
  std::string count;
  std::string wait;
  platform::lifetime labels;
};

TEST_F(lives, come_back_one_period_at_a_time_also_while_the_app_is_closed) {
  spend(5);
  EXPECT_FALSE(rig->lives.consume_lives());
  watch();
  // Of the 600 s period 61 s are left after 539 s; those 61 s then bring the first life.
  EXPECT_EQ(shown_after(539s), "0 01:01");
  EXPECT_EQ(shown_after(61s), "1 10:00");
  rig.restart(25min);
  watch();
  // 25 minutes away bring two lives, 1 + 2 = 3, and leave 5 minutes of the third period.
  EXPECT_EQ(count + " " + wait, "3 05:00");
  EXPECT_EQ(shown_after(5h), "5 Full");
}

TEST_F(lives, each_change_is_announced_once_and_plans_the_full_lives_notice) {
  rig.events.clear();
  EXPECT_FALSE(rig->lives.add_lives(1));
  spend(2);
  ASSERT_EQ(rig.notifications.pending.size(), 1U);
  // Two missing lives at 600 s each make 1200 s.
  EXPECT_EQ(rig.notifications.pending.begin()->second.in_seconds, 1200);
  EXPECT_TRUE(rig->lives.add_lives(3));
  EXPECT_EQ(rig->lives.get_lives(), 5);
  EXPECT_THAT(rig.notifications.pending, IsEmpty());

  std::vector<bool> full;
  for (const auto& event : rig.events_of<lives_event>()) full.push_back(event.is_full);
  EXPECT_THAT(full, ElementsAre(false, false, true));
}

TEST_F(lives, a_clock_set_back_takes_none_away_and_waits_one_period_at_most) {
  spend(3);
  watch();
  // Set back by 24 h and 90 s, the wait is reduced by whole periods: 600 + 86490 s leaves 90 s.
  EXPECT_EQ(shown_after(-24h - 90s), "2 01:30");
  rig.restart(-1000h);
  EXPECT_TRUE(rig->lives.add_lives(1));
  EXPECT_EQ(rig->lives.get_lives(), 3);
  EXPECT_FALSE(rig->lives.backdoor_set_lives_refilltime(0));
}

TEST_F(lives, labels_are_let_go_with_their_scene) {
  spend(1);
  watch();
  rig->lives.set_lives_count_and_time_label("map");
  // Registering without callbacks detaches the old ones, so the texts stay as watch() left them.
  EXPECT_EQ(shown_after(5s), "4 10:00");
  watch();
  labels.end();
  EXPECT_EQ(shown_after(5s), "4 09:55");
}

TEST_F(lives, spending_is_saved_without_a_refill_period_and_a_lowered_maximum_takes_none) {
  // The null value removes the refill period.
  rig.ship_params({{"lives_refilltime", json_value()}});
  rig.restart();
  spend(1);
  rig.ship_params({{"lives_max", 3}});
  rig.restart(24h);
  EXPECT_FALSE(rig->lives.add_lives(1));
  EXPECT_EQ(rig->lives.get_lives(), 4);
}

}  // namespace
}  // namespace quorvane
