/*
 * Checks how much of a frame has to be drawn again when its draw list differs from the one before,
 * and that drawing only so much gives the pixels of a full drawing. The small tests paint a scene
 * into a list, change a piece, paint again and compare both lists, or ask for the covers, digests
 * and base cells of a list. Commands are named by their index in the list, so the order in which
 * pieces are added decides the numbers expected. The last two tests run one scripted animation
 * through a whole host, first with the rig's own graphics and then with a window.
 */
#include "platform/frame_damage.hpp"

#include <optional>

#include <gmock/gmock.h>

#include "platform/base_cells.hpp"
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
// The alpha of 0.6 matters: a piece of this colour lets what is below show through, so it can
// never count as a cover.
constexpr color yellow{1, 1, 0, 0.6F};

// True only if one single region holds the whole box; a box that two regions cover between them
// gives false.
bool covers(const std::vector<pixel_box>& regions, const pixel_box& box) {
  return std::ranges::any_of(regions,
                             [&](const pixel_box& region) { return intersection(region, box) == box; });
}

// A plain sum, so pixels shared by two regions would count twice.
long long area_of(const std::vector<pixel_box>& regions) {
  long long area = 0;
  for (const pixel_box& region : regions) area += region.area();
  return area;
}

// Members are built in this order: the rig has to exist before its root, and the rectangles are
// added from back to front, ground first. All three are untextured and end up together in command
// 0.
struct frame_damage_of : testing::Test {
  support::rig rig{{.content_size = {200, 200}}};
  group& root = rig.root();
  rectangle& ground = root.add<rectangle>(rig.stage().content_rect(), color{0.2F, 0.3F, 0.2F});
  rectangle& far_away = root.add<rectangle>(rect{150, 150, 40, 40}, blue);
  rectangle& piece = root.add<rectangle>(rect{20, 20, 10, 10}, red);

  // Returns a fresh list with each call, so a test can hold the list from before a change and
  // compare it with a later one.
  draw_list painted() {
    draw_list list;
    rig.stage().paint(list, {200, 200});
    return list;
  }
};

TEST_F(frame_damage_of, a_moved_piece_is_its_old_and_new_place_alone) {
  const draw_list before = painted();
  EXPECT_TRUE(damage_between(before, painted()).none());
  // Neither an empty list nor one of another size can be compared place by place, so the whole
  // frame is expected.
  EXPECT_TRUE(damage_between({}, before).whole);
  EXPECT_TRUE(damage_between(before, draw_list{.size = {100, 200}}).whole);

  // Taken before the move, since the piece keeps no record of its old place. It goes from 20..30
  // to 40..50 across, so the two places together are 30 by 10 and the regions may take up 32 * 12
  // = 384 pixels of the 40000.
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
  // The last piece sent to the back lies lowest, so the ground has to follow: the order becomes
  // ground, added, far_away, piece, and the new rectangle sits between others in the list.
  added.to_back();
  ground.to_back();
  const draw_list after = painted();
  // Both directions are compared, so that a piece going is held to the same single region as a
  // piece coming.
  for (const auto& [from, to] : {std::pair{&before, &after}, std::pair{&after, &before}}) {
    const frame_damage damage = damage_between(*from, *to);
    ASSERT_EQ(damage.regions.size(), 1U);
    // The piece fills 60..68 on both axes, and the region is one pixel wider on each side: 59..69.
    EXPECT_EQ(damage.regions[0], (pixel_box{59, 59, 69, 69}));
  }
}

TEST_F(frame_damage_of, what_is_drawn_the_same_place_another_way_is_damage) {
  const std::vector<std::function<void()>> changes{
      [&] { piece.fill = blue; }, [&] { piece.alpha = 0.5F; }, [&] { piece.blendMode = blend_mode::add; },
      [&] { far_away.to_front(); },  // they overlap nothing, and nothing need be drawn
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Painted anew in each round, because the changes add up; each is measured against the one
    // before it and not against the first scene.
    const draw_list before = painted();
    changes[i]();
    const frame_damage damage = damage_between(before, painted());
    EXPECT_FALSE(damage.whole) << i;
    // The last change only reorders far_away at 150..190 and the piece at 20..30, which never
    // touch, so no damage is asked for there.
    if (i + 1 < changes.size()) {
      EXPECT_TRUE(covers(damage.regions, {20, 20, 30, 30})) << i;
    }
  }
}

