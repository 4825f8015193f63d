/*
 * Shows and changes the map's sound and music switches through the shared settings controls, and
 * reports each change to the tracker. Both music calls pass the same theme name.
 */
#include "map/map_switches.hpp"

#include "settings_controls.hpp"

namespace app {
namespace {

constexpr std::string_view map_music = "map_theme";

}  // namespace

void show_map_switches(const context& game, const quorvane::tui_node& layout) {
  updateSoundButton(game, layout);
  updateMusicButton(game, layout, map_music);
}

void change_map_sound(const context& game, const quorvane::tui_node& layout) {
  // The change comes first, so that is_sound_on() below gives the new state to report.
  changeSound(game, layout);
  if (game.audio.is_sound_on()) {
    game.tracker.trackevent_set_sound_on();
  } else {
    game.tracker.trackevent_set_sound_off();
  }
}

void change_map_music(const context& game, const quorvane::tui_node& layout) {
  // As with the sound, the state is read after the change.
  changeMusic(game, layout, map_music);
  if (game.audio.is_music_on()) {
    game.tracker.trackevent_set_music_on();
  } else {
    game.tracker.trackevent_set_music_off();
  }
}

}  // namespace app
