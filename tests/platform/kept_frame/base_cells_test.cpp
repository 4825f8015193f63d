/*
 * Checks how the damaged regions of a frame are divided into parts, each starting from a cover or
 * from kept cells, and which cells have to be drawn first. Each call of plan stands for one frame
 * and works on cells held from the calls before, so the order of calls within a test matters. The
 * expected numbers are command indexes in the painted list.
 */
#include "platform/kept_frame/base_cells.hpp"

#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "platform/kept_frame/scene.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct base_cells_of : small_scene {
  using part = base_cells::part;
  using cells = base_cells::cells;
  // Commands: the plain pieces 0, the strip 1 from x 64 to 128, and a pale piece 2 at 80, 40.
  image& strip = add_opaque_strip(rig);
  rectangle& pale = root.add<rectangle>(rect{80, 40, 8, 8}, yellow);
  base_cells held{{200, 200}};

  /// Regions of one frame, each with its lowest change.
  base_cells::frame_plan plan(const std::vector<std::pair<pixel_box, std::size_t>>& regions) {
    // The two lists run side by side, entry for entry, so a region and its lowest change are
    // always added together.
    frame_damage damage;
    for (const auto& [region, lowest] : regions) {
      damage.regions.push_back(region);
      damage.lowest_changes.push_back(lowest);
    }
    return held.plan(painted(), damage);
  }
};

TEST_F(base_cells_of, a_region_starts_on_the_cells_drawn_for_it_while_they_hold_what_lies_below) {
  const pixel_box region{10, 10, 40, 40};
  base_cells::frame_plan first = plan({{region, 1}});
  EXPECT_THAT(first.parts, ElementsAre(part{region, part::start::base, 1}));
  // The numbers are the first command drawn and the one to stop before: 0 and 1 mean command 0
  // alone, all that lies below the change.
  EXPECT_THAT(first.new_cells, ElementsAre(cells{{0, 0, 64, 64}, 0, 1}));

  // The same box twice in one frame, first with command 0 lying still and then with nothing still
  // below it; only the first can use the cell.
  const base_cells::frame_plan again = plan({{region, 1}, {region, 0}});
  EXPECT_THAT(again.parts,
              ElementsAre(part{region, part::start::base, 1}, part{region, part::start::cover, 0}))
      << "the ground covers all, and the cells hold more than lies still";
  EXPECT_THAT(again.new_cells, IsEmpty());
  far_away.x -= 10;
  EXPECT_THAT(plan({{region, 1}}).new_cells, IsEmpty()) << "a change beyond the cell";
  piece.x += 1;
  EXPECT_THAT(plan({{region, 1}}).new_cells, ElementsAre(cells{{0, 0, 64, 64}, 0, 1}))
      << "drawn anew after a change within";
}

TEST_F(base_cells_of, a_region_comes_in_parts_by_its_cells_and_covers) {
  const pixel_box on_strip{70, 30, 120, 60};
  const base_cells::frame_plan first = plan({{on_strip, 1}, {on_strip, 2}});
  EXPECT_THAT(first.parts,
              ElementsAre(part{on_strip, part::start::cover, 1}, part{on_strip, part::start::base, 2}));
  // The strip hides the whole cell, so drawing starts with command 1 and leaves out command 0.
  EXPECT_THAT(first.new_cells, ElementsAre(cells{{64, 0, 128, 64}, 1, 2})) << "drawn over the strip";
  piece.set_position({80, 20});
  EXPECT_THAT(plan({{on_strip, 2}}).new_cells, IsEmpty()) << "a change under the strip";

  // Cut at the cell edges 64 and 128. The middle part starts on the strip and needs no cell, so
  // only the outer two ask for new ones.
  const pixel_box across{40, 100, 140, 120};
  const pixel_box down{150, 130, 190, 200};
  const base_cells::frame_plan split = plan({{across, 1}, {down, 1}});
  EXPECT_THAT(split.parts, ElementsAre(part{{40, 100, 64, 120}, part::start::base, 1},
                                       part{{64, 100, 128, 120}, part::start::cover, 1},
                                       part{{128, 100, 140, 120}, part::start::base, 1},
                                       part{down, part::start::base, 1}));
  EXPECT_THAT(split.new_cells, ElementsAre(cells{{0, 64, 64, 128}, 0, 1}, cells{{128, 64, 192, 128}, 0, 1},
                                           cells{{128, 128, 192, 200}, 0, 1}))
      << "the cells below the second region alike, and joined";
}

TEST_F(base_cells_of, a_cell_that_a_region_relies_on_stays_as_it_is_for_the_others_of_the_frame) {
  const pixel_box first{0, 0, 30, 30};
  const pixel_box beside{32, 32, 60, 60};
  // Both regions lie in the cell 0..64. The first needs commands 0 and 1 in it, which is one too
  // many for the second, so that one starts from the ground.
  const base_cells::frame_plan both = plan({{first, 2}, {beside, 1}});
  EXPECT_THAT(both.parts,
              ElementsAre(part{first, part::start::base, 2}, part{beside, part::start::cover, 0}));
  EXPECT_THAT(both.new_cells, ElementsAre(cells{{0, 0, 64, 64}, 0, 2}));
  EXPECT_THAT(plan({{beside, 1}}).new_cells, ElementsAre(cells{{0, 0, 64, 64}, 0, 1}))
      << "drawn lower in the next frame";
}

TEST_F(base_cells_of, a_cell_keeps_no_picture_alive) {
  texture_ptr picture = rig.host().runtime().assets.graphics().make_texture(
      bitmap{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 4, 90)});
  // Watches the picture without owning it. The only pointer of the test is then moved into the
  // image, since a copy left here would keep it alive.
  const std::weak_ptr<texture> watched = picture;
  auto& shown = root.add<image>(std::move(picture));
  shown.set_position({30, 30});
  // The picture goes to the back and then the ground behind it: ground 0, picture 1, the other
  // plain pieces 2, strip 3. A lowest change of 3 thus puts the picture into the cell.
  shown.to_back();
  ground.to_back();
  // Makes sure that the cell was planned with the picture in it; otherwise its release would prove
  // nothing.
  ASSERT_THAT(plan({{{10, 10, 40, 40}, 3}}).new_cells, ElementsAre(cells{{0, 0, 64, 64}, 0, 3}));
  shown.remove_self();
  rig.host().frame();
  EXPECT_TRUE(watched.expired()) << "a cell names what it drew by the pictures' serials";
}

}  // namespace
}  // namespace platform