TEST_F(frame_damage_of, overlapping_pieces_that_change_places_damage_where_they_meet) {
  rectangle& over = root.add<rectangle>(rect{25, 25, 10, 10}, yellow);
  const draw_list before = painted();
  // Sent below the piece, then the ground below both. The piece at 20..30 and this one at 25..35
  // share 25..30, and only there does the order show.
  over.to_back();
  ground.to_back();
  const frame_damage damage = damage_between(before, painted());
  ASSERT_FALSE(damage.whole);
  EXPECT_TRUE(covers(damage.regions, {25, 25, 30, 30}));
}

TEST_F(frame_damage_of, a_frame_that_changes_all_over_is_drawn_whole) {
  // Ten rows of 200 squares, each one pixel in size, make 2000 pieces; moving the root by one
  // pixel then moves them all, and the ground too.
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
    // The multipliers scatter the boxes in a repeatable way, some apart and some overlapping. For
    // i = 7, x is 679 % 600 = 79 and y is 371, and the box is 12 by 12.
    const int x = (i * 97) % 600;
    const int y = (i * 53) % 1100;
    boxes.push_back({x, y, x + 5 + i % 30, y + 5 + i % 20});
  }
  // An empty box has no pixels to cover, so the check below passes over it.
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
  // The first two boxes overlap in 5..10 and become their common bounds, 0..20; the third is far
  // off and stays as it is.
  EXPECT_EQ(merged_regions({{0, 0, 10, 10}, {5, 5, 20, 20}, {300, 300, 310, 310}}),
            (std::vector<pixel_box>{{0, 0, 20, 20}, {300, 300, 310, 310}}));
}

TEST(an_opacity_map, knows_opaque_only_the_cells_whose_every_pixel_has_full_alpha) {
  // 64 by 48 with a transparent rim of 4 pixels: of the cells of 16, only the middle two are opaque.
  bitmap framed{{64, 48}, std::vector<std::uint8_t>(64 * 48 * 4, 255)};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Four bytes a pixel with alpha the last, hence the + 3; the colours stay at 255, so alpha
      // alone decides.
      if (x < 4 || x >= 60 || y < 4 || y >= 44) framed.bytes[(y * 64 + x) * 4 + 3] = 0;
    }
  }
  const opacity_map map(framed);
  // The answer goes by whole cells, so it may be false for a box of opaque pixels: 10..30 across
  // lies clear of the rim but reaches into the left column of cells. A bottom of 33 reaches one
  // row into the lower cells, and a box that leaves the picture or is empty is false as well.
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
  // The position is the middle of the strip: 96 - 32 = 64 to 96 + 32 = 128 across, and the full 0
  // to 200 down.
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
  // Starting at 63, the box sticks out of the strip by one pixel, so the answer falls back to the
  // ground in command 0. With a second argument of 1 the search leaves command 0 out and finds
  // nothing.
  EXPECT_EQ(cover_finder(painted()).covering({63, 30, 120, 60}), 0U) << "the ground";
  EXPECT_EQ(cover_finder(painted()).covering({63, 30, 120, 60}, 1), std::nullopt);
  EXPECT_EQ(cover_finder(painted()).covering({}), std::nullopt);

  root.add<rectangle>(rect{80, 40, 8, 8}, yellow);
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 1U) << "under a translucent piece";
  // An added picture mixes with what is below, so it hides nothing even at full alpha. Each
  // property is put back before the next one changes, so that each case fails for one reason
  // alone.
  strip.blendMode = blend_mode::add;
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 0U) << "added";
  strip.blendMode = blend_mode::normal;
  strip.alpha = 0.99F;
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 0U) << "faded";
  strip.alpha = 1;
  strip.rotation = 1;
  EXPECT_EQ(cover_finder(painted()).covering(on_strip), 0U) << "turned";
  strip.rotation = 0;
  // The veil spans 46..146 by 0..100 and its red is opaque, so it would hide the box if drawn
  // straight into the frame; drawn on a layer of its own it is not taken for a cover.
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
  // Every comparison here is with the first list, where the piece is at 70..80 by 40..50. Now it
  // is at 55..65 down, still wholly behind the strip.
  under.y = 60;
  EXPECT_TRUE(damage_between(before, painted()).none());
  // The piece now spans 55..65 across and the strip begins at 64, so only 55..64 shows and needs
  // drawing.
  under.x = 60;  // out from under it on the left
  const frame_damage out = damage_between(before, painted());
  ASSERT_EQ(out.regions.size(), 1U);
  EXPECT_TRUE(covers(out.regions, {55, 55, 64, 65}));
  under.x = 75;
  // A cover hides a change only if it is the same in both lists. Once it moves, the old place of
  // the piece behind it counts again.
  strip.y += 1;  // the cover itself moves
  EXPECT_TRUE(covers(damage_between(before, painted()).regions, {70, 40, 80, 50}));
}

