// Elements fall into empty cells, straight down or round a corner, and generators bring in new ones.
#pragma once

#include <optional>

#include "game/model/ani_record.hpp"
#include "game/model/play_state.hpp"

namespace game::rules {

/// Lets elements fall and generators refill until the board is still. Nothing when nothing could move.
std::optional<down_record> apply_gravity(play_state& state);

}  // namespace game::rules
