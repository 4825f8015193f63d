// The world map's settings popup: a switch each for sound and music.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_settings : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
};

}  // namespace app