TEST_F(frame_damage_of, a_digest_tells_what_the_commands_below_a_place_draw_in_a_box) {
  const pixel_box cell{0, 0, 64, 64};
  // Paints anew for each call and takes the commands from 0 up to, but not including, end.
  const auto digest = [&](std::size_t end) {
    const draw_list list = painted();
    return digest_within(list, list_scan(list), cell, 0, end);
  };
  const std::uint64_t first = digest(1);
  far_away.x -= 10;
  EXPECT_EQ(digest(1), first) << "a change beyond the box";
  auto& above = root.add<image>(rig.host().runtime().assets.graphics().make_texture(
      bitmap{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 4, 90)}));
  above.set_position({30, 30});
  EXPECT_EQ(digest(1), first) << "a change above the end";
  EXPECT_NE(digest(2), first);
  above.remove_self();
  // This picture becomes command 0 and moves the plain pieces to command 1. The digest up to 2
  // still equals the first one up to 1, so the index of a command must not enter it.
  auto& before_it = rig.root().add<image>(rig.host().runtime().assets.graphics().make_texture(
      bitmap{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 4, 90)}));
  before_it.set_position({150, 20});
  before_it.to_back();
  EXPECT_EQ(digest(2), first) << "a command added below, beyond the box";
  piece.x += 1;
  EXPECT_NE(digest(2), first) << "a change within the box";
}

struct base_cells_of : frame_damage_of {
  using part = base_cells::part;
  // Commands: the plain pieces 0, the strip 1 from x 64 to 128, and a pale piece 2 at 80, 40.
  image& strip = add_opaque_strip(rig);
  rectangle& pale = root.add<rectangle>(rect{80, 40, 8, 8}, yellow);
  base_cells cells{{200, 200}};
  draw_list list;
  std::optional<list_scan> scan;
  std::optional<cover_finder> covers;

  // Has to follow every change to the scene before parts_of is asked again. The list is painted
  // first because the scan and the covers are made from it, and all three must describe the same
  // frame.
  void start_frame() {
    list = painted();
    scan.emplace(list);
    covers.emplace(list);
    cells.start_frame(list, *scan, *covers);
  }
};

TEST_F(base_cells_of, a_region_starts_on_the_cells_drawn_for_it_while_they_hold_what_lies_below) {
  const pixel_box region{10, 10, 40, 40};
  start_frame();
  // The second argument is the lowest command that changed: 1 means that command 0 lies still and
  // can come from a cell. The last two values of the part are the cells to draw first and the
  // command to begin with; a part without them finds its cells ready.
  EXPECT_THAT(cells.parts_of(region, 1),
              testing::ElementsAre(part{region, part::start::base, 1, {0, 0, 64, 64}, 0}));
  start_frame();
  EXPECT_THAT(cells.parts_of(region, 1), testing::ElementsAre(part{region, part::start::base, 1}));
  // With a change in command 0 nothing below lies still, and the cell already holds that command,
  // so the region starts from the ground instead.
  EXPECT_THAT(cells.parts_of(region, 0), testing::ElementsAre(part{region, part::start::cover, 0}))
      << "the ground covers all, and the cells hold more than lies still";
  far_away.x -= 10;
  start_frame();
  EXPECT_THAT(cells.parts_of(region, 1), testing::ElementsAre(part{region, part::start::base, 1}));
  piece.x += 1;
  start_frame();
  EXPECT_THAT(cells.parts_of(region, 1),
              testing::ElementsAre(part{region, part::start::base, 1, {0, 0, 64, 64}, 0}))
      << "drawn anew after a change within";
}

