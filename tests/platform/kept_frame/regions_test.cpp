/*
 * Checks that many boxes are merged into a limited number of regions that do not overlap, with
 * each box that is not empty lying whole within a single region.
 */
#include "platform/kept_frame/regions.hpp"

#include <gtest/gtest.h>

#include "platform/kept_frame/scene.hpp"

namespace platform {
namespace {

TEST(damage_regions, are_few_and_never_overlap_and_cover_every_box) {
  std::vector<pixel_box> boxes;
  for (int i = 0; i < 60; ++i) {
    const int x = (i * 97) % 600;
    const int y = (i * 53) % 1100;
    boxes.push_back({x, y, x + 5 + i % 30, y + 5 + i % 20});
  }
  boxes.push_back({});
  const std::vector<pixel_box> regions = merged_regions(boxes);
  EXPECT_LE(regions.size(), most_damage_regions);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    for (std::size_t j = i + 1; j < regions.size(); ++j) {
      EXPECT_TRUE(intersection(regions[i], regions[j]).empty());
    }
  }
  for (const pixel_box& box : boxes) {
    if (!box.empty()) {
      EXPECT_TRUE(covers(regions, box));
    }
  }
  // The first two boxes overlap and become the box around both, which takes in corners that
  // neither had, such as 15, 2. The distant third stays by itself.
  EXPECT_EQ(merged_regions({{0, 0, 10, 10}, {5, 5, 20, 20}, {300, 300, 310, 310}}),
            (std::vector<pixel_box>{{0, 0, 20, 20}, {300, 300, 310, 310}}));
}

}  // namespace
}  // namespace platform
