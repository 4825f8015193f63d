// The whole game, with short cuts for the tests of what lies around a level.
#pragma once

#include <string>
#include <string_view>

#include "game_support/game_rig.hpp"
#include "map/scn_map.hpp"

namespace support {

class shell_rig : public game_rig {
public:
  using game_rig::game_rig;

  // These two replace a level, and take away its tutorial.
  void make_easy(int level) const;
  /// It has one move, and a goal that no one reaches.
  void make_hopeless(int level) const;

  /// Enters the map as from a level that was left, with all levels before this one cleared.
  void open_map_at(int level);
  /// Taps the level's button, and waits for its popup.
  void open_level(int level);
  /// Enters a level at once and plays until the moves have run out.
  void run_out_of_moves(int level);
  /// Reports a win of that level as the play screen would, and waits until the popup takes presses.
  void report_win(int level, int stars, int score = 100'000);

  const app::level_trail& trail();
  void tap_level(int level);
  bool shows(std::string_view path) { return static_cast<bool>(player().find(path)); }
  bool button_shows(int level, std::string_view part);
  /// The level that the player's avatar stands on, or 0.
  int avatar_level();

  int points() const { return game().facade.get_point(); }
  void set_points(int count) const { game().facade.iap_set_var("point", count); }
  int lives() const { return game().lives.get_lives(); }
  void spend_lives_down_to(int count) const;

private:
  void replace_level(int level, int moves, int goal) const;
};

}  // namespace support
