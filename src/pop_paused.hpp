// The pause popup: resume, or start the level again.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_paused : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
  void on_back() override { game_.shell.clicked_resume_button(this); }
};

}  // namespace app
