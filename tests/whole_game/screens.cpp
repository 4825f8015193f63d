/*
 * Holds the names of scenes and popups in four lists, which serve two ends. Joined into one set
 * they are the full tally of screens, and two of them also carry the rule of where a popup
 * belongs: a level's popups only over the game scene and one at a time, the map's only over the
 * map.
 */
#include "whole_game/screens.hpp"

#include <algorithm>
#include <vector>

namespace whole_game {
namespace {

using names = std::vector<std::string>;

const names scenes{"scn_mainmenu", "scn_loading", "map.scn_map", "game.scn_game"};
/// Each stands for a stage of the level, so no two go together.
const names level_popups{"game.pop_level_start", "game.pop_level_quit",  "pop_paused",
                         "pop_buy_item",         "pop_level_outofmoves", "pop_game_level_clear",
                         "pop_game_level_failed"};
const names map_popups{"pop_settings",        "pop_game_congratulations", "pop_rate",   "pop_facebook_login",
                       "pop_facebook_logout", "pop_send_lives",           "pop_message"};
// These may open over any scene: they count in `every_screen`, but `stray_popup` never looks at
// them.
const names other_popups{
    "map.pop_map_level_start",   "pop_get_lives",        "pop_facebook_conn_fail", "quorvane.scene_alert",
    "quorvane.mod_input_prompt", "quorvane.scene_point", "quorvane.scene_ad_task"};

}  // namespace

std::set<std::string> every_screen() {
  std::set<std::string> all;
  for (const names* some : {&scenes, &level_popups, &map_popups, &other_popups}) {
    all.insert(some->begin(), some->end());
  }
  return all;
}

std::optional<std::string> stray_popup(support::game_rig& rig) {
  const quorvane::mgr_popup& popups = rig.game().popups;
  if (popups.popupCount() == 0) return {};
  const auto stays = [&](const std::string& name) {
    const quorvane::dlgScene* popup = popups.getScene(name);
    return popup && !popup->is_closing();
  };

  // The level popups that may still stay open. With two of them over a level, room goes 1, 0, -1,
  // and the second in list order is named. Over any other scene the first is already one too many.
  // Closing popups take no room, since one may fade as the next opens.
  int room = rig->scene_name() == rig.game().shell.game_scene_name() ? 1 : 0;
  for (const std::string& name : level_popups) {
    if (stays(name) && --room < 0) return name;
  }
  if (rig->scene_name() == app::scene_name::map) return {};
  const auto stray = std::ranges::find_if(map_popups, stays);
  return stray == map_popups.end() ? std::nullopt : std::optional(*stray);
}

}  // namespace whole_game
