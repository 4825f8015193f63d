/*
 * Each timer lives as a shared state in one list, and handles refer to it weakly, so they can
 * control a timer without keeping it alive. `fire_due` picks out the due timers, drops the ended
 * ones and then runs the actions. A cancel only marks the state, which leaves the list in a later
 * round.
 */
#include "platform/timers.hpp"

#include <algorithm>
#include <optional>

namespace platform {

struct timer_state {
  const clock& time;
  tie life;
  std::function<void()> action;
  milliseconds interval;
  milliseconds due;
  /// 0 for no end.
  int ticks_left;
  std::optional<milliseconds> paused_at;
  bool finished = false;

  bool pending() const { return !finished && life.alive(); }
  bool is_due(milliseconds now) const { return pending() && !paused_at && due <= now; }

  void resume() {
    // The deadline moves by the length of the pause: due at 500, paused at 200 and resumed at 900,
    // the timer is due at 1200, again 300 away.
    if (paused_at) due += time.now() - *paused_at;
    paused_at.reset();
  }

  void tick(milliseconds now) {
    // The state is settled before the action runs, so that a cancel or pause made inside the
    // action is not overwritten. A count of 0 stays 0 and sets no end.
    finished = ticks_left == 1;
    if (ticks_left > 0) --ticks_left;
    due += interval;
    // With an interval of 100, a tick due at 300 but run at 650 is next due at 750, not 400.
    if (due <= now) due = now + interval;
    action();
  }
};

void timer::cancel() {
  if (const auto state = state_.lock()) state->finished = true;
}

void timer::pause() {
  if (const auto state = state_.lock(); state && !state->paused_at) state->paused_at = state->time.now();
}

void timer::resume() {
  if (const auto state = state_.lock()) state->resume();
}

bool timer::pending() const {
  const auto state = state_.lock();
  return state && state->pending();
}

bool timer::paused() const {
  const auto state = state_.lock();
  return state && state->pending() && state->paused_at;
}

timer timers::after(milliseconds delay, tie life, std::function<void()> action) {
  return every(delay, std::move(life), std::move(action), 1);
}

timer timers::every(milliseconds interval, tie life, std::function<void()> action, int count) {
  running_.push_back(std::make_shared<timer_state>(
      timer_state{clock_, std::move(life), std::move(action), interval, now() + interval, count}));
  return timer(running_.back());
}

std::size_t timers::pending_count() const {
  return std::ranges::count_if(running_, [](const auto& each) { return each->pending(); });
}

void timers::fire_due() {
  const milliseconds time = now();
  std::vector<std::shared_ptr<timer_state>> due;
  // Holds the ended timers until the function returns, so that what their actions captured is not
  // destroyed while the list is being changed.
  std::vector<std::shared_ptr<timer_state>> over;
  for (auto& each : running_) {
    if (each->is_due(time)) due.push_back(each);
    if (!each->pending()) over.push_back(std::move(each));
  }
  std::erase(running_, nullptr);

  // Stable, so timers due at the same moment fire in the order they were started.
  std::ranges::stable_sort(due, {}, [](const auto& each) { return each->due; });
  for (const auto& each : due) {
    // An earlier action may have cancelled or paused this one.
    if (each->is_due(time)) each->tick(time);
  }
}

}  // namespace platform
