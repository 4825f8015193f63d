// Plays a list of actions on the rules engine and prints every step as one line of JSON.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "game/model/level_obj.hpp"

namespace tools {

struct replay_setup {
  game::level_obj level;
  int number = 0;         ///< The level's number, which decides whether it ends with bombs.
  std::int64_t seed = 0;  ///< Of the shared generator.
  double luck = 0;
};

/// Each line of `actions` is "move X1 Y1 X2 Y2", "arrow X Y", "lightall" or "moremoves".
/// Throws std::runtime_error at the first line that is none of these.
void replay(replay_setup setup, std::istream& actions, std::ostream& out);

}  // namespace tools
