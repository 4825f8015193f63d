/*
 * Wraps an action so that cancellation and an ended lifetime leave it uncalled; an empty action is
 * skipped.
 */
#include "quorvane/ui/timeline/timeline_event.hpp"

namespace quorvane {

timeline_callback on_completed(platform::tie life, std::function<void()> action) {
  return [life = std::move(life), action = std::move(action)](timeline_event event) {
    if (event == timeline_event::completed && life.alive() && action) action();
  };
}

}  // namespace quorvane
