// Everything outside the game, in changing moods: the maker's server, the picture hosts, the social network
// and the ad networks. Each may answer late, fail or talk nonsense.
#pragma once

#include <string>

#include "game_support/game_rig.hpp"
#include "support/scripted_services.hpp"
#include "whole_game/dice.hpp"

namespace whole_game {

class fickle_world {
public:
  static constexpr const char* server_address = "http://maker.test";

  fickle_world(std::uint64_t seed, bool has_ads) : dice_(seed), has_ads_(has_ads) {}

  support::scripted_social social;
  support::scripted_game_network games;
  support::scripted_share_sheet sharing;

  /// Takes over the rig's network. The world must outlive the rig.
  void surround(support::game_rig& rig);
  void change_mood();
  /// Something comes unasked: a friend's request, or word from an ad network.
  void stir();
  /// Ends the video that is playing and gives the answers that were held back.
  void catch_up();

  /// The line is one that the game is meant to write about what this world has done to it.
  bool explains(const std::string& error_line) const;

private:
  enum class mood { well, down, failing, garbling };

  platform::http_response answer(const platform::http_request& request);
  std::string sound_body(const platform::http_request& request);
  std::string configuration();
  std::string scores();
  std::string garbled(std::string body);
  quorvane::json_value garbled_value(const quorvane::json_value& value);

  dice dice_;
  bool has_ads_;
  support::game_rig* rig_ = nullptr;
  std::string picture_;
  mood mood_ = mood::well;
  bool has_failed_ = false;
  bool has_garbled_ = false;
  int requests_made_ = 0;
};

}  // namespace whole_game
