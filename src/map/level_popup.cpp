/*
 * Creates the friends' strip when it is first wanted, fills it again after a login, and stops its
 * filling once the popup leaves the stage.
 */
#include "map/level_popup.hpp"

#include "map/friend_rows.hpp"

namespace app {

void level_popup::show_friends() {
  if (!strip_) strip_.emplace(game_, layout_);
  strip_->set_top_scores(gamelevel_, own_score());
}

void level_popup::quorvaneEvent(const quorvane::framework_event& event) {
  const auto* social = std::get_if<quorvane::facebook_event>(&event);
  // A login that arrives while the popup is closing is ignored, so no strip is built or filled on
  // its way out.
  if (social && social->type == quorvane::facebook_event::kind::login && !is_closing()) show_friends();
}

void level_popup::restart_level() {
  game_.audio.stopMusic();
  game_.shell.clicked_restart_button(this);
}

void level_popup::on_enter(const platform::scene_event& event) {
  layout_.play_autoplay(1);
  game_popup::on_enter(event);
}

void level_popup::on_exit() {
  if (strip_) strip_->stop_filling();
}

void level_popup::on_press(std::string_view id) {
  if (id == "btn_fb") connect_soon(game_, life());
}

}  // namespace app
