/*
 * Plays scripted tutorials over a loaded screen and checks what they show, which touches they let
 * through and how they end. Steps are JSON: they place tips, pointers and a dimming mask, then
 * wait for a tap or a drag before moving on. Commands from the script and presses that reach the
 * game go into the same list, so their order can be compared. The second fixture covers a simpler
 * guide that points at one control after another.
 */
#include "platform/display/shapes.hpp"
#include "quorvane/ui/tutorial/mod_tutorial.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

using platform::touch_phase;

constexpr point left_cell{100, 500};
constexpr point right_cell{200, 500};
constexpr point booster{300, 900};
constexpr const char* drag_step = R"({"1": {"actions": [{"type": "drag", "anchor_id_begin": "left",
    "anchor_id_end": "right", "rect_begin": {"x": 0, "y": 0}, "rect_end": {"x": 0, "y": 0}, "cmd": "move"}]}})";

// The parameter is true for the simulator profile and false for the desktop one; only the test of
// the mask files expects a difference.
class tutorials : public ui_fixture, public testing::WithParamInterface<bool> {
protected:
  tutorials()
      : ui_fixture(GetParam() ? platform::device_profile::simulator() : platform::device_profile::desktop()) {
    write_layout("test.tui", button("booster", booster, R"("protectedms": 0)"));
    rig.root().add<platform::rectangle>(rig.stage().content_rect());
    screen = rig->tui.loadtui(rig.root(), "test.tui",
                              on_release([this](std::string_view id) { heard.emplace_back(id); }));
    rig.write_resource("res/tip.tui", R"({"ver": 3, "type": "group", "id": "root", "children": [
        {"type": "label", "id": "lbl_tip"}, )" +
                                          button("btn_action", {0, 40}, R"("protectedms": 0)") + "]}");
  }

  /// Returns once the first step takes touches.
  platform::handle<mod_tutorial> start(const std::string& steps) {
    // Knows only the two cells. Any other name, such as "booster", has to be found as a control of
    // the layout.
    const auto anchor_of = [](std::string_view id) -> std::optional<anchor_record> {
      if (id != "left" && id != "right") return std::nullopt;
      return anchor_record{id == "left" ? left_cell.x : right_cell.x, left_cell.y, 80, 80};
    };
    const auto obey = [this](const std::string& cmd, const json_value& params) {
      heard.push_back(cmd + params["n"].text_or());
    };
    const platform::handle<mod_tutorial> tutorial =
        mod_tutorial::start(rig->tui, json_value::parse(steps), {screen, 3, owner, anchor_of, obey});
    rig.advance(250ms);
    return tutorial;
  }

  // Tells by the length of the list whether a tap reached the button, and leaves the button's name
  // there when it did.
  bool game_takes_touches() {
    const std::size_t before = heard.size();
    rig.host().tap(booster);
    return heard.size() > before;
  }

  tui_node screen;
  platform::lifetime owner;
};

