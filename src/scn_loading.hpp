// The loading scene, between the world map and a level: it frees the pictures of the scene that was left and
// brings on the one that its loading_request names.
#pragma once

#include "context.hpp"

namespace app {

class scn_loading : public platform::scene {
public:
  scn_loading(platform::stage& stage, const context& game) : scene(stage), game_(game) {}

private:
  void on_create(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;

  const context& game_;
};

}  // namespace app
