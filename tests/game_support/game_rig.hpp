// The whole game on the headless platform, on an edition's built resources, with a driver to play it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "application.hpp"
#include "drive/driver.hpp"
#include "support/rig.hpp"

namespace support {

struct game_rig_options {
  std::string edition = "gloamfinch";
  /// Its `resources` are the edition's, whatever is given.
  rig_options platform;
  std::optional<std::string> server;
  /// False leaves start() to the test, which can then write saves first.
  bool start = true;
};

/// The edition's resources, linked into a scratch folder so that a test can lay files over them.
struct linked_resources {
  explicit linked_resources(const std::string& edition);

  scratch_dir folder;
};

/// Starts at the title scene. When it ends, the test fails for each line still in `error_lines`.
class game_rig : private linked_resources, public rig {
public:
  explicit game_rig(const game_rig_options& options = {});
  ~game_rig();

  /// Every line of the error log, over restarts too. A test that expects some takes them out.
  std::vector<std::string> error_lines;

  const app::context& game() const { return application_->game(); }
  quorvane::quorvane_private& framework() const { return application_->framework(); }
  tools::driver& player() { return *player_; }
  tools::driver* operator->() { return &*player_; }

  /// Lays a file over a game resource, such as "level/level_3.jsn".
  void override_resource(const std::string& name, std::string_view content) const;
  void start();
  /// Quits, lets that much time pass, and starts again on what was saved.
  void restart(std::chrono::seconds away = {});

private:
  game_rig_options options_;
  std::unique_ptr<app::application> application_;
  std::optional<tools::driver> player_;
  platform::lifetime listening_;
};

}  // namespace support
