// Counts what is alive in the running game, so that a test can tell whether any of it piles up.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game_support/game_rig.hpp"

namespace whole_game {

struct census {
  /// Display objects outside the popups, timers, transitions, timelines, requests and listeners.
  std::map<std::string, std::size_t> counts;
  std::int64_t heap_bytes = 0;
};

/// It first empties the stand-ins' records, which are not the game's memory.
census take_census(support::game_rig& rig);

}  // namespace whole_game
