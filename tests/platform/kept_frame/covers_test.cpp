/*
 * Checks which boxes an opacity map calls opaque, and which command of a painted list is the last
 * to hide a box completely. The list's answer is an index in paint order, or nullopt for an empty
 * box. The second test alters one scene step by step and paints it anew for each question, so an
 * expectation rests on the state that the steps before it left.
 */
#include "platform/kept_frame/covers.hpp"

#include <optional>

#include <gtest/gtest.h>

#include "platform/display/group.hpp"
#include "platform/kept_frame/scene.hpp"
#include "platform/opacity_map.hpp"

namespace platform {
namespace {

TEST(an_opacity_map, knows_opaque_only_the_cells_whose_every_pixel_has_full_alpha) {
  // 64 by 48 with a transparent rim of 4 pixels: of the cells of 16, only the middle two are opaque.
  bitmap framed{{64, 48}, std::vector<std::uint8_t>(64 * 48 * 4, 255)};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 4 || x >= 60 || y < 4 || y >= 44) framed.bytes[(y * 64 + x) * 4 + 3] = 0;
    }
  }
  const opacity_map map(framed);
  // Touching a cell with a rim pixel is enough to refuse a box whose own pixels are opaque: 16,
  // 16, 48, 33 reaches one row into the cells from y 32, whose last four rows are clear. Boxes
  // that leave the picture are refused too.
  const std::vector<std::pair<pixel_box, bool>> cases{
      {{16, 16, 48, 32}, true},  {{20, 20, 30, 30}, true},
      {{10, 20, 30, 30}, false}, {{16, 16, 48, 33}, false},
      {{0, 0, 64, 48}, false},   {{16, 16, 80, 32}, false},
      {{-1, 16, 30, 30}, false}, {{}, false},
  };
  for (const auto& [box, is_opaque] : cases) {
    EXPECT_EQ(map.is_opaque(box), is_opaque)
        << box.left << "," << box.top << "," << box.right << "," << box.bottom;
  }
  EXPECT_FALSE(opacity_map().is_opaque({0, 0, 1, 1}));
}

using the_covers_of_a_list = small_scene;

TEST_F(the_covers_of_a_list, end_at_the_last_upright_rectangle_of_full_alpha_over_the_whole_box) {
  // Commands: the plain pieces 0, the strip 1, then what each case adds.
  image& strip = add_opaque_strip(rig);
  const pixel_box on_strip{70, 30, 120, 60};
  EXPECT_EQ(painted().covers().covering(on_strip), 1U);
  EXPECT_EQ(painted().covers().covering({64, 0, 128, 200}), 1U);
  EXPECT_EQ(painted().covers().covering({63, 30, 120, 60}), 0U) << "the ground";
  EXPECT_EQ(painted().covers().covering({}), std::nullopt);

  root.add<rectangle>(rect{80, 40, 8, 8}, yellow);
  EXPECT_EQ(painted().covers().covering(on_strip), 1U) << "under a translucent piece";
  strip.blendMode = blend_mode::add;
  EXPECT_EQ(painted().covers().covering(on_strip), 0U) << "added";
  strip.blendMode = blend_mode::normal;
  strip.alpha = 0.99F;
  EXPECT_EQ(painted().covers().covering(on_strip), 0U) << "faded";
  strip.alpha = 1;
  strip.rotation = 1;
  EXPECT_EQ(painted().covers().covering(on_strip), 0U) << "turned";
  strip.rotation = 0;
  // The canvas spans x 46 to 146 and y 0 to 100, over the whole box, yet the strip stays the
  // answer: what is drawn into a layer is not counted as a cover.
  auto& veil = root.add<canvas>(size{100, 100});
  veil.set_position({96, 50});
  veil.add<rectangle>(rect::around({}, {100, 100}), red);
  EXPECT_EQ(painted().covers().covering(on_strip), 1U) << "on a layer";
}

}  // namespace
}  // namespace platform
