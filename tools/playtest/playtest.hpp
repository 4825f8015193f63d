// Plays levels many times on the rules engine and measures how hard they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/players.hpp"

namespace tools {

struct game_result {
  bool won = false;
  bool dead_board = false;
  int moves_used = 0;
  int reshuffles = 0;  ///< Until the level was won or lost.
  game::stars_and_score rating;
};

/// One whole game without luck. The seed decides the board, its refills and the player's whims.
game_result play_game(const game::gamecore_params& level, player choose, std::int64_t seed);

struct level_report {
  int level = 0;
  std::vector<game_result> careful_games;
  std::vector<game_result> random_games;
};

/// Has both players play `runs` games. Another `series` plays other games.
level_report test_level(const game::gamecore_params& level, int runs, int series);

/// The report as one line of JSON. Scores, moves and stars are those of the careful player's wins.
std::string to_json_line(const level_report& report);

/// "1-3,7" gives 1, 2, 3 and 7. Throws std::runtime_error for anything else.
std::vector<int> parse_level_list(std::string_view text);

}  // namespace tools
