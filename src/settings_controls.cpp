/*
 * Flips the stored sound and music settings, shows each as one of two buttons, and slides the
 * settings drawer in and out. A change writes the setting first and then calls the matching update
 * function, which reads it back, so the buttons follow the store. The drawer needs attach before
 * its first toggle.
 */
#include "settings_controls.hpp"

#include <utility>

#include "quorvane/ui/timeline/c_timeline.hpp"

namespace app {
namespace {

using quorvane::mgr_audio;
using quorvane::tui_node;

/// False when the layout lacks either button.
bool show_switch(const tui_node& layout, std::string_view on_id, std::string_view off_id, bool is_on) {
  const tui_node on = layout.tui_all(on_id);
  const tui_node off = layout.tui_all(off_id);
  if (!on || !off) return false;
  on.set_visible(is_on);
  off.set_visible(!is_on);
  return true;
}

void arm_mask(const tui_node& mask, std::function<void()> on_tap_away) {
  if (!mask) return;
  mask.swallow_input();
  mask->on_touch([on_tap_away = std::move(on_tap_away)](const platform::touch_event& touch) {
    if (touch.phase == platform::touch_phase::ended) on_tap_away();
    return true;
  });
}

}  // namespace

void settings_drawer::attach(tui_node node, std::function<void()> on_tap_away) {
  node_ = std::move(node);
  on_tap_away_ = std::move(on_tap_away);
}

void settings_drawer::toggle() {
  if (is_moving_) return;
  // The exchange empties on_tap_away_, so only the first toggle arms the mask and later ones add
  // no second listener.
  if (on_tap_away_) arm_mask(node_.tui_all("settings_mask"), std::exchange(on_tap_away_, {}));

  is_shown_ = !is_shown_;
  const auto arrived = quorvane::on_completed(life_, [this] { is_moving_ = false; });
  // When no sequence starts, the result is false and the drawer does not stay locked as moving.
  // Otherwise the flag holds until the completion callback clears it.
  is_moving_ = static_cast<bool>(node_.play(is_shown_ ? "show_settings" : "hide_settings", 1, arrived));
}

void changeSound(const context& game, const tui_node& layout) {
  game.facade.set_app_value(mgr_audio::sound_switch, game.audio.is_sound_on() ? 0 : 1);
  updateSoundButton(game, layout);
}

void changeMusic(const context& game, const tui_node& layout, std::string_view music) {
  game.facade.set_app_value(mgr_audio::music_switch, game.audio.is_music_on() ? 0 : 1);
  updateMusicButton(game, layout, music);
}

void updateSoundButton(const context& game, const tui_node& layout) {
  show_switch(layout, "btn_sound_on", "btn_sound_off", game.audio.is_sound_on());
}

void updateMusicButton(const context& game, const tui_node& layout, std::string_view music) {
  const bool is_on = game.audio.is_music_on();
  // A layout without both music buttons returns here, so the music is neither started nor stopped.
  if (!show_switch(layout, "btn_music_on", "btn_music_off", is_on)) return;
  if (is_on) {
    game.audio.playMusic(music);
  } else {
    game.audio.stopMusic();
  }
}

}  // namespace app
