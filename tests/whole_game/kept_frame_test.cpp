// The window draws a frame only where it differs from the one before. On a tour of every scene and popup,
// each frame so drawn must equal the whole frame drawn anew, to the pixel.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/tour.hpp"
#include "game_support/game_rig.hpp"
#include "support/effort.hpp"
#include "support/kept_frame_check.hpp"

namespace whole_game {
namespace {

struct visit {
  std::string edition;
  bool every_level_reached = false;
};

void PrintTo(const visit& each, std::ostream* out) {
  *out << each.edition << (each.every_level_reached ? ", every level reached" : ", a new player");
}

class kept_frame : public testing::TestWithParam<visit> {};

TEST_P(kept_frame, equals_the_whole_frame_drawn_anew_on_every_frame_of_a_tour) {
  support::game_rig rig({.edition = GetParam().edition});
  if (GetParam().every_level_reached) rig->reach_level(rig.game().levels.get_total_level_count());
  // The whole frame at the phone's size costs four times as much to check, and so it is kept for the full
  // run.
  support::kept_frame_check check(rig.host(), support::is_full_run() ? 1.0F : 0.5F);
  tools::tour stops(rig.host(), rig.game(), [&](const std::string& stop, const std::function<void()>& steps) {
    check.stop = stop;
    steps();
  });
  if (GetParam().every_level_reached) {
    stops.with_every_level_reached();
  } else {
    stops.as_a_new_player();
  }

  for (const auto& fault : check.faults()) {
    ADD_FAILURE() << fmt::format("{}, frame {}: {} pixels differ, the first at {}, {}", fault.stop,
                                 fault.frame, fault.pixels, fault.at.x, fault.at.y);
  }
  const int drawn = check.whole_frames + check.partial_frames;
  fmt::print("{} frames drawn whole, {} in regions of {:.1f}% of the screen on average, {} not at all\n",
             check.whole_frames, check.partial_frames,
             check.partial_frames ? 100 * check.partial_share / check.partial_frames : 0.0,
             check.still_frames);
  EXPECT_GT(check.partial_frames, drawn / 2) << "most frames change in small parts";
}

INSTANTIATE_TEST_SUITE_P(editions, kept_frame,
                         testing::Values(visit{"gloamfinch", false}, visit{"gloamfinch", true},
                                         visit{"tarnwhistle", false}, visit{"tarnwhistle", true}));

TEST(a_kept_frame, that_misses_a_changed_region_is_caught) {
  support::game_rig rig;
  support::kept_frame_check check(rig.host());
  rig->wait(std::chrono::seconds{2});
  ASSERT_TRUE(check.faults().empty());
  ASSERT_GT(check.partial_frames, 0);

  check.drop_a_region = true;
  rig->wait(std::chrono::seconds{1});
  EXPECT_FALSE(check.drop_a_region);
  ASSERT_FALSE(check.faults().empty());
  EXPECT_EQ(check.faults().front().frame, check.dropped_in) << "in the frame that missed it";
}

}  // namespace
}  // namespace whole_game
