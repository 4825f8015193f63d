// The three boosters: the enchanter, the arrow and five more moves.
#pragma once

#include "game/model/ani_record.hpp"
#include "game/model/play_state.hpp"

namespace game::rules {

/// Lights every plain element of a goal colour.
lightall_record light_all(play_state& state);

/// Whether the arrow has anything to hit in a cell of this value.
bool arrow_can_hit(int int_value);

/// Hits one cell, which arrow_can_hit() must allow.
arrow_record shoot_arrow(play_state& state, cell at);

/// Adds the moves and reopens the level.
moremoves_record add_more_moves(play_state& state);

}  // namespace game::rules
