/*
 * Runs the whole application on the test platform's rig. The edition's resources are linked into a
 * scratch folder, the rig is built on that folder, and start() makes the application and then the
 * driver that plays it. linked_resources is the first base because the rig's options need the
 * folder's path.
 */
#include "game_support/game_rig.hpp"

#include <gtest/gtest.h>

namespace support {
namespace {

rig_options with_resources(rig_options options, const std::filesystem::path& resources) {
  options.resources = resources;
  return options;
}

}  // namespace

linked_resources::linked_resources(const std::string& edition) {
  for (const auto& entry : std::filesystem::directory_iterator(resource_dir(edition))) {
    std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename());
  }
}

game_rig::game_rig(const game_rig_options& options)
    : linked_resources(options.edition),
      rig(with_resources(options.platform, folder.path())),
      options_(options) {
  if (options.start) start();
}

game_rig::~game_rig() {
  for (const std::string& line : error_lines) ADD_FAILURE() << "error line: " << line;
}

void game_rig::override_resource(const std::string& name, std::string_view content) const {
  folder.write("game/res/" + name, content);
}

// Suspending comes first, while the application still exists to react to it; the player then goes
// before the application whose game it was given.
void game_rig::restart(std::chrono::seconds away) {
  host().suspend();
  player_.reset();
  application_.reset();
  host().clock().jump(away);
  rig::restart();
  start();
}

void game_rig::start() {
  application_ = std::make_unique<app::application>(
      runtime(), quorvane::framework_options{.server = options_.server, .console = nullptr});
  framework().log.error_written.connect(listening_,
                                        [this](const std::string& line) { error_lines.push_back(line); });
  player_.emplace(host(), game(), static_cast<int>(options_.platform.seed));
  host().start();
}

}  // namespace support