TEST_F(base_cells_of, a_region_comes_in_parts_by_its_cells_and_covers) {
  start_frame();
  const pixel_box on_strip{70, 30, 120, 60};
  EXPECT_THAT(cells.parts_of(on_strip, 1), testing::ElementsAre(part{on_strip, part::start::cover, 1}));
  // The cell has to hold commands 0 and 1, but the strip hides all of 64..128, so drawing it
  // begins at 1.
  EXPECT_THAT(cells.parts_of(on_strip, 2),
              testing::ElementsAre(part{on_strip, part::start::base, 2, {64, 0, 128, 64}, 1}))
      << "drawn over the strip";
  // The piece now lies inside that same cell, yet behind the strip, so the cell need not be drawn
  // again.
  piece.set_position({80, 20});
  start_frame();
  EXPECT_THAT(cells.parts_of(on_strip, 2), testing::ElementsAre(part{on_strip, part::start::base, 2}))
      << "a change under the strip";
  start_frame();
  // Cut at the cell edges 64 and 128: the outer parts need cells that hold command 0, and the
  // middle one starts on the strip itself.
  const pixel_box across{40, 100, 140, 120};
  EXPECT_THAT(cells.parts_of(across, 1),
              testing::ElementsAre(part{{40, 100, 64, 120}, part::start::base, 1, {0, 64, 64, 128}, 0},
                                   part{{64, 100, 128, 120}, part::start::cover, 1},
                                   part{{128, 100, 140, 120}, part::start::base, 1, {128, 64, 192, 128}, 0}));
  // Reaches over two rows of cells, 128..192 and a last one cut short by the edge at 200; both
  // need the same commands and come as one box.
  const pixel_box down{150, 130, 190, 200};
  EXPECT_THAT(cells.parts_of(down, 1),
              testing::ElementsAre(part{down, part::start::base, 1, {128, 128, 192, 200}, 0}))
      << "cells alike, joined";
}

TEST_F(base_cells_of, a_cell_that_a_region_relies_on_stays_as_it_is_for_the_others_of_the_frame) {
  start_frame();
  const pixel_box first{0, 0, 30, 30};
  const pixel_box beside{32, 32, 60, 60};
  ASSERT_THAT(cells.parts_of(first, 2),
              testing::ElementsAre(part{first, part::start::base, 2, {0, 0, 64, 64}, 0}));
  // Shares its cell with the first region, which needs commands 0 and 1 there. This one may have
  // only command 0 below it, and the cell cannot be drawn twice in a frame, so it starts from the
  // ground.
  EXPECT_THAT(cells.parts_of(beside, 1), testing::ElementsAre(part{beside, part::start::cover, 0}));
  start_frame();
  EXPECT_THAT(cells.parts_of(beside, 1),
              testing::ElementsAre(part{beside, part::start::base, 1, {0, 0, 64, 64}, 0}))
      << "drawn lower in the next frame";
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
  // One frame is drawn after each step. Several positions fall between pixels, so the regions must
  // also take in pixels that are only partly covered. Far_away goes behind the ground and comes
  // back when the ground is sent below it; no step may use piece once it is removed.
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
  // The panel spans -30..50 and its opaque part ends at 42.5. This piece is added before it and so
  // lies behind: centred on 0 it is hidden at -15..15, and centred on 40 it reaches out to 55.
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
  // Made before the first frame is drawn, so that it sees the whole run.
  support::kept_frame_check check(rig.host());
  change_frame_by_frame(rig);
  // Without this the test would also pass if every frame were simply drawn whole.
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
  // Declared before the rig, which is given a pointer to it, so it is destroyed after the rig.
  sdl_graphics window(sdl_renderer::in_window("", {200, 200}));
  window.renderer().start();
  // If the window did not keep its picture, drawing in regions would have nothing to build on and
  // the comparison would mean little.
  ASSERT_TRUE(window.renderer().keeps_back_buffer());
  support::rig rig{{.content_size = {200, 200}, .graphics = &window}};
  expect_drawn_in_regions_as_whole(rig);
}

}  // namespace
}  // namespace platform
