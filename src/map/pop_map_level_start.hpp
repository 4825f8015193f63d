// What stands between the map and a level: its stars and goals, and Play, which costs a life. The game scene
// opens it too, to start a level again.
#pragma once

#include "map/level_popup.hpp"

namespace app {

class pop_map_level_start : public level_popup {
public:
  using level_popup::level_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_destroy() override { game_.calls.scall(params_.callback); }
  void on_press(std::string_view id) override;
  void on_back() override { leave(); }

  void set_collected_data();
  void set_title();
  void set_gamestar();
  void play();
  void leave();

  level_start_params params_;
};

}  // namespace app
