/*
 * Builds trees from small layout texts and compares where the nodes lie, what is drawn, which
 * errors are logged and what the listener hears. The first test calls the placing rules directly
 * with a box of 200 by 100, while the others go through the loader on a stage 1136 high. Positions
 * in a layout depend on the box of the parent, so most expected numbers follow from the boxes
 * further up. In the touch tests the order of taps and waits is part of the check, because a
 * release can block later ones.
 */
#include "platform/widgets/scroll_view.hpp"
#include "quorvane/ui/layout/layout_rules.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

using platform::touch_phase;

class layouts : public ui_fixture {};

TEST(layout_rules, sizes_and_positions_follow_their_codes) {
  const platform::size box{200, 100};
  // With one code, 0 measures y up from the bottom (100 - 20 = 80), 1 down from the top, 2 and 3
  // do the same from the right edge, and 4 takes percentages, again from the bottom. The unknown 5
  // acts like 0, but 9 acts like 1. A second code switches to another numbering, in which 1, 1
  // means right and top and 2, 2 means percentages: 10% of 200 is 20, and 30% up from the bottom
  // is 70.
  const std::vector<std::pair<layout_position, point>> positions{
      {{{10, 20}, 0}, {10, 80}},   {{{10, 20}, 1}, {10, 20}},    {{{10, 20}, 2}, {190, 20}},
      {{{10, 20}, 3}, {190, 80}},  {{{25, 25}, 4}, {50, 75}},    {{{10, 20}, 5}, {10, 80}},
      {{{10, 20}, 9}, {10, 20}},   {{{10, 20}, 0, 0}, {10, 80}}, {{{10, 20}, 1, 1}, {190, 20}},
      {{{10, 30}, 2, 2}, {20, 70}}};
  for (const auto& [given, expected] : positions) EXPECT_EQ(position_in(given, box), expected) << given.code;

  const std::vector<platform::size> sizes{{50, 10}, {100, 10}, {150, 90}, {100, 10}, {50, 10}};
  for (int code = 0; code < 5; ++code) EXPECT_EQ(size_in({{50, 10}, code}, box), sizes[code]) << code;
  // In the box above, 10% of 100 is 10 again and would look like a plain height. A height of 300
  // tells the two apart, since 10% is then 30.
  EXPECT_EQ(size_in({{50, 10}, 4}, {200, 300}), (platform::size{50, 30}));
  EXPECT_FALSE(size_in({{50, 10}, 5}, box));
}

