#include "platform/frame_damage.hpp"

#include <gmock/gmock.h>

#include "platform/desktop/sdl_graphics.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/opacity_map.hpp"
#include "support/kept_frame_check.hpp"
#include "support/rig.hpp"

namespace platform {
namespace {

constexpr color red{1, 0, 0};
constexpr color blue{0, 0, 1};
constexpr color yellow{1, 1, 0, 0.6F};

bool covers(const std::vector<pixel_box>& regions, const pixel_box& box) {
  return std::ranges::any_of(regions,
                             [&](const pixel_box& region) { return intersection(region, box) == box; });
}

long long area_of(const std::vector<pixel_box>& regions) {
  long long area = 0;
  for (const pixel_box& region : regions) area += region.area();
  return area;
}

struct frame_damage_of : testing::Test {
  support::rig rig{{.content_size = {200, 200}}};
  group& root = rig.root();
  rectangle& ground = root.add<rectangle>(rig.stage().content_rect(), color{0.2F, 0.3F, 0.2F});
  rectangle& far_away = root.add<rectangle>(rect{150, 150, 40, 40}, blue);
  rectangle& piece = root.add<rectangle>(rect{20, 20, 10, 10}, red);

  draw_list painted() {
    draw_list list;
    rig.stage().paint(list, {200, 200});
    return list;
  }
};

TEST_F(frame_damage_of, a_moved_piece_is_its_old_and_new_place_alone) {
  const draw_list before = painted();
  EXPECT_TRUE(damage_between(before, painted()).none());
  EXPECT_TRUE(damage_between({}, before).whole);
  EXPECT_TRUE(damage_between(before, draw_list{.size = {100, 200}}).whole);

  const pixel_box was = whole_pixels(piece.content_bounds());
  piece.x += 20;
  const pixel_box is = whole_pixels(piece.content_bounds());
  const frame_damage moved = damage_between(before, painted());
  ASSERT_FALSE(moved.whole);
  EXPECT_TRUE(covers(moved.regions, was));
  EXPECT_TRUE(covers(moved.regions, is));
  // A pixel of slack on each side for the rasteriser's rounding.
  EXPECT_LE(area_of(moved.regions), (united(was, is).width() + 2) * (was.height() + 2));
}

TEST_F(frame_damage_of, a_piece_that_comes_or_goes_between_others_is_its_place_alone) {
  const draw_list before = painted();
  rectangle& added = root.add<rectangle>(rect{60, 60, 8, 8}, red);
  added.to_back();
  ground.to_back();
  const draw_list after = painted();
  for (const auto& [from, to] : {std::pair{&before, &after}, std::pair{&after, &before}}) {
    const frame_damage damage = damage_between(*from, *to);
    ASSERT_EQ(damage.regions.size(), 1U);
    EXPECT_EQ(damage.regions[0], (pixel_box{59, 59, 69, 69}));
  }
}

TEST_F(frame_damage_of, what_is_drawn_the_same_place_another_way_is_damage) {
  const std::vector<std::function<void()>> changes{
      [&] { piece.fill = blue; }, [&] { piece.alpha = 0.5F; }, [&] { piece.blendMode = blend_mode::add; },
      [&] { far_away.to_front(); },  // they overlap nothing, and nothing need be drawn
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const draw_list before = painted();
    changes[i]();
    const frame_damage damage = damage_between(before, painted());
    EXPECT_FALSE(damage.whole) << i;
    if (i + 1 < changes.size()) {
      EXPECT_TRUE(covers(damage.regions, {20, 20, 30, 30})) << i;
    }
  }
}

TEST_F(frame_damage_of, overlapping_pieces_that_change_places_damage_where_they_meet) {
  rectangle& over = root.add<rectangle>(rect{25, 25, 10, 10}, yellow);
  const draw_list before = painted();
  over.to_back();
  ground.to_back();
  const frame_damage damage = damage_between(before, painted());
  ASSERT_FALSE(damage.whole);
  EXPECT_TRUE(covers(damage.regions, {25, 25, 30, 30}));
}

TEST_F(frame_damage_of, a_frame_that_changes_all_over_is_drawn_whole) {
  for (float y = 0; y < 200; y += 20) {
    for (float x = 0; x < 200; ++x) root.add<rectangle>(rect{x, y, 1, 1}, red);
  }
  const draw_list before = painted();
  root.set_position({1, 0});
  EXPECT_TRUE(damage_between(before, painted()).whole);
}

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
  EXPECT_EQ(merged_regions({{0, 0, 10, 10}, {5, 5, 20, 20}, {300, 300, 310, 310}}),
            (std::vector<pixel_box>{{0, 0, 20, 20}, {300, 300, 310, 310}}));
}

TEST(an_opacity_map, knows_opaque_only_the_cells_whose_every_pixel_has_full_alpha) {
  // 64 by 48 with a transparent rim of 4 pixels: of the cells of 16, only the middle two are opaque.
  bitmap framed{{64, 48}, std::vector<std::uint8_t>(64 * 48 * 4, 255)};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 4 || x >= 60 || y < 4 || y >= 44) framed.bytes[(y * 64 + x) * 4 + 3] = 0;
    }
  }
  const opacity_map map(framed);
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

