#include "map/level_popup.hpp"

namespace app {

void level_popup::show_friends() {
  layout_.set_child_visible("grp_btns", true);
  layout_.set_child_visible("lay_tops", false);
}

void level_popup::restart_level() {
  game_.audio.stopMusic();
  game_.shell.clicked_restart_button(this);
}

void level_popup::on_enter(const platform::scene_event& event) {
  layout_.play_autoplay(1);
  game_popup::on_enter(event);
}

void level_popup::on_press(std::string_view /*id*/) {}

}  // namespace app
