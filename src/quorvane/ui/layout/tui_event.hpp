// What a layout's one listener hears from its buttons, touchable nodes and scroll views.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/input.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {

struct tui_event {
  /// None for a tap on a touchable node.
  std::optional<platform::touch_phase> phase;
  tui_node target;
  float x = 0;
  float y = 0;
  float xStart = 0;
  float yStart = 0;

  static tui_event of(const platform::touch_event& touch, const tui_node& target) {
    return {touch.phase, target, touch.x, touch.y, touch.xStart, touch.yStart};
  }

  std::string_view id() const { return target.id(); }
  bool ended() const { return phase == platform::touch_phase::ended; }
};

/// Answers whether it handled the event. It is called for as long as the tree is on the screen.
using tui_listener = std::function<bool(const tui_event&)>;

/// A listener that handles every event, and acts when a press ends on a control.
tui_listener on_release(std::function<void(std::string_view id)> action);

}  // namespace quorvane
