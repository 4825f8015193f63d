// A level as its file describes it. Parsing refuses what the rules could not start on or would divide by zero
// with; a board that never comes to rest is the engine's to give up on.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/model/cls_m3_map.hpp"
#include "game/model/goal_progress.hpp"

namespace game {

inline constexpr int max_goals = 4;

struct bubble_supply {
  int total = 0;    ///< Bubbles to produce in the whole level.
  int minimum = 0;  ///< The least wanted on the board at once.
  int maximum = 0;  ///< The most.
};

/// How a level's luck grows with failures, and how much it helps.
struct fortune_tuning {
  double fortune_q1 = 80;  ///< The extra percentage of goal colours among new elements at full luck.
  double fortune_y2 = 60;  ///< Full luck; also what a first clear takes away.
  double fortune_x = 2;    ///< Failures, the free ones included, after which luck is full.
  double fortune_n = 0;    ///< Failures that add no luck.

  /// The luck gained by a counted failure.
  double fortune_y1() const { return fortune_y2 / (fortune_x - fortune_n); }
};

struct level_obj {
  int rows = 0;
  int cols = 0;
  layout_rows layout_map;
  int moves_limited = 0;
  std::vector<goal> challenge;     ///< In the order of the goal panel's slots.
  std::vector<int> element_types;  ///< What new elements are drawn from.
  std::optional<bubble_supply> bubble;
  fortune_tuning tuning;
  std::string bg = "1";  ///< The N of the background "images/bg/bg<N>.jpg".
  std::vector<std::string> words;
};

/// Says which key of which file is wrong, and why.
class level_error : public std::runtime_error {
public:
  level_error(std::string_view file, std::string_view key, std::string_view problem);
};

/// Throws level_error. `file` only names the source in that message.
level_obj parse_level(const nlohmann::json& document, std::string_view file);
/// The same from plain JSON text.
level_obj parse_level_text(std::string_view text, std::string_view file);

}  // namespace game
