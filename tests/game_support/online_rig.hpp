// The whole game with the maker's server on loopback and a scripted social network.
#pragma once

#include <string>

#include "game_support/shell_rig.hpp"
#include "support/maker_server.hpp"
#include "support/scripted_services.hpp"

namespace support {

/// It has no picture host, so nothing leaves this machine: give_picture() stands in for a download.
struct local_social : scripted_social {
  std::string graph_host() const override { return {}; }
};

struct outside_world {
  maker_server server;
  local_social social;
};

class online_rig : public outside_world, public shell_rig {
public:
  explicit online_rig(const game_rig_options& options = {});

  /// Lets the server answer, and what follows from its answers.
  void settle();
  /// Opens the map at that level, and logs in there.
  void connect_on_map(int level);
  void give_picture(const std::string& user_id, platform::color fill = {});
};

}  // namespace support
