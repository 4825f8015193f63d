// The events that come from the player and from the system.
#pragma once

#include <string>

#include "platform/geometry.hpp"

namespace platform {

class display_object;

enum class touch_phase { began, moved, ended, cancelled };

/// Positions are in content units.
struct touch_event {
  touch_phase phase = touch_phase::began;
  float x = 0;
  float y = 0;
  float xStart = 0;
  float yStart = 0;
  /// The object whose listener is being called.
  display_object* target = nullptr;

  point position() const { return {x, y}; }
  point start() const { return {xStart, yStart}; }
  bool is_over() const { return phase == touch_phase::ended || phase == touch_phase::cancelled; }
};

/// Follows the end of a touch that stayed where it began. It travels on its own: handling the touch does not
/// stop it.
struct tap_event {
  float x = 0;
  float y = 0;
  display_object* target = nullptr;
};

enum class key { back, enter, backspace };
enum class key_phase { down, up };

struct key_event {
  key name = key::back;
  key_phase phase = key_phase::down;
};

enum class system_event_type { start, suspend, resume, exit, open };

struct system_event {
  system_event_type type = system_event_type::start;
  /// What the app was opened with.
  std::string url;
};

}  // namespace platform
