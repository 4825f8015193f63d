/*
 * Checks the regions that must be drawn again to turn one painted list into another. The tests
 * paint the scene before and after a change and compare the two, expecting no damage, a few boxes,
 * or the whole frame. Damage is held to two sides: it must cover what looks different, and where a
 * test bounds it, it must not spread much further.
 */
#include "platform/kept_frame/frame_damage.hpp"

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/kept_frame/scene.hpp"

namespace platform {
namespace {

// Pixels shared by two regions count twice, so the sum is never less than the area really covered.
long long area_of(const std::vector<pixel_box>& regions) {
  long long area = 0;
  for (const pixel_box& region : regions) area += region.area();
  return area;
}

using frame_damage_of = small_scene;

TEST_F(frame_damage_of, a_moved_piece_is_its_old_and_new_place_alone) {
  const scanned_list before = painted();
  EXPECT_TRUE(damage_between(before, painted()).none());
  // With no earlier frame, or one of another size, there is nothing to compare piece by piece, and
  // the whole frame is damage.
  EXPECT_TRUE(damage_between(scanned_list{}, before).whole);
  EXPECT_TRUE(damage_between(before, scanned_list(draw_list{.size = {100, 200}})).whole);

  const pixel_box was = whole_pixels(piece.content_bounds());
  piece.x += 20;
  // The piece goes from x 20 to 30 to x 40 to 50. The bound below is (30 + 2) * (10 + 2) = 384
  // pixels, which allows one region over both places and the gap between them, but not the ground.
  const pixel_box is = whole_pixels(piece.content_bounds());
  const frame_damage moved = damage_between(before, painted());
  ASSERT_FALSE(moved.whole);
  EXPECT_TRUE(covers(moved.regions, was));
  EXPECT_TRUE(covers(moved.regions, is));
  // A pixel of slack on each side for the rasteriser's rounding.
  EXPECT_LE(area_of(moved.regions), (united(was, is).width() + 2) * (was.height() + 2));
}

TEST_F(frame_damage_of, a_piece_that_comes_or_goes_between_others_is_its_place_alone) {
  const scanned_list before = painted();
  rectangle& added = root.add<rectangle>(rect{60, 60, 8, 8}, red);
  // Sending the ground back afterwards leaves the new piece just above it, in the midst of the
  // paint order, so the pieces that follow must still be matched with their earlier selves.
  added.to_back();
  ground.to_back();
  const scanned_list after = painted();
  for (const auto& [earlier, later] : {std::pair{&before, &after}, std::pair{&after, &before}}) {
    const frame_damage damage = damage_between(*earlier, *later);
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
    // Painted anew in each round, as the changes add up and each is to be compared with the state
    // just before it.
    const scanned_list before = painted();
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
  const scanned_list before = painted();
  // The order becomes ground, yellow, then red. Neither piece moves, but the square from 25 to 30
  // where they overlap now has red on top.
  over.to_back();
  ground.to_back();
  const frame_damage damage = damage_between(before, painted());
  ASSERT_FALSE(damage.whole);
  EXPECT_TRUE(covers(damage.regions, {25, 25, 30, 30}));
}

TEST_F(frame_damage_of, a_frame_that_changes_all_over_is_drawn_whole) {
  // Ten rows of 200 rectangles, one pixel each, make 2000 pieces. Shifting the root by one pixel
  // then moves them and the ground together.
  for (float y = 0; y < 200; y += 20) {
    for (float x = 0; x < 200; ++x) root.add<rectangle>(rect{x, y, 1, 1}, red);
  }
  const scanned_list before = painted();
  root.set_position({1, 0});
  EXPECT_TRUE(damage_between(before, painted()).whole);
}

TEST_F(frame_damage_of, a_change_under_a_cover_that_stays_is_no_damage) {
  // Centred on 75, 45, and so under the strip from x 64 to 128.
  auto& under = root.add<rectangle>(rect{70, 40, 10, 10}, red);
  image& strip = add_opaque_strip(rig);
  // This list stays the earlier side of the three comparisons below, so each sees the sum of the
  // changes made so far.
  const scanned_list before = painted();
  under.y = 60;
  EXPECT_TRUE(damage_between(before, painted()).none());
  // The piece now spans x 55 to 65, and only the part left of the strip's edge at 64 can be seen.
  under.x = 60;  // out from under it on the left
  const frame_damage out = damage_between(before, painted());
  ASSERT_EQ(out.regions.size(), 1U);
  EXPECT_TRUE(covers(out.regions, {55, 55, 64, 65}));
  under.x = 75;
  // The strip is no longer the same in both frames, so it hides no change: the place the piece had
  // at first, 70, 40 to 80, 50, is damage again.
  strip.y += 1;  // the cover itself moves
  EXPECT_TRUE(covers(damage_between(before, painted()).regions, {70, 40, 80, 50}));
}

}  // namespace
}  // namespace platform
