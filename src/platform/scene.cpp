/*
 * Turns an event into a call of the handler for its phase, with only the parts of the event that
 * this handler takes.
 */
#include "platform/scene.hpp"

namespace platform {

void scene::send(const scene_event& event) {
  if (removed()) return;
  before_event.emit(event);
  // A listener of before_event may have removed the scene, and then its own handler must not run.
  if (removed()) return;

  switch (event.phase) {
    case scene_phase::create: return on_create(event);
    case scene_phase::will_enter: return on_will_enter(event);
    case scene_phase::enter: return on_enter(event);
    case scene_phase::will_exit: return on_will_exit();
    case scene_phase::exit: return on_exit();
    case scene_phase::did_exit: return on_did_exit();
    case scene_phase::destroy: return on_destroy();
    case scene_phase::overlay_began: return on_overlay_began(event.sceneName);
    case scene_phase::overlay_ended: return on_overlay_ended(event.sceneName);
  }
}

}  // namespace platform
