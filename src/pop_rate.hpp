// Asks the player to rate the game.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_rate : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
};

}  // namespace app
