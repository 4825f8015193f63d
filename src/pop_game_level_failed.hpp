// The level-lost popup: how far the goals got, or a note that the level was quit. It leads to the map or back
// into the level.
#pragma once

#include "map/level_popup.hpp"
#include "stage_icon.hpp"

namespace app {

class pop_game_level_failed : public level_popup {
public:
  using level_popup::level_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
  void on_back() override { leave_to_map(); }

  void show_goals(const fail_data& failure);
  void leave_to_map();

  stage_icon stage_icon_;
};

}  // namespace app
