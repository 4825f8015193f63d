// The whole game on a runtime: it owns the framework and the game's modules, starts them in order and enters
// the title scene. Destroy it before the runtime; another may then be made on a new one.
#pragma once

#include <memory>

#include "context.hpp"

namespace app {

class application {
public:
  /// The host sends "start" next. Throws std::runtime_error, with one line for the player, when the
  /// resources or the options are unsound.
  explicit application(platform::runtime& runtime, const quorvane::framework_options& options = {});
  ~application();

  const context& game() const;
  quorvane::quorvane_private& framework() const;

private:
  class modules;
  std::unique_ptr<modules> modules_;
};

}  // namespace app
