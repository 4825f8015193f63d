/*
 * Compares the layout size that app::config::content_area gives for a table of screens with the
 * expected one.
 */
#include "config.hpp"

#include <gtest/gtest.h>

namespace {

TEST(config, content_area_keeps_the_screens_proportions_within_the_layouts_limits) {
  // 800x1280 keeps its ratio of 1.6 as 710x1136, while the wide 1920x1080 ends at the limit of
  // 768x1024.
  const std::pair<platform::pixel_size, platform::size> cases[] = {
      {{640, 960}, {640, 960}},    {{320, 480}, {640, 960}},          {{720, 1280}, {640, 1136}},
      {{1536, 2048}, {768, 1024}}, {{600, 800}, {720, 960}},          {{480, 800}, {640, 1067}},
      {{800, 1280}, {710, 1136}},  {{768, 1000}, {750.01875F, 1000}}, {{1920, 1080}, {768, 1024}},
  };
  for (const auto& [screen, content] : cases) {
    EXPECT_EQ(app::config::content_area(screen), content) << screen.width << "x" << screen.height;
  }
}

}  // namespace