/// A picture opaque all over, stretched over the strip from x 64 to 128, drawn once so that it is uploaded.
image& add_opaque_strip(support::rig& rig) {
  auto& strip = rig.root().add<image>(rig.host().runtime().assets.graphics().make_texture(
      bitmap{{16, 16}, std::vector<std::uint8_t>(16 * 16 * 4, 255)}));
  strip.set_size({64, 200});
  strip.set_position({96, 100});
  rig.host().screenshot();
  return strip;
}

TEST_F(frame_damage_of, a_cover_is_the_last_upright_rectangle_of_full_alpha_over_the_whole_box) {
  // Commands: the plain pieces 0, the strip 1, then what each case adds.
  image& strip = add_opaque_strip(rig);
  const pixel_box on_strip{70, 30, 120, 60};
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 1U);
  EXPECT_EQ(cover_finder(painted()).covering({64, 0, 128, 200}), 1U);
  EXPECT_EQ(cover_finder(painted()).covering({63, 30, 120, 60}), 0U) << "the ground";
  EXPECT_EQ(cover_finder(painted()).covering({63, 30, 120, 60}, 1), std::nullopt);
  EXPECT_EQ(cover_finder(painted()).covering({}), std::nullopt);

  root.add<rectangle>(rect{80, 40, 8, 8}, yellow);
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 1U) << "under a translucent piece";
  strip.blendMode = blend_mode::add;
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 0U) << "added";
  strip.blendMode = blend_mode::normal;
  strip.alpha = 0.99F;
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 0U) << "faded";
  strip.alpha = 1;
  strip.rotation = 1;
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 0U) << "turned";
  strip.rotation = 0;
  auto& veil = root.add<canvas>(size{100, 100});
  veil.set_position({96, 50});
  veil.add<rectangle>(rect::around({}, {100, 100}), red);
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 1U) << "on a layer";
}

TEST_F(frame_damage_of, a_change_under_a_cover_that_stays_is_no_damage) {
  // Centred on 75, 45, and so under the strip from x 64 to 128.
  auto& under = root.add<rectangle>(rect{70, 40, 10, 10}, red);
  image& strip = add_opaque_strip(rig);
  const draw_list before = painted();
  under.y = 60;
  EXPECT_TRUE(damage_between(before, painted()).none());
  under.x = 60;  // out from under it on the left
  const frame_damage out = damage_between(before, painted());
  ASSERT_EQ(out.regions.size(), 1U);
  EXPECT_TRUE(covers(out.regions, {55, 55, 64, 65}));
  under.x = 75;
  strip.y += 1;  // the cover itself moves
  EXPECT_TRUE(covers(damage_between(before, painted()).regions, {70, 40, 80, 50}));
}

