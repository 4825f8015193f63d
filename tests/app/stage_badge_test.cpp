// The badge of the level's stage on the popups that end a level.
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "game_support/shell_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;

// One way for a level to end. The name goes into the trace of a failure, and `open` brings up the
// popup for the given level.
struct ending {
  const char* name;
  std::function<void(shell_rig& rig, int level)> open;
};

const ending endings[] = {
    {"won",
     [](shell_rig& rig, int level) { rig.game().shell.level_clear({.stars = 1, .score = 10}, level); }},
    {"lost",
     [](shell_rig& rig, int level) { rig.game().shell.level_failed({.is_click_quit = true}, level); }},
    {"out_of_moves",
     [](shell_rig& rig, int level) {
       rig.game().shell.show_popup(popup_name::outofmoves, outofmoves_params{.level = level});
     }},
};

// Each ending gets a fresh rig, so no badge or popup of the round before can be measured.
TEST(stage_badge, shows_the_stage_and_pops_in_small_then_past_its_size_and_back) {
  for (const ending& each : endings) {
    SCOPED_TRACE(each.name);
    shell_rig rig;
    rig.open_map_at(7);
    each.open(rig, 7);

    std::vector<float> scales;
    // Thirty rounds of 1 and 32 ms cover 990 ms. Rounds before the popup has its badge add
    // nothing, so the first sample is taken soon after it appears.
    for (int frame = 0; frame < 30; ++frame) {
      rig->wait(1ms);
      if (const quorvane::tui_node badge = rig->find("grp_stage")) {
        EXPECT_EQ(badge->xScale, badge->yScale);
        scales.push_back(badge->xScale);
      }
      rig->wait(32ms);
    }
    // Fifteen samples at 33 ms span 462 ms, just more than the 450 ms of the animation. The check
    // also guards the indexing below.
    ASSERT_THAT(scales, testing::SizeIs(testing::Ge(15)));
    EXPECT_EQ(rig->text_of("grp_stage/lbl_stage"), "7");

    // It waits at 0.01 for 100 ms, grows to 1.2 in 200 ms and settles at 1 in 150 ms.
    const auto largest = std::ranges::max_element(scales);
    EXPECT_FLOAT_EQ(scales.front(), 0.01F);
    EXPECT_FLOAT_EQ(scales[2], 0.01F) << "still waiting after 66 ms";
    // The peak may fall between two samples, hence the tolerance.
    EXPECT_NEAR(*largest, 1.2F, 0.04F);
    // Both ranges include the largest sample, so the step up to it and the step down from it are
    // checked too.
    EXPECT_TRUE(std::ranges::is_sorted(scales.begin(), largest + 1));
    EXPECT_TRUE(std::ranges::is_sorted(largest, scales.end(), std::greater<>()));
    EXPECT_FLOAT_EQ(scales.back(), 1.0F);
  }
}

}  // namespace
