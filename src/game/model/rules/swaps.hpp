// Swaps: finding the legal ones, making one, and reshuffling when there is none.
#pragma once

#include <vector>

#include "game/model/ani_record.hpp"
#include "game/model/move_chance.hpp"
#include "game/model/play_state.hpp"

namespace game::rules {

/// Whether both cells hold an element that can move.
bool is_movable(const cls_m3_map& map, cell from, cell to);

/// Every swap that makes a line: row by row from the top; for each cell to the left, right, below and above.
std::vector<move_chance> find_match_chance(const cls_m3_map& map);

/// Exchanges the two elements and spends a move.
void make_swap(play_state& state, cell_swap swap);

/// Deals the movable elements out again, with their bubbles and lights.
reshelf_record reshelf(play_state& state);

}  // namespace game::rules
