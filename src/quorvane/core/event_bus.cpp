#include "quorvane/core/event_bus.hpp"

namespace quorvane {

void deliver_event(platform::scene& receiver, const framework_event& event) {
  auto* listening = dynamic_cast<event_receiver*>(&receiver);
  if (listening && !receiver.removed()) listening->quorvaneEvent(event);
}

void event_bus::dispatch_event_to_all_scene_and_popup(const framework_event& event) const {
  quorvaneEvent.emit(event);
  to_popups.emit(event);
  to_scene(event);
}

void event_bus::dispatchEventtoSceneandPopup(const framework_event& event) const {
  to_scene(event);
  to_popups.emit(event);
}

void event_bus::to_scene(const framework_event& event) const {
  if (auto* scene = scenes_.current()) deliver_event(*scene, event);
}

}  // namespace quorvane
