// Drawing new elements: the first fill and the refills, with their luck and their bubbles.
#pragma once

#include <vector>

#include "game/model/play_state.hpp"

namespace game::rules {

/// `count` new element values in the order drawn. Callers use them from the end.
std::vector<int> gen_newelements(play_state& state, int count);

/// A candidate seed for the first fill, from the shared generator.
int draw_fill_seed(quorvane::mod_random& random);

/// Replaces the layout's placeholders. Only the general-purpose source of `random` is used, and only to
/// replace a barrel drawn for a bubble.
void init_fill(play_state& state, quorvane::mod_random& random);

}  // namespace game::rules
