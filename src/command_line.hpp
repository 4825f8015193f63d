// The options that the game is started with.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "config.hpp"

namespace app {

struct launch_options {
  config::edition edition = config::editions.front();
  std::optional<platform::pixel_size> screen;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::string> server;
  bool simulator = false;
  /// What the app is opened with.
  std::optional<std::string> url;
};

/// Nothing when the help or the version was asked for, and has been printed. Throws std::runtime_error, with
/// one line for the player, at a bad option.
std::optional<launch_options> read_command_line(int argc, const char* const* argv);

}  // namespace app
