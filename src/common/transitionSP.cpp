/*
 * Plays a list of steps one after another on shared state. run_from applies steps without a time
 * in a loop and stops at a timed one, whose onComplete calls it again with the next index. The
 * state lives on in that callback, while the caller's chain only watches it through a weak
 * pointer.
 */
#include "common/transitionSP.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"

namespace common::transitionSP {

/// Kept alive by the transition of the running step.
struct chain_state {
  platform::handle<platform::display_object> target;
  std::vector<step> steps;
  std::function<void()> on_done;
  bool loop = false;
  bool is_cancelled = false;
  platform::tween tween;
};

namespace {

bool takes_time(const step& each) {
  return each.params.time.count() > 0;
}

void run_from(const std::shared_ptr<chain_state>& state, std::size_t index) {
  // The previous transition is over, so chain::tween() must not return it any longer.
  state->tween = {};
  for (; !state->is_cancelled; ++index) {
    if (index == state->steps.size()) {
      if (!state->loop && state->on_done) state->on_done();
      // Without this test, a looping chain whose steps all take no time would spin here forever.
      if (!state->loop || std::ranges::none_of(state->steps, takes_time)) return;
      index = 0;
    }

    const step& next = state->steps[index];
    const auto object = next.target.value_or(state->target);
    // If the step's object or the chain's target is gone, the chain stops without calling on_done.
    if (!object || !state->target) return;

    platform::transition_params params = next.params;
    if (takes_time(next)) {
      params.onComplete = [state, index] { run_from(state, index + 1); };
      // Bound to the life of the chain's target, even when the step moves another object.
      state->tween = object->stage().transitions().to(*object, state->target->life(), std::move(params));
      return;
    }
    params.delta = false;
    platform::apply_values(*object, params);
  }
}

}  // namespace

platform::tween chain::tween() const {
  const auto running = state.lock();
  return running ? running->tween : platform::tween();
}

chain to(platform::display_object& target, std::vector<step> steps, std::function<void()> on_done,
         bool loop) {
  const auto state =
      std::make_shared<chain_state>(chain_state{target, std::move(steps), std::move(on_done), loop});
  run_from(state, 0);
  return {state};
}

void cancel(const chain& running) {
  if (const auto state = running.state.lock()) {
    state->is_cancelled = true;
    state->tween.cancel();
  }
}

}  // namespace common::transitionSP
