// The second chance when the moves have run out: five more for points, or give up. Its countdown only counts.
#pragma once

#include "game_popup.hpp"
#include "stage_icon.hpp"

namespace app {

class pop_level_outofmoves : public game_popup {
public:
  using game_popup::game_popup;

  void quorvaneEvent(const quorvane::framework_event& event) override;
  void function_overlay() override { countdown_.resume(); }

private:
  void on_create(const platform::scene_event& event) override;
  void on_will_enter(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;
  void on_exit() override { countdown_.cancel(); }
  void on_destroy() override;
  void on_press(std::string_view id) override;
  void on_back() override { give_up(); }

  void pay_for_moves();
  void play_on();
  void give_up();

  outofmoves_params params_;
  platform::timer countdown_;
  bool clicked_giveup_ = false;
  stage_icon stage_icon_;
};

}  // namespace app
