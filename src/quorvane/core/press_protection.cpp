/*
 * Wraps touch, tap and row listeners so that a press reaches its handler only when enough time has
 * passed since the last accepted one. The wrappers share one press time through accept(), so a
 * press taken by one of them can swallow the next press on another. They hold `this`, so this
 * object must outlive them.
 */
#include "quorvane/core/press_protection.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds press_window{500};
constexpr platform::milliseconds release_window{1500};

}  // namespace

bool press_protection::accept(platform::milliseconds within) {
  if (within.count() == 0) return true;
  // A swallowed press does not restart the clock: with a window of 500 ms and presses at 0, 300
  // and 600, the third counts.
  if (press_time_ && clock_.now() - *press_time_ < within) {
    log_.debug("press swallowed", clock_.now().count(), press_time_->count(), within.count());
    return false;
  }
  press_time_ = clock_.now();
  return true;
}

press_protection::touch_listener press_protection::protect_press_func(window within, touch_listener handler) {
  return [this, within, handler = std::move(handler)](const platform::touch_event& event) {
    // The phase is tested first, so that the other phases neither get swallowed nor restart the
    // clock.
    if (event.phase == platform::touch_phase::ended && !accept(within.value_or(press_window))) return false;
    bool handled = false;
    // An empty handler, or one that throws, leaves `handled` false.
    calls_.scall([&] { handled = handler && handler(event); });
    return handled;
  };
}

press_protection::tap_listener press_protection::protect_tap_func(
    window within, std::function<void(const platform::tap_event&)> handler) {
  return [this, within, handler = std::move(handler)](const platform::tap_event& event) {
    if (accept(within.value_or(press_window))) calls_.scall(handler, event);
    return false;
  };
}

press_protection::row_listener press_protection::protect_release_func(window within, row_listener handler) {
  return [this, within, handler = std::move(handler)](std::size_t row) {
    if (accept(within.value_or(release_window))) calls_.scall(handler, row);
  };
}

}  // namespace quorvane
