/*
 * Loads layouts whose keyframes are written as JSON and plays their named sequences by the clock.
 * One layout holds an animated image and a slot with a nested layout that has a sequence of its
 * own, so the tests can tell which of the two is moving. Callbacks made by note record how a
 * sequence ended, completed or canceled, in the order it happened.
 */
#include "platform/display/image.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

class sequences : public ui_fixture {
protected:
  sequences() {
    write_layout("inner.tui",
                 R"({"type": "group", "id": "inner", "animatedProperties": {"1": {"rotation": {"keyframes": [
                     {"time": 0, "value": 0}, {"time": 0.2, "value": 90, "easing": {"type": 1}}]}}}})",
                 R"("sequences": [{"name": "spin", "sequenceId": 1}])");
  }

  tui_node load_animated(const tui_options& options = {}) {
    // The key "1" under animatedProperties is the sequenceId, so only "show" moves the image;
    // "idle" and "late" have no keyframes here. Easing type 0 holds the old value, and type 1
    // moves evenly.
    return load(R"(
      {"type": "animation", "id": "piece", "image": ["sheet.jsn", "a"], "flip": [true, false], "animatedProperties": {"1": {
        "position": {"keyframes": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.4, "value": [50, 50, 4], "easing": {"type": 1}}]},
        "scale": {"keyframes": [{"time": 0, "value": [1, 1]}, {"time": 0.4, "value": [1.2, 1.2], "easing": {"type": 0}}]},
        "opacity": {"keyframes": [{"time": 0, "value": 0}, {"time": 0.4, "value": 255, "easing": {"type": 2}}]},
        "color": {"keyframes": [{"time": 0, "value": [255, 0, 0]}, {"time": 0.4, "value": [0, 0, 255], "easing": {"type": 1}}]},
        "displayFrame": {"keyframes": [{"time": 0.3, "value": ["images/fx/b", "Use regular file"]}]},
        "visible": {"keyframes": [{"time": 0.1, "value": false}, {"time": 0.5, "value": true}]}}}},
      {"type": "tui", "id": "slot", "tui": "inner.tui"})",
                R"("timelineautoplayloop": "2", "sequences": [{"name": "idle", "sequenceId": 0},
                   {"name": "show", "sequenceId": 1, "autoPlay": true}, {"name": "late", "sequenceId": 2, "autoPlay": true}])",
                options);
  }

  timeline_callback note(const std::string& name) {
    return [this, name](timeline_event event) {
      heard.push_back(name + (event == timeline_event::completed ? " completed" : " canceled"));
    };
  }
};

TEST_F(sequences, every_property_follows_its_keyframes) {
  const tui_node root = load_animated();
  const tui_node piece = root.tui_all("piece");
  // The last keyframe, at 0.5 s, sets the length. Of the two autoPlay sequences the first one
  // listed is played.
  EXPECT_EQ(root.play_autoplay(1), 500ms);

  rig.advance(50ms);
  // Visibility switches at each keyframe whatever its value says: hidden until 100 ms, shown until
  // 500 ms, then hidden again.
  EXPECT_FALSE(piece.is_visible());
  rig.advance(150ms);
  EXPECT_TRUE(piece.is_visible());
  // Halfway through its 400 ms the position is 25 per cent of 640 by 1136, which gives 160, 284.
  EXPECT_EQ(piece.position(), (point{160, 284}));
  EXPECT_EQ(piece->xScale, -1) << "a step holds, and the flip stays";
  EXPECT_NEAR(piece->alpha, 0.293, 0.001);
  EXPECT_EQ(piece->fill, (platform::color{0.5, 0, 0.5}));
  EXPECT_EQ(piece.as<platform::image>()->frame(), 1);

  rig.advance(300ms);
  EXPECT_FALSE(piece.is_visible());
  EXPECT_FLOAT_EQ(piece->xScale, -1.2F);
  EXPECT_EQ(piece.as<platform::image>()->frame(), 2);
}

TEST_F(sequences, a_nested_layout_plays_only_its_own) {
  const tui_node root = load_animated();
  root.play("show", 1);
  rig.advance(500ms);
  // The nested layout also has a sequence with id 1, which must stay still when the outer one
  // plays.
  EXPECT_EQ(root.tui_all("inner")->rotation, 0);

  EXPECT_FALSE(root.getSequenceId("spin"));
  root.tui_all("slot").play("spin", 1);
  rig.advance(100ms);
  EXPECT_EQ(root.tui_all("inner")->rotation, 45);
}

TEST_F(sequences, loop_counts_come_from_the_caller_the_options_or_the_file) {
  // With no count from the caller the file's "2" applies: two passes of 500 ms end at 1000 ms, so
  // nothing is heard at 990.
  load_animated().play_autoplay({}, note("twice"));
  load_animated({.auto_play = forever});
  rig.advance(990ms);
  EXPECT_THAT(heard, IsEmpty());
  rig.advance(5s);
  EXPECT_THAT(heard, ElementsAre("twice completed"));
  EXPECT_EQ(c_timeline::playing_count(rig.stage()), 1);
}

TEST_F(sequences, playing_and_tearing_down_cancel_what_was_playing) {
  const tui_node root = load_animated();
  root.play("show", forever, note("first"));
  EXPECT_FALSE(root.play("unknown", 1, note("never")));
  root.play("show", forever, note("outer"));
  root.tui_all("slot").play("spin", forever, note("inner"));
  root.tui_removeSelf();
  EXPECT_THAT(heard, ElementsAre("first canceled", "outer canceled", "inner canceled"));

  const tui_node dropped = load_animated();
  dropped.play("show", 1, note("dropped"));
  // Removing the node directly stops its timeline without a callback, whereas tui_removeSelf
  // reports canceled.
  dropped->remove_self();
  rig.advance(1s);
  EXPECT_EQ(heard.size(), 3);
  EXPECT_EQ(c_timeline::playing_count(rig.stage()), 0);
}

TEST_F(sequences, a_callback_may_remove_the_node_or_start_another_sequence) {
  const tui_node effect = load_animated();
  effect.play_autoplay(1, [effect](timeline_event) { effect.tui_removeSelf(); });

  const tui_node chained = load_animated();
  // "idle" has nothing to animate and ends quickly, which leaves enough of the 600 ms for the 500
  // ms of "show".
  chained.play("idle", 1, on_completed(rig.life, [&] { chained.play("show", 1, note("second")); }));
  rig.advance(600ms);
  EXPECT_FALSE(effect);
  EXPECT_THAT(heard, ElementsAre("second completed"));
}

}  // namespace
}  // namespace quorvane
