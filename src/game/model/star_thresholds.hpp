// The scores at which a level gives its stars, and where they put the needle of the star dial.
#pragma once

#include <cstdint>
#include <map>

#include <nlohmann/json_fwd.hpp>

namespace game {

inline constexpr int max_stars = 3;

/// The defaults serve a level that has no entry: meeting the goals earns the first star.
struct star_thresholds {
  double star1_score = 100'000;
  double star2_score = 140'000;
  double star3_score = 170'000;
};

/// 0 to 3.
int get_level_stars(const star_thresholds& thresholds, std::int64_t score);

/// The dial's angle in degrees: 140 at no score; 80, 55 and 30 at the thresholds; 0 at twice the third.
double get_level_rotation(const star_thresholds& thresholds, int stars, std::int64_t score);

/// The thresholds of every level.
class star_table {
public:
  star_table() = default;
  /// Reads the content of "dat/levels_stars.jsn". An entry that lacks one of its three numbers is left out.
  explicit star_table(const nlohmann::json& document);

  bool contains(int level) const { return levels_.contains(level); }
  star_thresholds of_level(int level) const;

private:
  std::map<int, star_thresholds> levels_;
};

}  // namespace game
