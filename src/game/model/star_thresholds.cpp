/*
 * Reads each level's star scores from JSON and turns a score into a star count and a needle angle.
 * Levels without a usable entry fall back to the default thresholds. The angle depends on the star
 * count passed in, which selects the stretch of the dial, so count and score should belong
 * together.
 */
#include "game/model/star_thresholds.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "game/model/json_number.hpp"

namespace game {
namespace {

/// The dial's angle at no score, at each threshold, and at its stop.
constexpr std::array<double, max_stars + 2> dial_marks{140, 80, 55, 30, 0};

std::optional<star_thresholds> read_entry(const nlohmann::json& entry) {
  const auto read = [&entry](const char* key) {
    // An entry that is not an object contains no key, so it is left out like an incomplete one.
    return entry.contains(key) ? number_or_numeric_text(entry[key]) : std::nullopt;
  };
  const auto first = read("star1_score");
  const auto second = read("star2_score");
  const auto third = read("star3_score");
  if (!first || !second || !third) return {};
  return star_thresholds{*first, *second, *third};
}

}  // namespace

int get_level_stars(const star_thresholds& thresholds, std::int64_t score) {
  const auto points = static_cast<double>(score);
  // Tested from the top down, and a score equal to a threshold earns its star.
  if (points >= thresholds.star3_score) return 3;
  if (points >= thresholds.star2_score) return 2;
  return points >= thresholds.star1_score ? 1 : 0;
}

// Moves the needle evenly between two marks. With the default thresholds, one star and 120,000
// points are halfway from 100,000 to 140,000, so the angle is 80 - 0.5 * 25 = 67.5.
double get_level_rotation(const star_thresholds& thresholds, int stars, std::int64_t score) {
  if (stars < 0 || stars > max_stars) return dial_marks.front();

  const std::array<double, dial_marks.size()> scores{0, thresholds.star1_score, thresholds.star2_score,
                                                     thresholds.star3_score, 2 * thresholds.star3_score};
  const double span = scores[stars + 1] - scores[stars];
  // Equal thresholds give a span of 0; the needle then rests on the lower mark instead of dividing
  // by zero.
  const double progress = span > 0 ? (static_cast<double>(score) - scores[stars]) / span : 0;
  const double angle = dial_marks[stars] - progress * (dial_marks[stars] - dial_marks[stars + 1]);
  // Past twice the third threshold the formula goes below 0, so the needle is held at its stop.
  return std::clamp(angle, dial_marks.back(), dial_marks.front());
}

star_table::star_table(const nlohmann::json& document) {
  if (!document.is_object()) return;
  for (const auto& [key, entry] : document.items()) {
    int level = 0;
    const char* end = key.data() + key.size();
    // A key with trailing text, such as "12a", stops the parser early and is skipped.
    if (std::from_chars(key.data(), end, level).ptr != end) continue;
    if (const auto thresholds = read_entry(entry)) levels_[level] = *thresholds;
  }
}

star_thresholds star_table::of_level(int level) const {
  const auto found = levels_.find(level);
  return found == levels_.end() ? star_thresholds{} : found->second;
}

}  // namespace game
