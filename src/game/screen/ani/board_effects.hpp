// The layouts below ccb/effects/: put on the board, played once and taken away. This is a small value, so
// whatever outlasts a record's player keeps a copy.
#pragma once

#include <functional>
#include <string_view>

#include "game/screen/view/board_sprites.hpp"

namespace game {

/// "name_sub", as effects and sounds are called.
std::string sub_name(int name, std::string_view sub);
std::string sub_name(int name, int sub);
std::string effect_path(std::string_view name);

/// Plays the auto-play sequence once. `then` follows its end, or runs at once when there is none.
void play_once(const quorvane::tui_node& effect, const std::function<void()>& then = {});
/// The same, and then the effect is gone.
void play_and_remove(const quorvane::tui_node& effect, std::function<void()> then = {});

class board_effects {
public:
  board_effects(quorvane::mgr_tui& tui, const board_sprites& board) : tui_(tui), board_(board) {}

  /// These load an effect and leave it standing: in any group, in front of the pieces, behind them.
  quorvane::tui_node load(const quorvane::tui_node& parent, std::string_view name,
                          platform::point at = {}) const;
  quorvane::tui_node front(std::string_view name, platform::point at) const;
  quorvane::tui_node back(std::string_view name, platform::point at) const;

  void show_plus(platform::point at, int points) const;
  /// In the colour of that basic element.
  void spark(platform::point at, int element_type) const;
  void burst_bubble(platform::point at) const;

private:
  quorvane::mgr_tui& tui_;
  const board_sprites& board_;
};

}  // namespace game
