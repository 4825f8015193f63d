// What the popups before and after a level share: an entrance of their layout's own, and the friends' best
// scores on that level.
#pragma once

#include <optional>

#include "game_popup.hpp"
#include "map/friends_strip.hpp"

namespace app {

class level_popup : public game_popup {
public:
  using game_popup::game_popup;

  void quorvaneEvent(const quorvane::framework_event& event) override;

protected:
  /// Call it once the layout is loaded and the level is known.
  void show_friends();
  void restart_level();

  /// What the friends' scores are set beside.
  virtual std::int64_t own_score() const { return game_.info.get_level_score(gamelevel_); }

  void on_enter(const platform::scene_event& event) override;
  void on_exit() override;
  /// Answers the connect button.
  void on_press(std::string_view id) override;

  int gamelevel_ = 1;

private:
  std::optional<friends_strip> strip_;
};

}  // namespace app
