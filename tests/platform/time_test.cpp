/*
 * Checks what happens over time: timers, transitions, touch handlers that destroy their own
 * surroundings, signals and easing curves. Most tests share a fixture with a headless host whose
 * clock moves only when a test advances it, taps or runs a frame. Callbacks append letters to one
 * trace, so a single string shows what ran, in which order and how often; a "!" marks a callback
 * that must not run.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.hpp"
#include "support/rig.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct passing_time : testing::Test {
  support::rig rig;
  headless& host = rig.host();
  platform::timers& timers = rig.runtime().timers;
  lifetime life;
  std::string trace;
};

TEST_F(passing_time, timers_fire_in_order_and_obey_their_handles_and_lifetimes) {
  lifetime brief;
  timer victim;
  timers.after(20ms, life, [&] { trace += "b"; });
  // One frame passes both 10 ms and 20 ms, so the two timers due at 15 ms must be stopped while
  // that frame is already firing timers. The timer of 0 ms made here waits for a later frame,
  // hence "ab" without the "c".
  timers.after(10ms, life, [&] {
    trace += "a";
    victim.cancel();
    brief.renew();
    timers.after(0ms, life, [&] { trace += "c"; });
  });
  victim = timers.after(15ms, life, [&] { trace += "!"; });
  timers.after(15ms, brief, [&] { trace += "!"; });
  host.frame();
  EXPECT_EQ(trace, "ab");

  timer ticking = timers.every(
      100ms, life, [&] { trace += "t"; }, 3);
  host.advance(150ms);
  // Paused 50 ms after its first tick, the timer has 50 ms to go, and the second spent paused does
  // not count. So 49 ms after resuming it has not ticked again; the next advance brings the last
  // two of its three ticks.
  ticking.pause();
  host.advance(1s);
  ticking.resume();
  host.advance(49ms);
  EXPECT_EQ(trace, "abct");
  host.advance(1s);
  EXPECT_EQ(trace, "abcttt");
  EXPECT_EQ(timers.pending_count(), 0U);
}

TEST_F(passing_time, a_transition_starts_after_its_delay_and_ends_with_its_object) {
  auto& box = rig.root().add<rectangle>(rect{0, 0, 20, 20});
  auto& transitions = rig.runtime().transitions;
  transitions.to(
      box, {.time = 200ms, .delay = 100ms, .delta = true, .x = 100, .onComplete = [&] { trace += "done"; }});
  // Still within the delay, so the move by 100 starts from here and ends at 150. After 200 ms,
  // half of its time has passed and x is 100.
  box.x = 50;
  host.advance(200ms);
  EXPECT_FLOAT_EQ(box.x, 100);
  host.advance(100ms);
  EXPECT_EQ(box.x, 150);

  // The starting value is applied at once, before time passes. Removing the box ends the
  // transition without its onComplete.
  transitions.from(box, {.time = 100ms, .alpha = 0, .onComplete = [&] { trace += "!"; }});
  EXPECT_EQ(box.alpha, 0);
  box.remove_self();
  host.advance(200ms);
  EXPECT_EQ(trace, "done");
}

TEST_F(passing_time, a_handler_may_remove_its_own_object_and_the_group_around_it) {
  group& popup = rig.root().add();
  auto& button = popup.add<rectangle>(rect{0, 0, 100, 100});
  const handle<rectangle> watched = button;
  timers.every(1ms, button.life(), [&] { trace += "!"; });
  // The captured string is read after the button is removed, so the running handler must outlive
  // its object. The group must also still accept a child, though both are gone once the tap is
  // over.
  button.on_touch([&, words = std::string(100, 'x')](const touch_event&) {
    popup.remove_self();
    button.remove_self();
    popup.add<rectangle>(rect{0, 0, 100, 100}).on_touch([&](const touch_event&) {
      return trace += "!", true;
    });
    trace += words.substr(0, 1);
    return false;
  });

  host.tap({50, 50});
  EXPECT_EQ(trace, "x");
  EXPECT_FALSE(watched);
  EXPECT_EQ(rig.stage().object_count(), 0U);
}

TEST_F(passing_time, a_listener_that_throws_is_reported_and_the_app_goes_on) {
  timers.after(1ms, life, [] { throw std::runtime_error("boom"); });
  timers.after(2ms, life, [&] { trace += "next"; });
  host.advance(100ms);
  EXPECT_THAT(rig.errors, ElementsAre(testing::HasSubstr("boom")));
  EXPECT_EQ(trace, "next");
}

TEST(signals, a_listener_may_connect_others_and_destroy_the_signal) {
  const lifetime life;
  std::string trace;
  auto bell = std::make_unique<signal<int>>();
  bell->connect(life, [&](int round) {
    trace += "a";
    // Listeners connected during a round are first called in the next: round 1 adds only "a". In
    // round 2 the signal is destroyed by its first listener, and the three others are still
    // called, which gives "aabbb".
    for (int i = 0; round == 1 && i < 3; ++i) bell->connect(life, [&](int) { trace += "b"; });
    if (round == 2) bell.reset();
  });
  bell->emit(1);
  bell->emit(2);
  EXPECT_EQ(trace, "aabbb");
}

TEST(easings, match_the_standard_equations) {
  // Each row is a name, a progress and the eased value, such as 1 - 0.5 * 0.5 = 0.75 for outQuad.
  // The back and elastic curves may pass 1 on their way.
  const std::tuple<const char*, float, float> cases[] = {
      {"linear", 0.3F, 0.3F},         {"inSine", 0.5F, 0.2929F},       {"outQuad", 0.5F, 0.75F},
      {"inOutCubic", 0.75F, 0.9375F}, {"inExpo", 0.5F, 0.03125F},      {"outCirc", 0.5F, 0.8660F},
      {"outBack", 0.5F, 1.0877F},     {"outInBack", 0.25F, 0.5438F},   {"outElastic", 0.5F, 1.0156F},
      {"outBounce", 0.5F, 0.7656F},   {"inOutBounce", 0.25F, 0.1172F}, {"inOutElastic", 0.5F, 0.5F}};
  for (const auto& [name, progress, expected] : cases) {
    EXPECT_NEAR(ease(easing_by_name(name).value(), progress), expected, 1e-3) << name;
  }
  EXPECT_FALSE(easing_by_name("inOut"));
}

}  // namespace
}  // namespace platform
