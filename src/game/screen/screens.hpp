// The play screen as the rest of the game knows it: a scene and two popups, opened by name.
#pragma once

namespace app {
struct context;
}

namespace game {

/// Registers the game scene, the goal banner and the quit confirmation under the game folder's name.
void register_screens(const app::context& context);

}  // namespace game
