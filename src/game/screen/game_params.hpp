// The nodes of the play screen's layout that the controller and the board view work on, and the level.
#pragma once

#include "quorvane/ui/layout/tui_node.hpp"

namespace game {

struct game_params {
  quorvane::tui_node tuiScene;
  quorvane::tui_node grp_bg = tuiScene.tui_all("grp_bg");
  /// Dimmers go here: above the HUD, below the board.
  quorvane::tui_node grp_mask = tuiScene.tui_all("grp_mask");
  quorvane::tui_node grp_game = tuiScene.tui_all("grp_game");
  quorvane::tui_node grp_game_top = tuiScene.tui_all("grp_game_top");
  quorvane::tui_node itm_settings = tuiScene.tui_all("btn_settings");
  quorvane::tui_node grp_moves_warnning = tuiScene.tui_all("grp_moves_warnning");
  quorvane::tui_node itm_challenge = tuiScene.tui_all("itm_challenge");
  quorvane::tui_node lbl_moves = tuiScene.tui_all("lbl_moves");

  int level = 1;
  /// The level is played again, so it gives no gift and shows no tutorial.
  bool is_restart = false;
};

/// Where the node's position lies on the screen.
inline platform::point content_position(const quorvane::tui_node& node) {
  return node && node->parent() ? node->parent()->local_to_content(node->position()) : platform::point{};
}

}  // namespace game
