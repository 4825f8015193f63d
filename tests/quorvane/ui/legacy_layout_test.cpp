/*
 * Covers layouts of version 2, which go through the same loadtui call as newer ones but follow
 * rules of their own. Placing, label keys, button protection and sounds differ from the newer
 * loader, and the expected values here pin those differences down. They are behaviour that old
 * files depend on, so they should not be evened out with the newer tests.
 */
#include "quorvane/ui/legacy/mgr_tui_0.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

class legacy_layouts : public ui_fixture {
protected:
  // The version number in the text is what marks the file as old. Events of the tree go to the
  // fixture's heard list through record().
  tui_node load_old(const std::string& children) {
    rig.write_resource("res/old.tui",
                       R"({"ver": 2, "type": "group", "id": "root", "children": [)" + children + "]}");
    return rig->tui.loadtui(rig.root(), "old.tui", record());
  }
};

TEST_F(legacy_layouts, every_kind_of_node_is_placed_and_drawn) {
  // A file of the newer form nested in an old one is built by the old rules: its rect appears,
  // while its container is left out and its sequence cannot be played.
  write_layout("inner.tui",
               R"({"type": "rect", "id": "nested", "boxsize": [50, 100, 1], "color": [0, 0, 255]},
                               {"type": "container", "id": "newer"})",
               R"("sequences": [{"name": "idle", "sequenceId": 0}])");
  const tui_node root = load_old(R"(
    {"type": "group", "pos": [200, 100, 1], "anchor": [0.5, 0.5], "boxsize": [100, 40, 0], "scale": [2, 2],
     "children": [{"type": "rect", "id": "rect", "color": [0, 255, 0], "visible": false}]},
    {"type": "sprite", "id": "file", "pos": [10, 20, 0, 1], "image": "red.png"},
    {"type": "sprite", "id": "holder", "pos": [100, 300, 1], "image": "green.png", "children": [
      {"type": "sprite", "id": "on_sprite", "pos": [100, 0, 0], "anchor": [0.5, 0.5], "image": ["sheet.jsn", "a"]}]},
    {"type": "animation", "id": "animation", "pos": [300, 300, 1], "image": ["", "sheet.png"], "alpha": 0.5, "reverse": true,
     "s_width": 30, "s_height": 30, "s_numFrames": 2, "s_start": 1, "s_count": 2, "s_time": 200},
    {"type": "scale9sprite", "id": "panel", "pos": [400, 300, 1], "boxsize": [100, 100, 0],
     "image": ["", "green.png"], "imagesize": [30, 60]},
    {"type": "button", "id": "button", "pos": [50, 25, 4], "anchor": [0.5, 0.5], "imagedefault": ["", "red.png"]},
    {"type": "labelbmf", "id": "bmf", "pos": [300, 500, 1], "font": "fonts/abc.fnt", "text": "AV"},
    {"type": "inputtext", "id": "field", "pos": [100, 700, 1], "boxsize": [200, 40]},
    {"type": "tui", "id": "slot", "pos": [400, 700, 1], "boxsize": [100, 40, 0], "tui": "inner.tui"},
    {"type": "scrollview", "id": "list", "pos": [100, 800, 1], "anchor": [0, 1], "boxsize": [80, 60, 0], "tui": "inner.tui"})");

  // The anchor shift is not scaled here: the group of 100 by 40 moves by 50 and 20 and then
  // doubles, which gives (150, 80) instead of (100, 60). Its rect has no boxsize and fills it, and
  // is expected green in spite of visible being false. The panel and the bitmap label stand with
  // their lower left corner on their position instead of their centre. The fourth number in the
  // position of file has no effect.
  const std::vector<placed_node> expected{
      {"rect", {150, 80, 200, 80}, green},     {"file", {10, 1096, 40, 20}, red},
      {"on_sprite", {185, 285, 30, 30}, blue}, {"animation", {270, 270, 30, 30}, green},
      {"panel", {400, 200, 100, 100}, green},  {"button", {300, 842, 40, 20}, red},
      {"bmf", {300, 480, 18, 20}, red},        {"field", {100, 660, 200, 40}, {}},
      {"nested", {400, 660, 50, 40}, blue},    {"list", {100, 800, 80, 60}, {}}};
  const platform::bitmap screen = expect_placed(root, expected);
  EXPECT_EQ(screen.at(120, 830), blue) << "the scroll view's content";
  EXPECT_EQ(root.tui_all("holder").position(), (point{100, 300}));
  EXPECT_FALSE(root.tui_all("newer"));
  EXPECT_FALSE(root.tui_all("slot").play("idle", 1));
}

TEST_F(legacy_layouts, labels_are_aligned_in_their_box_and_keyed_by_their_own_full_id) {
  // Here the key equals the full id, with a dot before the last part too.
  rig.write_resource("quorvane_app/lang/lang_xx.jsn", R"({"old.root.right": "Translated"})");
  rig->lang.setLang("xx");
  const tui_node root = load_old(R"(
    {"type": "label", "id": "right", "pos": [100, 100, 1], "boxsize": [200, 40], "halign": 2, "valign": 0},
    {"type": "label", "id": "boxless", "pos": [300, 300, 1], "anchor": [1, 1], "text": "Hello"})");
  EXPECT_EQ(root.tui_all("right").getText(), "Translated");
  // The box stands on its position, so it spans x from 100 to 300 and y from 60 to 100. The text
  // keeps to the right and top edges.
  EXPECT_FLOAT_EQ(root.tui_all("right")->content_bounds().right(), 300);
  EXPECT_FLOAT_EQ(root.tui_all("right")->content_bounds().top, 60);
  // Without a box the anchor of [1, 1] is ignored and the text is centred on its position.
  EXPECT_EQ(root.tui_all("boxless")->content_bounds().center(), (point{300, 300}));
}

TEST_F(legacy_layouts, buttons_are_protected_for_longer_and_record_nothing) {
  const tui_node pressed = load_old(button("b", {100, 100}, R"("playsound": "click")")).tui_all("b");
  rig->tui.button_released.connect(rig.life, [](const tui_event&) { FAIL(); });
  // The taps come at 0, 1000 and 1500 ms. The second release is blocked, and since it does not
  // restart the clock, the third one passes.
  for (const auto wait : {0ms, 1000ms, 500ms}) {
    rig.advance(wait);
    tap(pressed);
  }
  EXPECT_THAT(heard, ElementsAre("b began", "b ended", "b began", "b began", "b ended"));
  EXPECT_THAT(rig.audio.played, IsEmpty());
}

TEST_F(legacy_layouts, a_file_that_nests_itself_is_reported) {
  EXPECT_TRUE(load_old(R"({"type": "tui", "id": "loop", "tui": "old.tui"})").tui_all("loop"));
  EXPECT_THAT(take_errors(), ElementsAre(AllOf(HasSubstr("old.tui"), HasSubstr("node loop"))));
}

TEST_F(legacy_layouts, a_tip_fades_and_removes_itself) {
  const tui_node tip = rig->tui.legacy().showTip("Saved");
  rig.advance(750ms);
  EXPECT_FLOAT_EQ(tip->alpha, 0.5);
  rig.advance(750ms);
  // The fade takes 1500 ms in total, and the handle turns false once the tip has removed itself.
  EXPECT_FALSE(tip);
}

}  // namespace
}  // namespace quorvane
