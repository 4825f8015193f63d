/*
 * Sets up the screen of a lost level, reports the loss and switches to the losing music. Closing
 * it stops that music and asks for the map.
 */
#include "pop_game_level_failed.hpp"

#include "game/screen/cls_challenge.hpp"

namespace app {

void pop_game_level_failed::on_create(const platform::scene_event& event) {
  const auto params = record_of<level_failed_params>(event);
  // Comes first because the stage icon, the goals, the title and the fortune report all read
  // gamelevel_.
  gamelevel_ = params.level;
  load_layout("ccb/pop_game_level_failed.tui");
  stage_icon_ = stage_icon(game_, layout_, gamelevel_);

  show_goals(params.failure);
  layout_.set_child_text("lbl_title", game_.lang.getString("setLevelFailTitle", gamelevel_));
  show_friends();
  game_.fortune.level_failed(gamelevel_);
  game_.audio.stopMusic();
  game_.audio.playMusic("level_failed", 1);
}

void pop_game_level_failed::show_goals(const fail_data& failure) {
  const auto panel = layout_.tui_all("challenge_view");
  layout_.set_child_visible("lbl_pressed_quit_btn", failure.is_click_quit);
  panel.set_visible(!failure.is_click_quit);
  // A level that was quit shows only the note: its goals panel is already hidden, so it is not
  // filled.
  if (failure.is_click_quit) return;
  game::cls_challenge(
      game_, {.level = gamelevel_, .collection_data = failure.collection_data, .challenge_view = panel})
      .show("pop_game_level_failed");
}

void pop_game_level_failed::on_press(std::string_view id) {
  if (id == "btn_restart") {
    restart_level();
  } else if (id == "btn_close") {
    leave_to_map();
  } else {
    level_popup::on_press(id);
  }
}

void pop_game_level_failed::leave_to_map() {
  game_.audio.stopMusic();
  game_.shell.travel_to_map({.level = gamelevel_});
  close();
}

}  // namespace app
