// The whole game with a level of the test's own making on the screen.
#pragma once

#include <gmock/gmock.h>

#include "game_support/game_rig.hpp"

namespace game {

struct test_level {
  layout_rows layout_map;
  std::vector<goal> challenge{{11, 99}};
  int moves = 20;
  std::vector<int> element_types{11, 12, 13, 14, 16};
  std::optional<bubble_supply> bubble;
};

/// A generator, a random piece, and what is added to a cell's value to put a net, mud, a pool or a field on
/// it.
inline constexpr int G = 1'000'002;
inline constexpr int R = 2;
inline constexpr int NET = 2'000'000;
inline constexpr int MUD = 10'000;
inline constexpr int POOL = 30'000;
constexpr int field(int colour) {
  return (80 + colour) * 10'000;
}

/// Holds no line. Swapping (3, 3) and (3, 4) makes one of three berries (11) in the bottom row.
test_level small_level();

/// The seeds that a soak runs on: `usual`, or as many as TESSARUNE_SEEDS says.
int seed_count(int usual);

class level_rig : public support::game_rig {
public:
  /// Has both boosters and the bombs, and neither a gift nor a tutorial.
  static constexpr int plain_number = 150;

  using game_rig::game_rig;

  /// Enters the level and returns at once.
  void enter(const test_level& level, int number = plain_number, bool is_restart = false);
  /// Enters the level and waits for the first move.
  void begin(const test_level& level = small_level(), int number = plain_number, bool is_restart = false);

  cls_game& level() { return player().level(); }
  cls_m3_game_view& view() { return level().view(); }
  quorvane::tui_node node(std::string_view id) { return player().scene().layout().tui_all(id); }
  int boosts(boost kind) const { return game().info.get_boost_count(kind); }
  long times_played(const std::string& sound) const;
  /// What differs between the screen and the rules, once the board is still.
  std::vector<std::string> faults();
};

}  // namespace game
