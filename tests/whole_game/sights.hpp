// What a player sees and can touch, read from the display tree.
#pragma once

#include <optional>
#include <vector>

#include "game_support/game_rig.hpp"
#include "map/level_trail.hpp"

namespace whole_game {

/// Every shown object below that one that listens to touches or taps, on the screen or not.
std::vector<platform::display_object*> controls_below(platform::display_object& top);
/// The control's middle, when that is on the screen and no other listener lies above it.
std::optional<platform::point> free_spot_of(platform::display_object& control);

/// Null unless the map is on the screen and has its levels.
const app::level_trail* shown_trail(support::game_rig& rig);
/// Null unless a level is on the screen.
game::cls_game* shown_level(support::game_rig& rig);
/// The cells that the arrow can be shot at.
std::vector<game::cell> arrow_targets(const game::cls_m3_gamecore& engine);

/// Does at once what the tutorial's shown step asks for, whether or not the touch gets through.
void answer_tutorial(support::game_rig& rig);
/// Drags the map until the level's button is in the middle third of the screen, or the map ends, and taps it.
void tap_level(support::game_rig& rig, int level);

}  // namespace whole_game
