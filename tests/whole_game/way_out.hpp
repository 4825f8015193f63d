// The proof that a state is no dead end.
#pragma once

#include "whole_game/fickle_world.hpp"

namespace whole_game {

/// Closes whatever is open, as a sensible player would, until a level's button on the map opens its popup or
/// the board shows what the rules hold and takes a move. Throws std::runtime_error when it does not get
/// there.
void find_way_out(support::game_rig& rig, fickle_world& world);

}  // namespace whole_game
