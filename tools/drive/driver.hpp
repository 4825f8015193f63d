// Plays the real game as a person would, on the headless platform: it looks at the screen and touches it.
// The drive program and the whole-game tests share it. What cannot be done throws std::runtime_error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "context.hpp"
#include "game/screen/scn_game.hpp"
#include "platform/desktop/headless.hpp"
#include "playtest/players.hpp"

namespace tools {

/// Where a level stands once nothing more happens without the player.
enum class level_state { players_turn, aiming, tutorial_step, out_of_moves, won };

class driver {
public:
  static constexpr platform::milliseconds patience{120'000};

  /// The seed is that of the driver's own choices.
  driver(platform::headless& host, const app::context& game, int seed = 1)
      : host_(host), game_(game), random_(seed) {}

  // Time

  void wait(platform::milliseconds time) { host_.advance(time); }
  /// `what` names the condition in the error.
  void wait_until(std::string_view what, const std::function<bool()>& condition);
  /// Until that scene is current and has entered.
  void wait_for_scene(std::string_view name);
  /// Until that popup is open and has come to rest.
  void wait_for_popup(std::string_view name);
  void wait_for_no_popup();

  // The screen

  std::string scene_name() const { return game_.runtime.scenes.current_name(); }
  /// "" while none is open.
  std::string top_popup() const;
  /// The topmost node with that id that is shown, or an empty one. "a/b" is a `b` within an `a`.
  quorvane::tui_node find(std::string_view path) const;
  std::string text_of(std::string_view path) const { return get(path).getText(); }

  // Input

  /// Taps the middle of the control, through whatever lies above it. It first lets the press protection of
  /// the last tap run out.
  void tap(std::string_view path);
  void tap(platform::point at);
  void back() { host_.press(platform::key::back); }

  // Levels

  /// Marks all levels before this one as cleared, and makes it the current one.
  void reach_level(int level) const;
  /// Enters the level at once, without spending a life. Its boosters are those of a player who got there.
  void start_level(int level, bool is_restart = false);
  /// These two throw unless a level is on the screen.
  game::scn_game& scene() const;
  game::cls_game& level() const;

  /// Waits for the level to need the player, or to end in a popup.
  level_state wait_for_turn();
  /// Waits for the goal flights and effects that outlast a turn.
  void wait_for_stillness();
  void swipe(game::cell from, game::cell to);
  void tap_cell(game::cell at);
  /// Does what the tutorial's present step asks for.
  void follow_tutorial_step();
  /// Waits for the turn, and makes one swipe or follows one step of the tutorial.
  void take_turn(player choose = careful_player);
  /// Until the level is won or out of moves.
  level_state play_level(player choose = careful_player);

private:
  quorvane::tui_node get(std::string_view path) const;
  std::optional<level_state> state_of_level() const;
  platform::point position_of(game::cell at) const;

  platform::headless& host_;
  const app::context& game_;
  quorvane::RandomObj random_;
  platform::milliseconds last_tap_{0};
};

}  // namespace tools
