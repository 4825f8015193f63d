// One clock for the whole app that swallows a press coming too soon after the last accepted one, so that a
// hasty double tap cannot open two popups or spend twice.
#pragma once

#include <functional>
#include <optional>

#include "platform/input.hpp"
#include "quorvane/core/protected_calls.hpp"

namespace quorvane {

class press_protection {
public:
  /// Absent for the usual window; 0 turns the protection off.
  using window = std::optional<platform::milliseconds>;
  using touch_listener = std::function<bool(const platform::touch_event&)>;
  using tap_listener = std::function<bool(const platform::tap_event&)>;
  using row_listener = std::function<void(std::size_t row)>;

  press_protection(const platform::clock& time, const protected_calls& calls, const logger& log)
      : clock_(time), calls_(calls), log_(log) {}

  /// Whether a press counts now. One that does restarts the clock, unless the window is 0.
  bool accept(platform::milliseconds within);

  /// Guards the "ended" phase only (500 ms). Answers what the handler does, and false for what it swallows.
  touch_listener protect_press_func(window within, touch_listener handler);
  /// Guards every tap (500 ms). The listener answers false: the tap travels on.
  tap_listener protect_tap_func(window within, std::function<void(const platform::tap_event&)> handler);
  /// Guards the release of a table view's row (1500 ms).
  row_listener protect_release_func(window within, row_listener handler);

private:
  const platform::clock& clock_;
  const protected_calls& calls_;
  const logger& log_;
  std::optional<platform::milliseconds> press_time_;
};

}  // namespace quorvane
