/*
 * Tracks what has been collected for each goal and derives from it whether the level is met and
 * how it scores. The map of amounts is filled once from the goals, and its keys then decide which
 * codes count at all: add() ignores the others.
 */
#include "game/model/goal_progress.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/model/mod_grid.hpp"

namespace game {
namespace {

constexpr std::int64_t score_for_all_goals = 100'000;

}  // namespace

goal_progress::goal_progress(std::vector<goal> challenge) : challenge_(std::move(challenge)) {
  // Gives every goal an entry, which the lookups with at() below rely on. Two goals with the same
  // code share one amount.
  for (const goal& wanted : challenge_) collections_[wanted.element] = 0;
}

std::optional<int> goal_progress::get_collection_index(int code) const {
  const auto found = std::ranges::find(challenge_, code, &goal::element);
  if (found == challenge_.end()) return {};
  return static_cast<int>(found - challenge_.begin()) + 1;
}

std::optional<int> goal_progress::get_collection_count(int code) const {
  const auto index = get_collection_index(code);
  if (!index) return {};
  return challenge_[*index - 1].count;
}

bool goal_progress::wants_colour(int type) const {
  return has_goal(type) || has_goal(type + mod_grid::ELEMENT_TYPE_ADD_TO_SPROUT);
}

bool goal_progress::can_be_lit(int int_value) const {
  using namespace mod_grid;
  return element_is_basic(int_value) && element_status(int_value) == 0 &&
         wants_colour(element_type(int_value));
}

void goal_progress::add(int code, int points) {
  const auto found = collections_.find(code);
  if (found == collections_.end()) return;
  // Stops at the largest int instead of overflowing: with room for 10 more, 25 points add 10.
  found->second += std::min(points, std::numeric_limits<int>::max() - found->second);
}

std::int64_t goal_progress::missing(const goal& wanted) const {
  // Widened before subtracting so that the difference cannot overflow. 10 wanted and 13 collected
  // gives 0, not -3.
  return std::max<std::int64_t>(std::int64_t{wanted.count} - collections_.at(wanted.element), 0);
}

bool goal_progress::all_met() const {
  return std::ranges::all_of(challenge_, [this](const goal& wanted) { return missing(wanted) == 0; });
}

std::int64_t goal_progress::score() const {
  std::int64_t asked = 0;
  std::int64_t collected = 0;
  for (const goal& wanted : challenge_) {
    asked += wanted.count;
    collected += collections_.at(wanted.element);
  }
  // Surplus on one goal makes up for a lack on another: 15 of 10 and 5 of 30 is 20 of 40, so
  // 50,000. Multiplying first keeps the fraction that whole division would drop.
  return asked == 0 ? 0 : collected * score_for_all_goals / asked;
}

}  // namespace game