TEST_F(layouts, every_kind_of_node_is_placed_and_drawn) {
  // The size is in percent of whatever box the file is loaded into: 50 by 40 in the tui node of
  // 100 by 40, and 40 by 60 in the scroll view of 80 by 60.
  write_layout("inner.tui",
               R"({"type": "rect", "id": "nested", "boxsize": [50, 100, 1], "color": [0, 0, 255]})");
  const tui_node root = load(R"(
    {"type": "group", "pos": [200, 100, 1], "anchor": [0.5, 0.5], "boxsize": [100, 40, 0], "scale": [2, 2],
     "children": [{"type": "rect", "id": "rect", "boxsize": [100, 100, 1], "color": [0, 255, 0, 9]}]},
    {"type": "container", "pos": [400, 50, 1], "anchor": [0, 1], "boxsize": [200, 100], "children": [
      {"type": "rect", "id": "clipped", "pos": [0, 0, 1], "anchor": [0, 1], "boxsize": [20, 150], "color": [255, 0, 0]}]},
    {"type": "sprite", "id": "file", "pos": [10, 20], "image": "red.png"},
    {"type": "sprite", "id": "frame", "pos": [50, 300, 1], "anchor": [0.5, 0.5], "image": ["sheet.jsn", "b"]},
    {"type": "sprite", "pos": [100, 300, 1], "anchor": [1, 0], "image": ["", "green.png"], "children": [
      {"type": "sprite", "id": "on_sprite", "pos": [50, 50, 4], "anchor": [0.5, 0.5], "image": ["sheet.jsn", "a"]}]},
    {"type": "animation", "id": "animation", "pos": [200, 300, 1], "image": ["sheet.jsn", "a"], "s_autoplay": 1},
    {"type": "scale9sprite", "id": "panel", "pos": [400, 300, 1], "boxsize": [100, 100, 0],
     "image": ["", "green.png"], "imagesize": [30, 60]},
    {"type": "button", "id": "x9", "pos": [100, 500, 1], "anchor": [0, 1], "x9": true, "boxsize": [120, 50],
     "imagedefault": ["sheet.jsn", "a"]},
    {"type": "labelbmf", "id": "bmf", "pos": [300, 500, 1], "font": "fonts/abc.fnt", "text": "AV"},
    {"type": "label", "id": "label", "pos": [400, 500, 1], "anchor": [0, 1], "boxsize": [100, 30], "text": "Hi"},
    {"type": "inputtext", "id": "field", "pos": [100, 700, 1], "boxsize": [200, 40]},
    {"type": "tui", "pos": [400, 700, 1], "boxsize": [100, 40], "tui": "inner.tui"},
    {"type": "scrollview", "id": "list", "pos": [100, 800, 1], "anchor": [0, 1], "boxsize": [80, 60], "tui": "inner.tui"},
    {"type": "emitter", "pos": [400, 900, 1], "emitter_params": {"textureFileName": "red.png", "maxParticles": 50,
     "duration": -1, "particleLifespan": 1, "startParticleSize": 20, "finishParticleSize": 20,
     "startColorRed": 1, "startColorAlpha": 1, "finishColorRed": 1, "finishColorAlpha": 1}},
    {"type": "hologram", "id": "skipped"})");

  // Bounds are in stage coordinates, with the scale applied. The first group is 100 by 40 at
  // double size around (200, 100), so the rect that fills it covers 200 by 80 from (100, 60). It
  // is expected in full green although its fourth colour number is 9. An entry without a colour
  // has its place given and no colour to compare.
  const std::vector<placed_node> expected{{"rect", {100, 60, 200, 80}, green},
                                          {"clipped", {400, 50, 20, 150}, red},
                                          {"file", {10, 1096, 40, 20}, red},
                                          {"frame", {35, 285, 30, 30}, green},
                                          {"on_sprite", {70, 255, 30, 30}, blue},
                                          {"animation", {200, 270, 30, 30}, green},
                                          {"panel", {350, 250, 100, 100}, green},
                                          {"x9", {100, 500, 120, 50}, blue},
                                          {"bmf", {291, 490, 18, 20}, red},
                                          {"label", {400, 500, 100, 30}},
                                          {"field", {100, 660, 200, 40}},
                                          {"nested", {400, 660, 50, 40}, blue},
                                          {"list", {100, 800, 80, 60}}};
  const platform::bitmap screen = expect_placed(root, expected);
  // The clipped rect keeps its bounds of 150, but the container ends at 50 + 100 = 150 on the
  // stage, so nothing may be drawn at y 170.
  EXPECT_EQ(screen.at(410, 170), black) << "beyond the container";
  EXPECT_EQ(screen.at(120, 830), blue) << "the scroll view's content";
  EXPECT_EQ(screen.at(400, 900), red) << "particles";
  EXPECT_FALSE(root.tui_all("skipped"));
  // The corner piece is a third of imagesize in both directions: 30 by 60 gives 10 by 20. It is
  // not stretched with the panel.
  EXPECT_EQ(root.tui_all("panel").children()[0]->content_bounds(), (rect{350, 250, 10, 20}));
}

TEST_F(layouts, the_options_give_the_root_its_box_and_place) {
  rig.write_resource("res/cell.tui", R"({"ver": 3, "type": "group", "id": "root", "pos": [10, 20, 0]})");
  const auto position_with = [&](const tui_options& options) {
    return rig->tui.loadtui(rig.root(), "cell.tui", {}, options).position();
  };
  // The root's y of 20 counts up from the bottom of its parent box: 1136 - 20 = 1116 by default,
  // and 0 - 20 = -20 once that box is set to zero.
  EXPECT_EQ(position_with({}), (point{10, 1116}));
  EXPECT_EQ(position_with({.root_parent_width = 0, .root_parent_height = 0}), (point{10, -20}));
  EXPECT_EQ(position_with({.root_no_pos = true}), point{});
}

TEST_F(layouts, children_can_be_laid_out_again_in_another_box) {
  const tui_node root = load(R"({"type": "group", "id": "small", "boxsize": [100, 50]},
    {"type": "group", "id": "half", "boxsize": [50, 50, 1], "children": [{"type": "group", "id": "corner", "pos": [0, 0, 3]}]})");
  // Moving a node does not change its layout; the call after it does. Half of 100 by 50 is 50 by
  // 25, and the corner node, placed from the right and bottom with no distance, lands on exactly
  // that point.
  root.tui_all("small").as_group()->insert(*root.tui_all("half"));
  root.tui_updateChildrenLayout();
  EXPECT_EQ(root.tui_all("corner").position(), (point{50, 25}));
}

