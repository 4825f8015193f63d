/*
 * Fills the level-start popup from the parameters it was opened with, then waits for a press. Play
 * tries to pay a life and travels to the level, while closing may first send the player to the
 * map.
 */
#include "map/pop_map_level_start.hpp"

#include <fmt/core.h>

#include "game/screen/cls_challenge.hpp"

namespace app {

using namespace std::chrono_literals;

void pop_map_level_start::on_create(const platform::scene_event& event) {
  params_ = record_of<level_start_params>(event);
  // Set before the calls below, which all work on this level.
  gamelevel_ = params_.level;
  load_layout("ccb/pop_map_level_start.tui");

  set_collected_data();
  set_title();
  set_gamestar();
  show_friends();
}

void pop_map_level_start::set_collected_data() {
  game::cls_challenge(game_, {.level = gamelevel_, .challenge_view = layout_.tui_all("challenge_view")})
      .show("pop_map_level_start");
}

void pop_map_level_start::set_title() {
  layout_.set_child_text("lbl_title", game_.lang.getString("setLevelPlayTitle", gamelevel_));
}

void pop_map_level_start::set_gamestar() {
  // Hides the stars not yet won: with 1 star, hiding starts at star2_ani and runs up to max_stars.
  for (int unwon = game_.levels.get_level_star_count(gamelevel_) + 1; unwon <= game::max_stars; ++unwon) {
    layout_.set_child_visible(fmt::format("star{}_ani", unwon), false);
  }
}

void pop_map_level_start::on_press(std::string_view id) {
  if (id == "btn_play") {
    play();
  } else if (id == "btn_close") {
    leave();
  } else {
    level_popup::on_press(id);
  }
}

void pop_map_level_start::play() {
  // The level is told that its life has been spent. Without one to spend, this popup stays open
  // and the offer of lives follows.
  if (game_.lives.consume_lives()) {
    game_.shell.travel_to_level({.level = gamelevel_, .is_restart = params_.is_restart, .spent_life = true});
    close();
    return;
  }
  game_.runtime.timers.after(100ms, life(),
                             [this] { game_.shell.show_popup_without_ads(popup_name::get_lives); });
}

void pop_map_level_start::leave() {
  // Opened from elsewhere with no wish to return to the map, the popup just closes.
  if (params_.gotoSceneBeforeExit == scene_name::map) game_.shell.travel_to_map({});
  close();
}

}  // namespace app