TEST_P(tutorials, run_from_the_first_step_to_the_last) {
  // Steps run by number and end at the first gap: there is no 5, so "6" is never reached and the
  // tutorial is over after 4.
  const auto tutorial = start(R"({
    "1": {"anchor_id": "_screen_rt", "tip": {"tui": "tip.tui", "txt": "Welcome", "btn": false,
          "pos": {"x": -300, "y": 200}, "pop_sound": "pop", "btn_sound": "click"}},
    "2": {"anchor_id": "left", "wait_time_ms": 2000, "tip": {"tui": "tip.tui", "txt": "Swap", "pos": {"x": 0, "y": -200}},
          "mask": {"alpha": 0.5, "transparent_areas": [{"type": "circle"}, {"type": "anchor_rect", "anchor_id": "right"}]},
          "actions": [{"type": "drag", "anchor_id_end": "right", "single_track": true, "rect_begin": {"x": 0, "y": 0},
                       "rect_end": {"x": 0, "y": 0}, "cmd": "move", "cmd_params": {"n": 2}}]},
    "3": {"pointers": [{"tui": "tip.tui", "anchor_id": "booster", "pos": {"x": 0, "y": -90}, "rotation": 90}],
          "actions": [{"type": "objclick", "anchor_id": "booster"}]},
    "4": {"anchor_id": "left", "actions": [{"type": "click", "cmd": "click"}]},
    "6": {}})");
  const tui_node overlay = tutorial;
  EXPECT_NEAR(rig.pixel_at(right_cell)[0], 255 * 0.3, 2);
  EXPECT_FALSE(game_takes_touches());
  // The top right corner at 640, 0 plus the offset of -300, 200.
  EXPECT_EQ(overlay.tui_all("root").position(), (point{340, 200}));
  // The tip's button lies 40 below its root. With no action in this step it is the only way on,
  // although "btn" is false. The second tap comes before step 2 and must not count for it.
  rig.host().tap({340, 240});
  rig.host().tap({340, 240});
  rig.advance(300ms);
  EXPECT_THAT(rig.audio.played, testing::IsSupersetOf({"s_pop.mp3", "s_click.mp3"}));

  EXPECT_EQ(overlay.tui_all("lbl_tip").getText(), "Swap") << "a double tap skips no step";
  EXPECT_FALSE(overlay.tui_all("btn_action").is_visible());
  EXPECT_EQ(rig.pixel_at(right_cell)[0], 255);
  // The circle lifts the mask only in part: plain mask of alpha 0.5 would leave half of the white,
  // here 0.65 remains.
  EXPECT_NEAR(rig.pixel_at(left_cell)[0], 255 * 0.65, 2);
  rig.host().drag(right_cell, left_cell);
  EXPECT_THAT(heard, IsEmpty());
  // Passes over the right cell and ends beyond it, while the next drag stops there after a single
  // move. Together they may give the command only once.
  rig.host().drag(left_cell, {400, 500}, 6);
  rig.host().drag(left_cell, right_cell, 1);
  EXPECT_THAT(heard, ElementsAre("move2"));

  rig.advance(2100ms);
  EXPECT_FALSE(overlay.tui_all("root"));
  // During the 2000 ms of wait_time_ms the tip is gone, but the game stays locked until the next
  // step begins.
  EXPECT_FALSE(game_takes_touches());
  rig.advance(400ms);
  // The booster at 300, 900 plus the pointer's offset of 0, -90.
  EXPECT_EQ(overlay.tui_all("root").position(), (point{300, 810}));
  tap(overlay.tui_all("btn_action"));
  rig.advance(300ms);
  EXPECT_TRUE(overlay.tui_all("root")) << "a pointer's button leads nowhere";
  rig.host().tap(booster);
  rig.advance(300ms);

  rig.host().drag(left_cell, right_cell);
  EXPECT_TRUE(tutorial->is_tutorialing());
  rig.host().tap(left_cell);
  // The tutorial counts as over with the last tap, while its overlay lives on for up to 250 ms
  // more.
  EXPECT_FALSE(tutorial->is_tutorialing());
  EXPECT_THAT(heard, ElementsAre("move2", "booster", "click"));
  rig.advance(250ms);
  EXPECT_FALSE(tutorial);
  EXPECT_TRUE(game_takes_touches());
}

TEST_P(tutorials, a_drag_counts_backwards_and_when_only_its_release_arrives) {
  start(drag_step);
  touch(touch_phase::began, right_cell);
  // No move comes between press and release, so the drag has to be judged by where it ends.
  // Without single_track either direction counts.
  touch(touch_phase::ended, left_cell);
  EXPECT_THAT(heard, ElementsAre("move"));
}

TEST_P(tutorials, go_with_their_screen_and_with_their_owner) {
  auto tutorial = start(drag_step);
  // Ends the current lifetime and leaves a usable one for the second start.
  owner.renew();
  rig.host().drag(left_cell, right_cell);
  EXPECT_FALSE(tutorial);
  EXPECT_THAT(heard, IsEmpty());

  tutorial = start(drag_step);
  screen->remove_self();
  rig.host().frame();
  EXPECT_FALSE(tutorial);
}

TEST_P(tutorials, a_malformed_step_ends_them_rather_than_lock_the_game) {
  start(R"({"1": {"actions": [{"type": "shake"}]}})");
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("step 1: \"type\"")));
  EXPECT_TRUE(game_takes_touches());
}

