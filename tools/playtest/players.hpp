// The two players of the play test. Neither uses boosters, and neither knows what will fall next.
#pragma once

#include "game/model/cls_m3_gamecore.hpp"

namespace tools {

/// Picks a swap on a settled board that has one. `random` is the player's own generator.
using player = game::cell_swap (*)(const game::cls_m3_gamecore& engine, quorvane::RandomObj& random);

/// Any legal swap.
game::cell_swap random_player(const game::cls_m3_gamecore& engine, quorvane::RandomObj& random);

/// The swap whose own clear, before anything falls, does most for the goals.
game::cell_swap careful_player(const game::cls_m3_gamecore& engine, quorvane::RandomObj& random);

}  // namespace tools