TEST_F(layouts, a_faulty_node_is_named_and_the_rest_is_built) {
  // The first two entries name their own file by its index, fault0.tui and fault1.tui, so they
  // must stay at the front in this order.
  const std::vector<std::pair<std::string, std::string>> faults{
      {R"("type": "tui", "tui": "fault0.tui")", "nested in itself"},
      {R"("type": "scrollview", "tui": "fault1.tui")", "nested in itself"},
      {R"("type": "tui", "tui": "none.tui")", "tui_file not found"},
      {R"("type": "sprite", "image": "none.png")", "none.png"},
      {R"("type": "sprite", "image": ["none.jsn", "a"])", "none.jsn"},
      {R"("type": "sprite", "image": ["sheet.jsn", "z"])", "no frame z"},
      {R"("type": "animation", "image": ["none.jsn", "a"])", "none.jsn"},
      {R"("type": "animation", "image": ["sheet.jsn", "a"],
          "animatedProperties": {"0": {"displayFrame": {"keyframes": [{"value": ["y"]}]}}})",
       "no frame y"},
      {R"("type": "scale9sprite", "image": ["", "none.png"], "imagesize": [9, 9])", "none.png"},
      {R"("type": "button", "imagedefault": ["", "none.png"])", "none.png"},
      {R"("type": "labelbmf", "font": "none.fnt", "text": "A")", "none.fnt"},
      {R"("type": "label", "font": "fonts/None.ttf")", "font None"},
      {R"("type": "label", "stroke": "0,0:stroke_2")", "\"stroke\""},
      {R"("type": "label", "stroke": "0,0,0,255:stroke_1e300")", "\"stroke\""},
      {R"("type": "emitter", "emitter_params": 3)", "\"emitter_params\""},
      {R"("type": "rect", "boxsize": [1, 1, 5])", "size"},
      {R"("type": "group", "pos": ["left", 1])", "\"pos\""},
      {R"("type": "group", "alpha": {})", "\"alpha\""},
      {R"("type": "group", "children": 7)", "\"children\""},
      {R"("type": "group", "animatedProperties": {"0": {"scale": {"keyframes": [{"value": 1}]}}})",
       "\"value\""}};
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const auto& [keys, complaint] = faults[i];
    const std::string file = "fault" + std::to_string(i) + ".tui";
    write_layout(file, R"({"id": "bad", )" + keys + R"(}, {"type": "group", "id": "good"})");
    const tui_node root = rig->tui.loadtui(rig.root(), file);
    // The faulty node itself must also exist, so that code looking it up by its id still finds
    // something.
    EXPECT_TRUE(root.tui_all("bad") && root.tui_all("good")) << keys;
    EXPECT_THAT(take_errors(),
                testing::Contains(AllOf(HasSubstr(file), HasSubstr("node bad"), HasSubstr(complaint))));
  }
  // The faulty trees are still on the stage, and drawing them must work as well.
  rig.host().screenshot();
}

TEST_F(layouts, a_missing_file_is_tried_again_and_a_found_one_is_not) {
  EXPECT_FALSE(rig->tui.loadtui(rig.root(), "test.tui"));
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("!!!error in load tui test.tui  not exist")));

  const tui_node first = load(R"({"type": "group"})");
  // The changed id is not picked up: the second tree still answers to unknow, the id given to a
  // node without one. Removing the first tree leaves the second alone.
  const tui_node second = load(R"({"type": "group", "id": "changed"})");
  first.tui_removeSelf();
  EXPECT_TRUE(second.tui_all("unknow"));
  EXPECT_FALSE(first.tui_all("unknow"));
}

TEST_F(layouts, labels_take_the_language_text_of_their_place) {
  rig.write_resource("quorvane_app/lang/lang_xx.jsn",
                     R"({"test.root.grplbl": "Outer", "inner.rootlbl": "Inner",
                         "test.root.grpother": {"amazon": "For another store"}})");
  rig->lang.setLang("xx");
  write_layout("inner.tui", R"({"type": "labelbmf", "id": "lbl", "font": "fonts/abc.fnt", "text": "A"})");
  const tui_node root = load(R"(
    {"type": "group", "id": "grp", "children": [{"type": "label", "id": "lbl", "text": "Written"},
                                                {"type": "label", "id": "other", "text": "Written"}]},
    {"type": "tui", "id": "slot", "tui": "inner.tui"})");

  EXPECT_EQ(root.tui_all("lbl").getText(), "Outer");
  EXPECT_EQ(root.tui_all("other").getText(), "Written");
  // Both files contain an lbl. A search from the root returns the outer one, so the inner label
  // has to be looked up from its slot.
  EXPECT_EQ(root.tui_all("slot").tui_all("lbl").getText(), "Inner");
  EXPECT_EQ(root.tui_all("lbl").get_full_id(), "test.root.grp.lbl");
  EXPECT_EQ(root.tui_all("slot").tui_all("lbl").get_full_id(), "inner.root.lbl");
  root.set_child_text("other", 5);
  root.set_child_text("missing", "harmless");
  EXPECT_EQ(root.tui_all("other").getText(), "5");
}

