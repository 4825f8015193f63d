/*
 * Draws the switches from the current state and hands each press to the shared map functions.
 */
#include "pop_settings.hpp"

#include "map/map_switches.hpp"

namespace app {

void pop_settings::on_create(const platform::scene_event& /*event*/) {
  load_layout("ccb/pop_settings.tui");
  show_map_switches(game_, layout_);
}

void pop_settings::on_press(std::string_view id) {
  if (id == "btn_close") {
    close();
  } else if (id.starts_with("btn_sound_")) {
    // Only the start of the id counts, so every button of this switch does the same thing.
    change_map_sound(game_, layout_);
  } else if (id.starts_with("btn_music_")) {
    change_map_music(game_, layout_);
  }
}

}  // namespace app
