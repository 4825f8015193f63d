/*
 * Checks the timeline class frame by frame: tracks of keyframes, timed calls, loops, pausing,
 * cancelling and what happens when a target or an owner goes away. The fixture gives one object to
 * move and one timeline whose end events are collected, while calls write into the shared list.
 * The last tests build chains of transitions on the same fixture, where one step starts when the
 * step before it is done.
 */
#include "common/transitionSP.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

using enum timeline_event;

class timelines : public ui_fixture {
protected:
  void play(int loops) {
    timeline.play(loops, [this](timeline_event event) { events.push_back(event); });
  }

  platform::group& object = rig.root().add();
  c_timeline timeline{rig.stage(), rig.life};
  std::vector<timeline_event> events;
};

TEST_F(timelines, a_track_writes_only_between_its_first_and_last_keyframe) {
  object.set_position({7, 7});
  // Keyframes may be given out of order. A hold belongs to the keyframe it leads to: at 300 ms the
  // object still has the values of 200 ms, x being the 9 found there. At 500 ms it is halfway from
  // 50, 20 to 0, 100, which is 25, 60.
  timeline.add_obj_ani(
      object, {track::position({{600ms, {0, 100}}, {200ms, {current, 0}}, {400ms, {50, 20}, hold}})});
  timeline.set_length(1000ms);
  play(2);

  rig.advance(100ms);
  EXPECT_EQ(object.position(), (point{7, 7}));
  object.x = 9;
  rig.advance(200ms);
  EXPECT_EQ(object.position(), (point{9, 0}));
  rig.advance(200ms);
  EXPECT_EQ(object.position(), (point{25, 60}));
  rig.advance(200ms);
  object.x = -1;
  rig.advance(200ms);
  EXPECT_EQ(object.position(), (point{-1, 100}));
  rig.advance(400ms);
  EXPECT_EQ(object.x, 9) << "the start value is read once";
}

TEST_F(timelines, calls_come_once_a_pass_and_the_last_before_the_callback) {
  timeline.add_call(0ms, [&] { heard.emplace_back("start"); });
  timeline.add_call(1000ms, [&] { heard.push_back("end " + std::to_string(events.size())); });
  play(2);
  rig.advance(1999ms);
  EXPECT_THAT(events, IsEmpty());
  rig.advance(1ms);
  // A call at the full length is heard only when the last pass ends, not between passes. "end 0"
  // shows that the callback had not yet run.
  EXPECT_THAT(heard, ElementsAre("start", "start", "end 0"));
  timeline.cancel();
  // Cancelling after completion calls the callback once more, so a callback must be ready for both
  // events.
  EXPECT_THAT(events, ElementsAre(completed, canceled));
}

TEST_F(timelines, one_without_tracks_completes_at_its_first_frame) {
  play(forever);
  EXPECT_THAT(events, IsEmpty());
  rig.host().frame();
  EXPECT_THAT(events, ElementsAre(completed));
}

TEST_F(timelines, a_target_is_made_when_it_is_due_and_dropped_when_it_is_removed) {
  std::vector<tui_node> made;
  timeline.add_obj_ani([&] { return made.emplace_back(object.add()); },
                       {track::x({{200ms, 0}, {900ms, 70}}), track::remove(500ms),
                        track::call(600ms, [&] { heard.emplace_back("too late"); })});
  play(1);
  rig.advance(190ms);
  EXPECT_THAT(made, IsEmpty());
  rig.advance(210ms);
  ASSERT_EQ(made.size(), 1);
  // 200 of the 700 ms between the keyframes have passed, so x is 70 * 200 / 700 = 20.
  EXPECT_FLOAT_EQ(made[0]->x, 20);
  rig.advance(500ms);
  EXPECT_FALSE(made[0]);
  EXPECT_THAT(heard, IsEmpty());
  // Losing the target silences its later call, but the timeline still runs to its last keyframe at
  // 900 ms.
  EXPECT_THAT(events, ElementsAre(completed));
}