TEST_F(frame_damage_of, a_region_comes_in_parts_by_their_covers) {
  add_opaque_strip(rig);
  const cover_finder covers(painted());
  EXPECT_EQ(covers.parts({0, 0, 200, 64}, 1),
            (std::vector<covered_part>{
                {{0, 0, 64, 64}, std::nullopt}, {{64, 0, 128, 64}, 1}, {{128, 0, 200, 64}, std::nullopt}}));
  EXPECT_EQ(covers.parts({0, 0, 200, 64}), (std::vector<covered_part>{{{0, 0, 200, 64}, 0}})) << "the ground";
  EXPECT_EQ(covers.parts({70, 10, 120, 150}), (std::vector<covered_part>{{{70, 10, 120, 150}, 1}}));
}

/// Moves, turns, fades, reorders, removes and adds pieces, with a canvas and a hole in it, one frame each.
void change_frame_by_frame(support::rig& rig) {
  group& root = rig.root();
  auto& ground = root.add<rectangle>(rig.stage().content_rect(), color{0.2F, 0.3F, 0.2F});
  auto& far_away = root.add<rectangle>(rect{150, 150, 40, 40}, blue);
  auto& piece = root.add<rectangle>(rect{20, 20, 10, 10}, red);
  auto& veil = root.add<canvas>(size{80, 80});
  veil.set_position({100, 60});
  veil.add<rectangle>(rect::around({}, {80, 80}), color{1, 0, 0, 0.5F});
  auto& hole = veil.add<rectangle>(rect::around({}, {20, 20}));
  hole.blendMode = blend_mode::hole;
  const std::vector<std::function<void()>> steps{
      [&] {
        piece.set_position({24, 31});
      },
      [&] {
        hole.set_position({-13.5F, 7.25F});
      },
      [&] {
        veil.set_position({110.5F, 70});
      },
      [&] { piece.rotation = 30; },
      [&] { far_away.to_back(); },
      [&] { ground.to_back(); },
      [&] { veil.alpha = 0.4F; },
      [&] { piece.remove_self(); },
      [&] {
        root.add<rectangle>(rect{0.3F, 180.7F, 199.4F, 3}, yellow).blendMode = blend_mode::multiply;
      },
  };
  // A picture opaque within a transparent rim, and a piece that swings in and out from under it, frame after
  // frame: such regions are drawn in parts, some from the picture and some from the base below.
  bitmap framed{{64, 64}, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      framed.bytes[(y * 64 + x) * 4 + 3] = x < 6 || x >= 58 || y < 6 || y >= 58 ? 0 : 255;
    }
  }
  auto& swinging = root.add<rectangle>(rect{0, 110, 30, 20}, yellow);
  auto& panel = root.add<image>(rig.host().runtime().assets.graphics().make_texture(std::move(framed)));
  panel.set_position({10, 100});
  panel.set_size({80, 80});
  rig.host().frame();
  for (const auto& step : steps) {
    step();
    rig.host().frame();
  }
  for (int i = 0; i < 8; ++i) {
    swinging.x = static_cast<float>(i % 2 == 0 ? 0 : 40);
    rig.host().frame();
  }
}

/// Most of those frames are drawn in regions, and each equals the whole frame drawn anew.
void expect_drawn_in_regions_as_whole(support::rig& rig) {
  support::kept_frame_check check(rig.host());
  change_frame_by_frame(rig);
  EXPECT_GE(check.partial_frames, 7);
  for (const auto& fault : check.faults()) {
    ADD_FAILURE() << "frame " << fault.frame << ": " << fault.pixels << " pixels, the first at " << fault.at.x
                  << ", " << fault.at.y;
  }
}

TEST(a_kept_frame, drawn_in_regions_equals_the_whole_frame) {
  support::rig rig{{.content_size = {200, 200}}};
  expect_drawn_in_regions_as_whole(rig);
}

TEST(a_kept_back_buffer, drawn_in_regions_equals_the_whole_frame) {
  // A window of the offscreen driver is kept as it is from frame to frame, as a desktop keeps a window's back
  // buffer when EGL is asked to.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  sdl_graphics window(sdl_renderer::in_window("", {200, 200}));
  window.renderer().start();
  ASSERT_TRUE(window.renderer().keeps_back_buffer());
  support::rig rig{{.content_size = {200, 200}, .graphics = &window}};
  expect_drawn_in_regions_as_whole(rig);
}

}  // namespace
}  // namespace platform
