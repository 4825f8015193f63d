/*
 * Checks a scrolling map that builds its cells when they come into view and preloads the others on
 * a timer, followed by the geometry used for hit tests. The fixture's callbacks append to drawn
 * and heard, so a test can tell which cells were built, in what order, and when loading ended.
 * Parameters are read when the map is made, so a test changes them before calling make().
 */
#include <fmt/core.h>

#include "quorvane/ui/map/c_mapview.hpp"
#include "quorvane/ui/map/mod_collisions.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

/// Six cells of 1000 x 1000 at half size, numbered from the bottom. Each has two levels; the top one has
/// none.
class map_view : public ui_fixture {
protected:
  // Cell n holds the levels 2n - 1 and 2n. The last cell starts at 11 with a count of 0, although
  // its file contains two icons like the others.
  map_view() {
    for (int cell = 1; cell <= 6; ++cell) {
      rig.write_resource(fmt::format("res/cell_{}.tui", cell), R"({"ver": 3, "type": "group", "id": "root",
        "sequences": [{"name": "idle", "sequenceId": 0, "autoPlay": true}], "children": [
        {"type": "group", "id": "itm_levels", "pos": [-500, -400, 1], "children": [
          {"type": "sprite", "image": "green.png", "anchor": [0.5, 0.5], "pos": [200, 700, 1]},
          {"type": "sprite", "image": "green.png", "anchor": [0.5, 0.5], "pos": [600, 300, 1]}]}]})");
      params.grids_data.push_back({2 * cell - 1, cell < 6 ? 2 : 0});
    }
  }

  c_mapview& make() { return rig.root().add<c_mapview>(rig->tui, params); }

  std::vector<int> drawn;
  // These initial values are set before the constructor's body runs, which then adds the cell
  // data.
  mapview_params params{
      .width = 500,
      .height = 600,
      .grid_width = 1000,
      .grid_height = 1000,
      .grid_rows = 6,
      .grid_vdir = -1,
      .scale = 0.5,
      .grid_file = "cell_%d.tui",
      .level_update_func = [this](int level, const tui_node&) { drawn.push_back(level); },
      .level_tapped_func = [this](int level, const tui_node&) { heard.push_back(std::to_string(level)); },
      .callback_when_load_finished = [this] { heard.emplace_back("loaded"); },
      .pre_load_time = 99ms};
};

