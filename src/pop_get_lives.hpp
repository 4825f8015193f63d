// The lives popup: the wait for the next life, and two ways around it, points and friends. It closes itself
// once the lives are full.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_get_lives : public game_popup {
public:
  using game_popup::game_popup;

  void quorvaneEvent(const quorvane::framework_event& event) override;

private:
  void on_create(const platform::scene_event& event) override;
  void on_exit() override { game_.lives.set_lives_count_and_time_label(sceneName); }
  void on_press(std::string_view id) override;

  void ask_friends();
  void buy();
};

}  // namespace app
