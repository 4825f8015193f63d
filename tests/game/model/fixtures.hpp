// Small boards for the tests of the rules. A cell is written as a sum, such as `net + lit + 11`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/model/cls_m3_gamecore.hpp"

namespace game {

inline void PrintTo(const cell& at, std::ostream* out) {
  *out << '(' << at.x << ", " << at.y << ')';
}

namespace fixtures {

inline constexpr int lit = 100;
inline constexpr int bubble = 1'000;
inline constexpr int mud = 10'000;
inline constexpr int drying_mud = 10'000'000 + mud;
inline constexpr int splashed_mud = 20'000'000 + mud;
inline constexpr int pool = 30'000;
inline constexpr int field = 810'000;
inline constexpr int any_field = 800'000;
inline constexpr int gen = 1'000'000;
inline constexpr int net = 2'000'000;

/// Goals for these codes that no small board can meet.
inline std::vector<goal> goals_for(const std::vector<int>& codes) {
  std::vector<goal> goals;
  goals.reserve(codes.size());
  for (const int code : codes) goals.push_back({code, 1000});
  return goals;
}

inline level_obj level_of(const layout_rows& layout, std::vector<goal> goals = goals_for({11}),
                          int moves = 10) {
  return {.rows = static_cast<int>(layout.size()),
          .cols = static_cast<int>(layout.front().size()),
          .layout_map = layout,
          .moves_limited = moves,
          .challenge = std::move(goals),
          .element_types = {11, 12, 13, 14, 15}};
}

inline play_state state_of(const layout_rows& layout, const std::vector<int>& goal_codes = {11}) {
  return play_state(level_of(layout, goals_for(goal_codes)));
}

inline cls_m3_gamecore engine_of(level_obj level, int number = 1, int seed = 1) {
  quorvane::mod_random random(seed);
  return {{.level_data = std::move(level), .level = number}, random};
}

inline layout_rows rows_of(const cls_m3_map& map) {
  layout_rows rows(map.rows());
  for (int y = 1; y <= map.rows(); ++y) {
    for (int x = 1; x <= map.cols(); ++x) rows[y - 1].push_back(map.get({x, y}));
  }
  return rows;
}

/// The amounts collected, in the order of the goals.
inline std::vector<int> amounts_of(const goal_progress& goals) {
  std::vector<int> amounts;
  for (const goal& wanted : goals.challenge()) amounts.push_back(goals.collections().at(wanted.element));
  return amounts;
}

/// Settles the board and returns the actions of the records on the way.
inline std::vector<std::string> settle(cls_m3_gamecore& engine) {
  std::vector<std::string> actions;
  while (engine.need_check()) {
    engine.check(true);
    if (const ani_record* record = engine.get_ani_data()) actions.emplace_back(record->action());
  }
  return actions;
}

/// How many draws took a generator from `before` to `after`.
inline int draws_between(quorvane::RandomObj before, const quorvane::RandomObj& after) {
  const auto fingerprint = [](quorvane::RandomObj random) {
    return std::vector{random.random(0), random.random(0)};
  };
  int draws = 0;
  for (; draws < 1000 && fingerprint(before) != fingerprint(after); ++draws) before.random();
  return draws;
}

/// A rule applied to a board: the board it must leave and what it must collect for each goal.
struct board_case {
  std::string name;
  layout_rows before;
  std::vector<int> goal_codes;
  layout_rows after;
  std::vector<int> collected;
};

}  // namespace fixtures
}  // namespace game
