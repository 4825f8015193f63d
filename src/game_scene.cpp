/*
 * Turns the shell's event into calls of the scene's virtual operations; level_clear and
 * level_failed need none.
 */
#include "game_scene.hpp"

namespace app {

void game_scene::tessaruneEvent(const shell_event& event) {
  switch (event.phase) {
    case shell_event::kind::load_level: load_level(); break;
    case shell_event::kind::pause: set_paused(event.paused); break;
    case shell_event::kind::restart: restart(); break;
    case shell_event::kind::show_hint:
      // With no hint to give, the level just resumes and the hint count is left alone.
      if (!event.can_hint) {
        set_paused(false);
        break;
      }
      show_hint(true);
      if (event.need_update_hint) update_hint();
      break;
    case shell_event::kind::level_clear:
    case shell_event::kind::level_failed: break;
  }
}

}  // namespace app
