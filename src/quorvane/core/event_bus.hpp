// Delivers the framework event: to the global listeners, then to every open popup, then to the current scene.
#pragma once

#include "platform/scene_manager.hpp"
#include "platform/services.hpp"
#include "quorvane/core/framework_event.hpp"

namespace quorvane {

/// How a module below the event log reports a named event. The owner connects it.
using named_event_signal = platform::signal<const std::string&, const platform::text_fields&>;

/// Hands the event to a scene or popup, if that is an event_receiver and has not been removed.
void deliver_event(platform::scene& receiver, const framework_event& event);

class event_bus {
public:
  explicit event_bus(const platform::scene_manager& scenes) : scenes_(scenes) {}

  /// The global listeners.
  platform::signal<const framework_event&> quorvaneEvent;
  /// The popups' turn. The popup manager listens, and calls deliver_event() for each, oldest first.
  platform::signal<const framework_event&> to_popups;

  void dispatch_event_to_all_scene_and_popup(const framework_event& event) const;
  /// The current scene first, then the popups, and no global listener.
  void dispatchEventtoSceneandPopup(const framework_event& event) const;

private:
  void to_scene(const framework_event& event) const;

  const platform::scene_manager& scenes_;
};

}  // namespace quorvane