TEST_P(tutorials, only_a_device_keeps_masks_in_files_and_only_those_that_fit) {
  // The name is built from the 3 passed to start, the step number and the version.
  const std::string file =
      "3_1_ver" + rig->appinfo.get_appinfo("ver_string").text_or() + "_tutorial_snapshot.png";
  const auto keep_mask = [&](platform::pixel_size size) {
    rig.write_picture("mask.png", size, {0, 0, 1});
    rig.write_file(file, platform::folder::temporary, rig.read_file("mask.png", platform::folder::resources));
  };
  const auto shown_colour = [&] {
    const auto tutorial = start(drag_step);
    const pixel colour = rig.pixel_at({5, 5});
    remove(tutorial);
    return colour;
  };

  keep_mask({640, 1136});
  // A kept mask that fits is shown as it is, hence blue, but the simulator ignores the file and
  // draws its own.
  EXPECT_EQ(shown_colour() == blue, !GetParam());
  keep_mask({768, 1024});
  EXPECT_NEAR(shown_colour()[2], 255 * 0.3, 2);
  const auto kept = rig.runtime().assets.graphics().decode(rig.read_file(file, platform::folder::temporary));
  // On a device the mask of the wrong size has been replaced by a new one 640 wide; the simulator
  // leaves the file alone.
  EXPECT_EQ(kept.value().size.width, GetParam() ? 768 : 640);
}

INSTANTIATE_TEST_SUITE_P(on, tutorials, testing::Bool(),
                         [](const auto& each) { return each.param ? "simulator" : "device"; });

class step_guide : public ui_fixture {
protected:
  step_guide() {
    for (const char* picture : {"2", "3"}) {
      rig.write_picture("res/images/tutorial/" + std::string(picture) + ".png", {10, 10});
    }
    // "missing" names no control of the layout and must do no harm. As there is no step 3, the
    // guide ends after the second control.
    rig.write_resource("res/guide.jsn", R"({"default": {"support_button": ["missing", "help"]},
        "1": {"id": "first", "adjustType": "2"}, "2": {"id": "second", "adjustType": "2"}, "4": {"id": "first"}})");
    write_layout("test.tui", button("first", {100, 100}) + "," + button("second", {500, 900}) + "," +
                                 button("help", {300, 300}));
    screen = rig->tui.loadtui(rig.root(), "test.tui",
                              on_release([this](std::string_view id) { heard.emplace_back(id); }));
    // Counted before the guide starts, so anything it leaves behind shows up as a difference.
    objects_before = rig.stage().object_count();
    rig->guide.doGuide(screen, "guide.jsn", {.isModal = true});
  }

  // The guide's pointer is taken to be the last child of the root, so nothing may be added there
  // after it.
  point pointer() { return rig.root().children().back()->position(); }

  tui_node screen;
  std::size_t objects_before = 0;
};

TEST_F(step_guide, lets_through_only_the_control_of_the_step_and_the_support_buttons) {
  // Starts 25, 15 away from the control at 100, 100. For the control at 500, 900 the offset is
  // reversed, which gives 475, 885.
  EXPECT_EQ(pointer(), (point{125, 115}));
  rig.advance(300ms);
  EXPECT_EQ(pointer(), (point{105, 95}));

  for (const char* id : {"second", "help", "first"}) {
    rig.advance(600ms);
    tap(screen.tui_all(id));
  }
  EXPECT_EQ(pointer(), (point{475, 885}));
  rig.advance(600ms);
  tap(screen.tui_all("second"));
  // "second" is blocked while step 1 waits for "first", and "help" passes without moving the guide
  // on.
  EXPECT_THAT(heard, ElementsAre("help", "first", "second"));
  EXPECT_EQ(rig.stage().object_count(), objects_before);
}

TEST_F(step_guide, leaves_nothing_behind_when_it_is_replaced_or_loses_its_screen) {
  rig->guide.doGuide(screen, "guide.jsn", {.isModal = true});
  const std::size_t with_guide = rig.stage().object_count();
  screen.tui_removeSelf();
  const std::size_t of_screen = with_guide - rig.stage().object_count();
  rig.host().frame();
  // The guide goes a frame after its screen. Parts left by the replaced guide would make this
  // count too high.
  EXPECT_EQ(rig.stage().object_count(), objects_before - of_screen);
}

}  // namespace
}  // namespace quorvane
