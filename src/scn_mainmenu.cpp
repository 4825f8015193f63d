/*
 * Runs the main menu, which leads to the map or straight into a level. Unless something ends the
 * stay first, a timer moves on to the map after three seconds. A separate routine,
 * anim_pieces_to_gifs, plays one element's animation and saves it frame by frame as pictures.
 */
#include "scn_mainmenu.hpp"

#include <fmt/core.h>

#include "map/level_trail.hpp"
#include "mod_game_utils.hpp"
#include "quorvane/ui/timeline/c_timeline.hpp"

namespace app {

using namespace std::chrono_literals;

void scn_mainmenu::on_create(const platform::scene_event& /*event*/) {
  const auto layout = game_.tui.loadtui(view(), "ccb/scn_mainmenu.tui",
                                        quorvane::on_release([this](auto id) { on_press(id); }),
                                        {.protectedms = 500ms, .auto_play = quorvane::forever});
  mod_game_utils::set_version_corner(game_, layout);
}

void scn_mainmenu::on_enter(const platform::scene_event& /*event*/) {
  read_trail_ahead(game_, stay_);
  game_.runtime.timers.after(3000ms, stay_, [this] {
    game_.shell.jump_to(scene_name::map, map_entry_params{.shown_mainmenu = true});
  });
}

void scn_mainmenu::on_press(std::string_view id) {
  if (id == "btnStartMap") {
    game_.tracker.trackevent_start_click();
    game_.shell.jump_to(scene_name::map);
  } else if (id.starts_with("btn_start_")) {
    game_.tracker.trackevent_start_click();
    // The level is what follows the last underscore: "btn_start_12" gives 12. If that is no
    // number, the current level stays and the game scene is still opened.
    const auto level = quorvane::json_value(id.substr(id.rfind('_') + 1)).as_int();
    if (level) game_.levels.set_current_levelid(*level);
    game_.shell.jump_to(game_.shell.game_scene_name());
  }
}

void scn_mainmenu::anim_pieces_to_gifs() {
  // The timer that leaves for the map hangs on stay_, so stay_ is ended before the recording; the
  // wait below uses life() instead.
  stay_.end();
  static constexpr int element = 118;
  const auto piece = game_.tui.loadtui(view(), fmt::format("ccb/elements/element_{}.tui", element));
  piece.set_position(stage().content_size().center());

  // The counter lives in the callback and is raised before use, so the files begin at "118_1.png".
  const auto save_frame = [this, pieces = piece.tui_all("pieces"), number = 0](auto /*now*/) mutable {
    const auto name = fmt::format("{}_{}.png", element, ++number);
    if (pieces) stage().save(*pieces, game_.runtime.files.path(name, platform::folder::temporary));
  };
  game_.runtime.timers.after(3000ms, life(), [this, piece, save_frame] {
    // Frames are saved only if the animation really plays, and its end renews recording_, on which
    // the saving depends.
    const bool plays = static_cast<bool>(piece.play("loop", 1, [this](auto /*end*/) { recording_.renew(); }));
    if (plays) stage().enter_frame.connect(recording_, save_frame);
  });
}

}  // namespace app
