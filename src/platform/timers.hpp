// One-shot and repeating timers. They fire at the start of a frame, in the order they fell due.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.hpp"
#include "platform/lifetime.hpp"

namespace platform {

struct timer_state;

/// Controls a running timer. Dropping the handle leaves the timer running; an empty handle does nothing.
class timer {
public:
  timer() = default;

  void cancel();
  void pause();
  /// Goes on with the time that was left.
  void resume();
  /// It will still fire, or would if it were not paused.
  bool pending() const;
  bool paused() const;

private:
  friend class timers;
  explicit timer(std::weak_ptr<timer_state> state) : state_(std::move(state)) {}

  std::weak_ptr<timer_state> state_;
};

class timers {
public:
  explicit timers(const clock& time) : clock_(time) {}

  /// Never fires inside this call, nor in the same round as the timer that started it.
  timer after(milliseconds delay, tie life, std::function<void()> action);
  /// Fires `count` times, or without end when that is 0. Ticks missed in a long frame are not made up.
  timer every(milliseconds interval, tie life, std::function<void()> action, int count = 0);

  milliseconds now() const { return clock_.now(); }
  std::size_t pending_count() const;

  /// The runtime calls this once a frame.
  void fire_due();

private:
  const clock& clock_;
  std::vector<std::shared_ptr<timer_state>> running_;
};

}  // namespace platform
