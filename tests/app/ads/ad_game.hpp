// The whole game on its world map, after the maker's server on loopback has sent it an ad catalogue.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "game_support/game_rig.hpp"
#include "support/maker_server.hpp"

namespace app {

using namespace std::chrono_literals;

class ad_game : public testing::Test {
protected:
  /// An entry for every surface. Its pictures come from the server.
  quorvane::json_value full_catalogue() const;
  /// The parameters lie over the shipped ones.
  void start(std::string_view params) { start(params, full_catalogue()); }
  void start(std::string_view params, const quorvane::json_value& catalogue);

  /// Lets the pictures come and whatever moves come to rest.
  void settle();
  /// Until a message box with that title is up.
  void wait_for_box(const std::string& title);
  /// Since the last call, that named event and the link of that ad, once each and nothing else.
  void expect_click(const std::string& event, int adid, const std::string& tag);
  platform::scene& scene() { return *rig.runtime().scenes.current(); }

  support::maker_server server;
  support::game_rig rig{{.platform = {.real_http = true}, .server = server.url()}};
  quorvane::quorvane_public& facade = rig.game().facade;
};

}  // namespace app
