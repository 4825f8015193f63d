// A level's goals and how much of each has been collected.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace game {

struct goal {
  int element = 0;  ///< The goal code: an element type, a field (80 to 89) or bubbles (90).
  int count = 0;

  friend bool operator==(const goal&, const goal&) = default;
};

/// Goal code to the amount collected, which may exceed the goal.
using collection_map = std::map<int, int>;

class goal_progress {
public:
  explicit goal_progress(std::vector<goal> challenge);

  const std::vector<goal>& challenge() const { return challenge_; }
  const collection_map& collections() const { return collections_; }

  /// The goal's slot on the goal panel, from 1.
  std::optional<int> get_collection_index(int code) const;
  /// How much the goal asks for.
  std::optional<int> get_collection_count(int code) const;

  bool has_goal(int code) const { return collections_.contains(code); }
  /// Whether a goal asks for this colour, or for its field.
  bool wants_colour(int type) const;
  /// Whether the cell holds a basic element of a wanted colour that is neither lit nor in a bubble.
  bool can_be_lit(int int_value) const;

  /// Adds to a goal. Does nothing when there is none for `code`.
  void add(int code, int points);

  /// What a goal still lacks, never below 0.
  std::int64_t missing(const goal& wanted) const;
  bool all_met() const;
  /// 100,000 when as much is collected as the goals ask for in all.
  std::int64_t score() const;

private:
  std::vector<goal> challenge_;
  collection_map collections_;
};

}  // namespace game
