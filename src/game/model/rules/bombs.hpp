// The end of a won level: each move left over becomes a bomb that strikes a cell and the eight around it.
#pragma once

#include "game/model/ani_record.hpp"
#include "game/model/play_state.hpp"

namespace game::rules {

/// Leaves `moves` as it is, for the bonus of the final score.
bomb_record drop_bombs(play_state& state);

}  // namespace game::rules
