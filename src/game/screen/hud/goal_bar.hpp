// The goals above the board. Their counters follow what the player has seen arrive, a moment behind the
// rules.
#pragma once

#include <vector>

#include "game/model/goal_progress.hpp"
#include "quorvane/core/mgr_audio.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace game {

class goal_bar {
public:
  goal_bar(quorvane::mgr_audio& audio, quorvane::tui_node itm_challenge)
      : audio_(audio), itm_challenge_(std::move(itm_challenge)) {}

  void set_goals(std::vector<goal> challenge, collection_map collections);
  void add_challenge_count(int code, int amount);
  /// On the screen. Slots count from 1.
  platform::point slot_position(int index) const;

private:
  quorvane::tui_node slot(std::size_t index) const;
  /// Keeps fewer goals than slots in the middle of the bar.
  void centre_slots() const;
  void show_progress(std::size_t index);

  quorvane::mgr_audio& audio_;
  quorvane::tui_node itm_challenge_;
  std::vector<goal> challenge_;
  collection_map collections_;
};

}  // namespace game
