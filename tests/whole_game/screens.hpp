// Every scene and popup that a player can get to, and where each popup belongs.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "game_support/game_rig.hpp"

namespace whole_game {

/// All but the framework's closing screen of promoted apps, which this game never opens.
std::set<std::string> every_screen();

/// The name of a popup that stays open over a scene, or together with a popup, that it does not go with.
std::optional<std::string> stray_popup(support::game_rig& rig);

}  // namespace whole_game
