// Long and crossing matches send waves to the board's edge. A wave lights the goal colours on its way and
// clears those already lit, and barrels.
#pragma once

#include <vector>

#include "game/model/ani_record.hpp"
#include "game/model/play_state.hpp"
#include "game/model/rules/matching.hpp"

namespace game::rules {

struct wave_target : cell {
  int t = 0;  ///< 1 for the first cell that the wave reaches, 2 for the next.
};

struct wave_effects {
  std::vector<wave> waves;
  std::vector<wave_target> clear_targets;
  std::vector<wave_target> light_targets;
};

/// The waves of all groups and what they reach. A cell is a target once, at its earliest time, and never when
/// it belongs to a group. Targets come by time, then in cell order.
wave_effects get_match_waves(const play_state& state, const std::vector<match_group>& groups);

}  // namespace game::rules
