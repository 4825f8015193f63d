// A patient player who works along the map by real touches: tries each level until it is won, buys moves when
// the goals are near, and waits for lives. What goes wrong throws std::runtime_error.
#pragma once

#include <string>

#include "game_support/game_rig.hpp"

namespace whole_game {

class traveller {
public:
  explicit traveller(support::game_rig& rig) : rig_(rig) {}

  /// From the title to the first move of a new player, or else to the popup of the level to play next.
  void set_out();
  /// On the map.
  void open_popup_of(int level);
  /// From the level's popup, or its board, to the won popup. The screen is checked after every move.
  void win(int level);
  /// From the won popup over the map to the next level's popup, or to the congratulations.
  void move_on(int won_level);
  /// From the won popup over the map to the same level's popup.
  void come_back_to(int won_level);

  /// What it took, in one line.
  std::string diary() const;

private:
  void pay_a_life();
  void wait_for_a_life();
  tools::level_state play();
  bool use_a_booster();
  bool is_worth_more_moves() const;
  void leave_won_popup(std::string_view button);
  void try_again(int level);
  void check_screen() const;
  int points() const { return rig_.game().facade.get_point(); }

  support::game_rig& rig_;
  int moves_ = 0;
  int losses_ = 0;
  int boosters_used_ = 0;
  int moves_bought_ = 0;
  int lives_awaited_ = 0;
};

}  // namespace whole_game
