// One run of the monkey. Its number decides everything: the edition, the device, the player's progress, the
// world outside and every event.
#pragma once

#include <set>
#include <string>

namespace whole_game {

/// Fails the test at each fault, and returns the names of the scenes and popups that opened. A traced
/// outing prints each event, and leaves its last screen in the build folder as "monkey.png".
std::set<std::string> run_outing(int number, int events, bool is_traced = false);

}  // namespace whole_game
