// The title scene: the first thing on the screen. After a moment it gives way to the world map.
#pragma once

#include <string_view>

#include "context.hpp"

namespace app {

class scn_mainmenu : public platform::scene {
public:
  scn_mainmenu(platform::stage& stage, const context& game) : scene(stage), game_(game) {}

  /// For the artists: plays a piece's idle animation and saves each frame in the temporary folder. The
  /// title then stays on the screen.
  void anim_pieces_to_gifs();

private:
  void on_create(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;
  void on_exit() override { stay_.end(); }
  void on_press(std::string_view id);

  const context& game_;
  /// Ends as the scene is left, which is a frame or more before it is removed.
  platform::lifetime stay_;
  platform::lifetime recording_;
};

}  // namespace app
