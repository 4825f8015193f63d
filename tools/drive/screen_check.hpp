// Compares what the play screen shows with what the rules engine holds. It reads the display tree itself, as
// the player's eye would, and trusts none of the screen's own bookkeeping.
#pragma once

#include <string>
#include <vector>

#include "game/screen/scn_game.hpp"

namespace tools {

/// One line for each difference. The board must be settled and still.
std::vector<std::string> screen_faults(const game::scn_game& scene);

}  // namespace tools