TEST_F(layouts, releases_share_one_protection_clock_and_all_are_recorded) {
  const tui_node root = load(button("a", {100, 100}) + "," + button("b", {200, 100}) + "," +
                             button("free", {300, 100}, R"("protectedms": 0)"));
  lines recorded;
  rig->tui.button_released.connect(rig.life,
                                   [&](const tui_event& event) { recorded.emplace_back(event.id()); });

  tap(root.tui_all("a"));
  rig.advance(300ms);
  // 300 ms after a, the release of b is withheld from the listener; after 450 ms it passes. The
  // blocked release and that of free, whose own protection is 0, do not restart the clock, or the
  // last tap would be blocked too. The signal still gets all four releases.
  tap(root.tui_all("b"));
  tap(root.tui_all("free"));
  rig.advance(150ms);
  tap(root.tui_all("b"));
  EXPECT_THAT(heard,
              ElementsAre("a began", "a ended", "b began", "free began", "free ended", "b began", "b ended"));
  EXPECT_THAT(recorded, ElementsAre("a", "b", "free", "b"));
}

TEST_F(layouts, a_button_breathes_until_it_is_pressed_and_zooms_while_it_is_held) {
  const tui_node pressed =
      load(button("b", {100, 100},
                  R"("scale": [2, 1], "breath": true, "zoominontouch": true, "zoomontouch": true,
                                      "playsound": "click", "imageover": ["", "green.png"])"))
          .tui_all("b");
  rig.advance(1150ms);
  // Breathing multiplies the node's own scale: 2 * 1.04 here. The press then stops it at that
  // point and zooms to 0.9 of the scale reached, so y becomes 1.04 * 0.9.
  EXPECT_FLOAT_EQ(pressed->xScale, 2.08F);

  touch(touch_phase::began, {100, 100});
  rig.advance(300ms);
  EXPECT_FLOAT_EQ(pressed->yScale, 1.04F * 0.9F);
  EXPECT_EQ(rig.pixel_at({100, 100}), green);
  EXPECT_THAT(rig.audio.played, ElementsAre("s_click.mp3"));

  // Lifting the finger far from the button cancels the press. The zoom returns to the 1.04 at
  // which breathing stopped and not to 1.
  touch(touch_phase::ended, {400, 400});
  rig.advance(300ms);
  EXPECT_FLOAT_EQ(pressed->yScale, 1.04F);
  EXPECT_THAT(heard, ElementsAre("b began", "b cancelled"));

  // Started again just before the removal, so that a timeline outliving its node would be counted.
  pressed.play_breath();
  pressed->remove_self();
  EXPECT_EQ(c_timeline::playing_count(rig.stage()), 0);
}

TEST_F(layouts, a_listener_may_remove_its_own_tree) {
  write_layout("test.tui", button("b", {100, 100}, R"("zoomontouch": true)"));
  tui_node root;
  // The listener refers to root, which is assigned when loading returns and must therefore be
  // declared first. It uses the id after removing the tree, so the id has to stay valid until the
  // listener is done.
  root = rig->tui.loadtui(rig.root(), "test.tui", on_release([&](std::string_view id) {
                            root.tui_removeSelf();
                            heard.emplace_back(id);
                          }));
  rig.host().tap({100, 100});
  rig.host().frame();
  EXPECT_FALSE(root);
  EXPECT_THAT(heard, ElementsAre("b"));
}

TEST_F(layouts, touchable_nodes_and_scroll_views_report_to_the_listener) {
  rig.write_resource("res/tall.tui", R"({"ver": 3, "type": "group", "id": "root", "children": [
      {"type": "rect", "anchor": [0, 1], "boxsize": [400, 900]}]})");
  const tui_node root = load(R"(
    {"type": "rect", "id": "pad", "touchable": true, "pos": [0, 100, 1], "boxsize": [100, 100]},
    {"type": "scrollview", "id": "list", "pos": [200, 0, 1], "anchor": [0, 1], "boxsize": [200, 300],
     "direction": 1, "bounces": false, "tui": "tall.tui"})");
  tap(root.tui_all("pad"));
  // One step gives a single moved event. Direction 1 scrolls vertically: of the way (-50, -100)
  // only the -100 reaches the content.
  rig.host().drag({300, 250}, {250, 150}, 1);
  EXPECT_THAT(heard,
              ElementsAre("pad began", "pad ended", "pad tap", "list began", "list moved", "list ended"));
  EXPECT_EQ(root.tui_all("list").as<platform::scroll_view>()->content_position(), (point{0, -100}));
}

}  // namespace
}  // namespace quorvane
