// A disturbed bee flies to a free hive of its colour and drops that colour on up to three elements.
#pragma once

#include "game/model/rules/grid_entries.hpp"

namespace game::rules {

/// Sends off the bee of `hive`. It avoids every cell that already has an entry, and stays home when no hive
/// is free.
void fly_bee(play_state& state, grid_entries& entries, grid_info& hive);

}  // namespace game::rules
