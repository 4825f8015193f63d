// The player's avatar on the world map, and the little show after a first win: the stars grow on the level's
// button, the avatar hops to the next level, and then comes whatever popup is due.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "map/level_trail.hpp"
#include "quorvane/ui/timeline/c_timeline.hpp"

namespace app {

/// Friends on the map look the same.
inline constexpr std::string_view avatar_layout = "ccb/map/itm_man.tui";

class map_avatar {
public:
  /// The mask keeps the player's fingers off the map while the show runs.
  map_avatar(const context& game, const level_trail& trail, quorvane::tui_node input_mask);

  const quorvane::tui_node& figure() const { return itm_man_; }

  /// Stands on the level at once, and lights it.
  void stand_on(int level);

  /// Sets the map as it was before that level was won, while the current level is already the next.
  void prepare_show(int won_level);
  /// `on_arrival` runs when the avatar has got there, unless a popup has taken the turn.
  void run_show(std::function<void()> on_arrival);
  /// Ends the show wherever it is, even before it has begun. Nothing follows it.
  void interrupt_show();

private:
  void set_mask_visible(bool on) const { input_mask_.set_visible(on); }
  void place_on(int level);
  void idle();
  void reveal_stars();
  void set_stars_scale_to_one();
  void decide();
  void walk();
  void arrive();
  bool check_congratulation_show();

  const context& game_;
  const level_trail& trail_;
  quorvane::tui_node input_mask_;
  quorvane::tui_node itm_man_;

  bool is_prepared_ = false;
  int won_level_ = 1;
  int next_level_ = 1;
  std::function<void()> on_arrival_;
  std::vector<quorvane::tui_node> revealed_stars_;
  quorvane::c_timeline reveal_;
  quorvane::c_timeline walk_;
};

}  // namespace app