TEST_F(map_view, builds_what_is_in_view_and_preloads_the_rest_from_the_top) {
  c_mapview& map = make();
  // The view of 600 shows 1200 map units at half scale, which reaches into the second cell. Two
  // preload steps of 99 ms then build cell 6 and cell 5.
  EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(map.get_itm_level(9));
  rig.advance(198ms);
  EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 11, 12, 9, 10));
  EXPECT_TRUE(map.get_itm_level(9));
  EXPECT_FALSE(map.get_itm_level(11)) << "an icon beyond its cell's count";

  rig.advance(198ms);
  // The last two cells are built by now, but the end is reported later than the last step.
  EXPECT_THAT(heard, IsEmpty());
  rig.advance(1s);
  EXPECT_TRUE(map.all_loaded());
  EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(map_view, a_drag_builds_what_it_uncovers_and_holds_the_preload_back) {
  c_mapview& map = make();
  // Dragging down by 570 uncovers the map up to 600 + 570 = 1170, within the third cell of 500
  // each. No preloaded cell may appear among the drawn ones during the drag.
  rig.host().drag({50, 20}, {50, 590}, 20);
  EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5, 6));
  map.scroll_to_level(99);
  rig.advance(3s);
  EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(map_view, preloads_although_its_owner_scrolls_at_once) {
  make().scroll_to_level(5, 0ms);
  rig.advance(1s);
  EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(map_view, scrolls_a_level_to_a_third_of_the_height_within_the_map) {
  params.load_all = true;
  c_mapview& map = make();
  // The map is 3000 high on screen and starts at its bottom: 600 - 3000 = -2400.
  EXPECT_EQ(map.scrollview().content_position(), (point{0, -2400}));
  // Level 5 is the first icon of cell 3, which begins 3000 below the top: 3000 + 700 = 3700. The
  // local form counts from the middle of the map and includes the shift of itm_levels: 3500 - 400
  // + 700 - 3000 = 800.
  EXPECT_EQ(map.get_level_xy(5), (point{200, 3700}));
  EXPECT_EQ(map.get_level_xy(5, true), (point{-300, 800}));
  EXPECT_FALSE(map.get_level_xy(11));

  map.scroll_to_level(5, 400ms, [&] { heard.emplace_back("scrolled"); });
  rig.advance(399ms);
  EXPECT_THAT(heard, IsEmpty());
  rig.advance(1s);
  // 3700 * 0.5 - 600 / 3 = 1650. The icon itself shows up at 250 instead of 200 because its group
  // sits 100 units lower, or 50 on screen.
  EXPECT_EQ(map.scrollview().content_position(), (point{0, -1650}));
  EXPECT_EQ(map.map_content().local_to_content(*map.get_level_xy(5, true)), (point{100, 250}));
  rig.host().tap({100, 250});
  // A drag that begins on an icon must not count as a tap, so 5 is heard once.
  rig.host().drag({100, 250}, {100, 300});
  EXPECT_THAT(heard, ElementsAre("scrolled", "5"));
}

TEST_F(map_view, animates_built_cells_and_builds_released_ones_again) {
  params.grid_cols = 3;
  params.grid_rows = 2;
  params.grid_hdir = -1;
  params.load_all = true;
  c_mapview& map = make();
  // Counting starts at the lower right, which makes the left cell of the lower row the third.
  EXPECT_EQ(map.xy2index(1, 2), 3);
  const std::size_t objects = rig.stage().object_count();

  int ended = 0;
  map.play_anim({}, 1, {}, on_completed(rig.life, [&] { ++ended; }));
  map.cancel_anim(2);
  rig.host().frame();
  // The animation starts in all six cells, and the cancelled one does not report its end.
  EXPECT_EQ(ended, 5);

  map.release_grids();
  EXPECT_FALSE(map.get_itm_levels(1));
  map.load_grids(
      false, [&] { heard.emplace_back("again"); }, 10ms);
  rig.advance(1s);
  EXPECT_THAT(heard, ElementsAre("again"));
  // Rebuilding must restore the same number of objects, so nothing of the released cells may be
  // left on the stage.
  EXPECT_EQ(rig.stage().object_count(), objects);
}

TEST_F(map_view, stops_preloading_when_it_is_removed) {
  make().remove_self();
  rig.advance(1s);
  EXPECT_EQ(drawn.size(), 4);
}

TEST(collisions, touching_counts_and_the_least_gap_does_not) {
  using namespace mod_collisions;
  const rect box{0, 0, 10, 10};
  // Each pair touches exactly at gap 0, as with the point (3, 4) at distance 5 from the centre of
  // a circle of radius 5, or (-2, 3) with 2 + 3 = 5 in the diamond. A gap of 0.01 must turn every
  // answer to false.
  for (const float gap : {0.0F, 0.01F}) {
    const std::vector<bool> answers{pointInRect({10 + gap, 10}, box),
                                    pointInCircle({3 + gap, 4}, {{}, 5}),
                                    pointInDiamond({-2 - gap, 3}, {{}, 5}),
                                    rectInRect({5, 5 + gap, 5, 5}, box),
                                    circleInCircle({{3 + gap, 4}, 1}, {{}, 6}),
                                    diamondInDiamond({{2 + gap, 3}, 1}, {{}, 6}),
                                    intersectRects({10 + gap, 0, 5, 5}, box),
                                    intersectCircles({{3 + gap, 4}, 2}, {{}, 3}),
                                    intersectDiamonds({{2 + gap, 3}, 2}, {{}, 3}),
                                    intersectRectWithCircle(box, {{5, -3 - gap}, 3}),
                                    intersectRectWithCircle(box, {{13 + gap, 14}, 5}),
                                    intersectRectWithDiamond(box, {{-2 - gap, 13}, 5})};
    EXPECT_THAT(answers, testing::Each(gap == 0));
  }
  // A shared centre is not enough: the larger circle does not fit into the smaller one.
  EXPECT_FALSE(circleInCircle({{}, 6}, {{}, 1}));
}

}  // namespace
}  // namespace quorvane
