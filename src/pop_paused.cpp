/*
 * Passes the choice to the shell together with the popup itself; the close button counts as
 * resume.
 */
#include "pop_paused.hpp"

namespace app {

void pop_paused::on_create(const platform::scene_event& /*event*/) {
  load_layout("ccb/pop_paused.tui");
}

void pop_paused::on_press(std::string_view id) {
  if (id == "btn_resume" || id == "btn_close") {
    game_.shell.clicked_resume_button(this);
  } else if (id == "btn_restart") {
    game_.shell.clicked_restart_button(this);
  }
}

}  // namespace app
