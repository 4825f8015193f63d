/*
 * Shows a masked loading layout and, half a second after it is entered, moves on to the requested
 * scene. The request is copied into the timer's callback, as the event is only borrowed by
 * on_enter.
 */
#include "scn_loading.hpp"

namespace app {

using namespace std::chrono_literals;

void scn_loading::on_create(const platform::scene_event& /*event*/) {
  const auto layout = game_.tui.loadtui(view(), "ccb/scn_loading.tui", {}, {.auto_play = quorvane::forever});
  layout.tui_all("mask").swallow_input();
}

void scn_loading::on_enter(const platform::scene_event& event) {
  game_.res.unload_imagelist();
  game_.runtime.timers.after(500ms, life(), [this, request = record_of<loading_request>(event)] {
    platform::scene_manager& scenes = game_.runtime.scenes;
    // A preload loads the scene and passes its name and parameters along in a preload_request;
    // otherwise the scene is entered directly.
    if (request.is_pre_load_scene) {
      scenes.load_scene(request.gotoscene, preload_request{request.gotoscene, request.gotoscene_params});
    } else {
      scenes.goto_scene(request.gotoscene, request.gotoscene_params);
    }
  });
}

}  // namespace app