TEST_F(timelines, an_endless_one_stops_with_its_targets_and_any_with_its_lifetime) {
  timeline.add_obj_ani(object, {track::rotation({{0ms, 0}, {100ms, 360}})});
  play(forever);
  platform::lifetime owner;
  c_timeline tied(rig.stage(), owner);
  tied.add_call(100ms, [&] { heard.emplace_back("call"); });
  tied.play(1, [&](timeline_event) { heard.emplace_back("callback"); });

  object.remove_self();
  owner.end();
  rig.advance(200ms);
  // Once its lifetime has ended, a timeline makes no more calls, and even cancelling it does not
  // reach the callback.
  tied.cancel();
  EXPECT_EQ(c_timeline::playing_count(rig.stage()), 0);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(timelines, a_pause_freezes_the_time_at_any_speed) {
  timeline.add_obj_ani(object, {track::x({{0ms, 0}, {1000ms, 1000}})});
  timeline.set_speed(2);
  timeline.set_speed(0);
  play(1);
  rig.advance(100ms);
  EXPECT_TRUE(timeline.pause());
  EXPECT_FALSE(timeline.pause());
  rig.advance(3s);
  EXPECT_TRUE(timeline.resume());
  rig.advance(100ms);
  // The speed of 0 is ignored and 2 stays in force: 200 ms of play at double speed give 400, and
  // the 3 s of pause add nothing.
  EXPECT_FLOAT_EQ(object.x, 400);
}

TEST_F(timelines, what_is_out_of_turn_is_refused) {
  EXPECT_FALSE(timeline.pause());
  timeline.add_call(100ms);
  play(1);
  timeline.play(forever);
  timeline.add_call(900ms);
  EXPECT_THAT(take_errors(),
              ElementsAre(HasSubstr("pause while not playing"), HasSubstr("play  while playing"),
                          HasSubstr("add_animated_properties  while playing")));
  rig.advance(100ms);
  // Both refused requests left no trace: the timeline neither loops forever nor lasts until 900
  // ms.
  EXPECT_THAT(events, ElementsAre(completed));
}

TEST_F(timelines, a_call_may_cancel_refill_and_drop_its_own_timeline) {
  timeline.add_call(50ms, [&] {
    timeline.cancel();
    for (int i = 0; i < 20; ++i) timeline.add_obj_ani(object, {track::x({{0ms, 5}})});
    // The timeline is emptied, refilled and replaced while one of its own calls is running, so it
    // must not rely on its old contents when that call returns.
    timeline = {};
  });
  timeline.add_call(50ms, [&] { heard.emplace_back("after the cancel"); });
  play(1);
  rig.advance(100ms);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(events, ElementsAre(canceled));
}

TEST_F(timelines, one_that_fails_does_not_hold_up_the_others) {
  c_timeline failing(object);
  failing.play(1, [](timeline_event) { throw std::runtime_error("broken"); });
  play(1);
  rig.host().frame();
  EXPECT_THAT(events, ElementsAre(completed));
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(timelines, one_that_a_call_starts_shows_its_beginning_in_that_frame) {
  c_timeline effect(object);
  effect.add_obj_ani(object, {track::alpha({{0ms, 0}, {100ms, 1}})});
  timeline.add_call(0ms, [&] { effect.play(1); });
  play(1);
  rig.host().frame();
  EXPECT_EQ(object.alpha, 0);
}

TEST_F(timelines, cancel_all_goes_from_the_newest_and_spares_what_it_starts) {
  timeline.add_call(100ms);
  for (const char* name : {"old", "new"}) {
    c_timeline(object).play(1, [this, name](timeline_event) {
      heard.emplace_back(name);
      // Both callbacks come here, and a second play would be refused with an error. The timeline
      // started during the cancelling must survive it.
      if (!timeline.is_playing()) play(1);
    });
  }
  c_timeline::cancel_all(rig.stage());
  EXPECT_THAT(heard, ElementsAre("new", "old"));
  EXPECT_TRUE(timeline.is_playing());
}

class transition_chains : public timelines {};

TEST_F(transition_chains, steps_run_in_turn_and_those_without_time_at_once) {
  platform::group& other = rig.root().add();
  common::transitionSP::to(
      object, {{{.time = 0ms, .x = 10}}, {{.time = 99ms, .y = 5}, other}, {{.time = 198ms, .x = 30}}},
      [&] { heard.emplace_back("done"); });
  EXPECT_EQ(object.x, 10);
  rig.advance(198ms);
  // The third step is 99 of its 198 ms along, halfway from 10 to 30.
  EXPECT_EQ(object.position(), (point{20, 0}));
  EXPECT_EQ(other.y, 5);
  EXPECT_THAT(heard, IsEmpty());
  rig.advance(99ms);
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(transition_chains, a_loop_runs_until_it_is_cancelled_and_never_hangs) {
  const auto chain = common::transitionSP::to(object, {{{.time = 33ms, .delta = true, .x = 1}}}, {}, true);
  // A loop without any duration would never return if it repeated at once, so to() has to come
  // back after setting y.
  common::transitionSP::to(object, {{{.time = 0ms, .y = 1}}}, {}, true);
  rig.advance(330ms);
  common::transitionSP::cancel(chain);
  rig.advance(330ms);
  EXPECT_EQ(object.position(), (point{10, 1}));
}

}  // namespace
}  // namespace quorvane
