// Celebrates the last level, with a few of the maker's other apps, and takes the player back to level 1.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_game_congratulations : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
  bool clicks(std::string_view id) const override { return is_leaving(id); }
  static bool is_leaving(std::string_view id) { return id == "btn_ok" || id == "btn_close"; }
  void on_back() override { finish(); }

  void fill_app_slots();
  void finish();
};

}  // namespace app
