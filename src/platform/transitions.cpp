/*
 * Moves a display object's properties by looping over one table that pairs each optional goal with
 * the member it drives. `to` only queues a state; `update` steps the queued states each frame, and
 * a state reads its start values once its delay is over. A cancel, the removal of the object or
 * the end of the lifetime stops a state, and `update` then drops it.
 */
#include "platform/transitions.hpp"

#include <algorithm>
#include <array>

#include "platform/display/display_object.hpp"

namespace platform {
namespace {

struct property {
  std::optional<float> transition_params::*goal;
  float display_object::*value;
};

// A new property needs its two members and a row here; `start` takes its length from this table.
constexpr std::array<property, 6> properties{{
    {&transition_params::x, &display_object::x},
    {&transition_params::y, &display_object::y},
    {&transition_params::xScale, &display_object::xScale},
    {&transition_params::yScale, &display_object::yScale},
    {&transition_params::rotation, &display_object::rotation},
    {&transition_params::alpha, &display_object::alpha},
}};

}  // namespace

struct transition_state {
  handle<display_object> target;
  tie life;
  transition_params params;
  milliseconds begins_at;
  std::array<float, properties.size()> start{};
  bool has_begun = false;
  bool finished = false;

  bool running() const { return !finished && target && life.alive(); }

  void begin() {
    has_begun = true;
    for (std::size_t i = 0; i < properties.size(); ++i) {
      start[i] = (*target).*properties[i].value;
      // Turns a step into a place, once: with `delta`, an x of 40 and a goal of 10 give a goal of
      // 50. Running this at the end of the delay takes in whatever moved the object meanwhile.
      if (auto& goal = params.*properties[i].goal; goal && params.delta) *goal += start[i];
    }
    if (params.onStart) params.onStart();
  }

  void advance(milliseconds now) {
    if (now < begins_at) return;
    if (!has_begun) begin();
    // `onStart` may have cancelled this transition or removed the object, and `target` must not be
    // used then.
    if (!running()) return;

    const milliseconds elapsed = now - begins_at;
    // A time of 0 finishes on the first step, so the division below is not reached with 0. At 125
    // of 500 the progress is 0.25. The last step writes the goal itself, free of rounding.
    finished = elapsed >= params.time;
    const float progress = finished ? 1 : static_cast<float>(elapsed.count()) / params.time.count();
    const float eased = ease(params.transition, progress);
    for (std::size_t i = 0; i < properties.size(); ++i) {
      if (const auto& goal = params.*properties[i].goal) {
        (*target).*properties[i].value = finished ? *goal : start[i] + (*goal - start[i]) * eased;
      }
    }
    // `finished` is already set here, so the callback sees this transition as ended and may start
    // the next one.
    if (finished && params.onComplete) params.onComplete();
  }
};

void apply_values(display_object& target, const transition_params& params) {
  for (const auto& [goal, value] : properties) {
    if (const auto& wanted = params.*goal) target.*value = *wanted + (params.delta ? target.*value : 0);
  }
}

void tween::cancel() {
  if (const auto state = state_.lock()) state->finished = true;
}

bool tween::running() const {
  const auto state = state_.lock();
  return state && state->running();
}

tween transitions::to(display_object& target, transition_params params) {
  return to(target, target.life(), std::move(params));
}

tween transitions::to(display_object& target, tie life, transition_params params) {
  const milliseconds begins_at = clock_.now() + params.delay;
  running_.push_back(std::make_shared<transition_state>(
      transition_state{target, std::move(life), std::move(params), begins_at}));
  return tween(running_.back());
}

tween transitions::from(display_object& target, const transition_params& params) {
  // The present values become the goals before the new ones are applied, and they are places, so
  // `delta` is cleared. With x at 100 and a step of -30, the object jumps to 70 and moves back to
  // 100. During a delay it waits at 70.
  transition_params back = params;
  back.delta = false;
  for (const auto& [goal, value] : properties) {
    if (params.*goal) back.*goal = target.*value;
  }
  apply_values(target, params);
  return to(target, std::move(back));
}

void transitions::cancel(const display_object& target) {
  for (const auto& each : running_) {
    // Only marks the state and leaves the list alone, so callbacks may call this in the middle of
    // `update`.
    if (each->target.get() == &target) each->finished = true;
  }
}

std::size_t transitions::running_count() const {
  return std::ranges::count_if(running_, [](const auto& each) { return each->running(); });
}

void transitions::update() {
  const milliseconds now = clock_.now();
  const auto present = running_;  // callbacks start others, which wait for the next frame
  for (const auto& each : present) {
    // Asked again for each one, since an earlier callback may have ended it.
    if (each->running()) each->advance(now);
  }
  std::erase_if(running_, [](const auto& each) { return !each->running(); });
}

}  // namespace platform
