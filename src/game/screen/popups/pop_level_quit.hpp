// Asks before a level is given up.
#pragma once

#include <functional>

#include "game_popup.hpp"

namespace game {

// Travels with the request to open the popup.
struct quit_params {
  std::function<void()> callback_when_click_ok;
};

// Every button closes it, but only the confirming one reports back to whoever opened it.
class pop_level_quit : public app::game_popup {
public:
  static constexpr std::string_view name = "pop_level_quit";

  using game_popup::game_popup;

protected:
  void on_create(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;

private:
  quit_params params_;
};

}  // namespace game
