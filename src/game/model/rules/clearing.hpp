// One match step: clears the lines on the board and everything their waves reach, against the obstacles on
// and beside them.
#pragma once

#include <vector>

#include "game/model/ani_record.hpp"
#include "game/model/play_state.hpp"
#include "game/model/rules/matching.hpp"

namespace game::rules {

/// `links` is what get_matches() found.
clear_record deal_matches(play_state& state, std::vector<match_group> links);

}  // namespace game::rules
