/*
 * Wraps a plain action as a listener that runs it when a press ends.
 */
#include "quorvane/ui/layout/tui_event.hpp"

namespace quorvane {

tui_listener on_release(std::function<void(std::string_view id)> action) {
  return [action = std::move(action)](const tui_event& event) {
    // A tap without a phase counts as handled, but does not run the action.
    if (event.ended()) action(event.id());
    return true;
  };
}

}  // namespace quorvane
