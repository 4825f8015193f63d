// Random input. The monkey is by turns wild and keen: a keen one mostly makes sound moves and presses what is
// offered, so that it gets to the screens behind a won level too.
#pragma once

#include <map>
#include <set>
#include <string>

#include "whole_game/fickle_world.hpp"

namespace whole_game {

class monkey {
public:
  monkey(support::game_rig& rig, fickle_world& world, std::uint64_t seed);

  /// The names of the scenes and popups that have opened.
  std::set<std::string> seen;

  /// Makes one event, lets a moment pass, and says what the event was.
  std::string act();
  /// Takes its finger off the screen and brings the game to the front.
  void let_go();

private:
  struct habit;

  const habit& choose_habit();
  void linger();
  void watch_screens();
  platform::point anywhere();
  std::string tap(platform::point at);

  // The habits. One that cannot be followed just now does nothing and returns "".
  std::string tap_control();
  std::string tap_again();
  std::string tap_anywhere() { return tap(anywhere()); }
  std::string swipe_anywhere();
  std::string move_finger();
  std::string turn_wheel();
  std::string press_on();
  std::string play();
  std::string press_back();
  std::string type_command();
  std::string leave_and_return();
  std::string jump_clock();
  std::string restart();
  std::string change_network();
  std::string stir_world();

  support::game_rig& rig_;
  fickle_world& world_;
  dice dice_;
  quorvane::RandomObj player_random_;
  bool is_keen_ = false;
  platform::point finger_;
  std::map<std::string, int> taps_by_id_;
  platform::lifetime life_;
};

}  // namespace whole_game
