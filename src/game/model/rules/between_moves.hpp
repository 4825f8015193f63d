// What happens on a still board between two moves: mud comes back, weeds grow, the match meter pays out.
#pragma once

#include <optional>

#include "game/model/ani_record.hpp"
#include "game/model/play_state.hpp"

namespace game::rules {

/// Cleared cells that fill the match meter.
inline constexpr int full_match_meter = 50;

/// Dries splashed mud; once a move, raises dry mud again and grows one weed. Nothing when neither shows.
std::optional<restore_record> restore_mud_and_weed(play_state& state);

/// Empties a full match meter and lights five elements, goal colours first. Nothing until it is full.
std::optional<star_record> release_match_meter(play_state& state);

/// Adds to `grid_element_type_1`, in every column, the lowest empty cell and all the cells above it.
void check_type_1(play_state& state);

}  // namespace game::rules
