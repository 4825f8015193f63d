/*
 * Plays the game level by level through a driver, in a cycle that hands over from popup to popup.
 * `win` starts at a level's popup or board and repeats attempts, each made of a life paid, turns
 * played and perhaps moves bought. After a loss `try_again` leads back to the level's popup, so
 * the next attempt starts like the first. After a win the caller picks `move_on` or
 * `come_back_to`, both of which expect the won popup. The counters run on over all levels, and
 * also decide which of two ways is taken next.
 */
#include "whole_game/traveller.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/screen_check.hpp"
#include "whole_game/sights.hpp"

namespace whole_game {
namespace {

using namespace std::chrono_literals;
using namespace app;
using tools::level_state;

constexpr int most_attempts = 100;
constexpr int price_of_moves = 10;
/// More moves are worth their price when no more than this many pieces are missing.
constexpr int near_miss = 4;
/// The boosters are kept for when this few moves are left.
constexpr int last_moves = 2;
constexpr auto refill_time = 10min;
constexpr auto time_per_star = 800ms;

}  // namespace

void traveller::set_out() {
  rig_->wait_for_scene(scene_name::map);
  rig_->tap("btn_play");
  // With level 1 not yet cleared, the tap on play is all that is done here, and no popup is
  // opened.
  if (rig_.game().levels.get_level_clear(1)) open_popup_of(find_frontier(rig_.game().levels));
}

void traveller::open_popup_of(int level) {
  rig_->wait(1s);
  tap_level(rig_, level);
  rig_->wait_for_popup(popup_name::level_start);
}

void traveller::win(int level) {
  for (int attempt = 1; attempt <= most_attempts; ++attempt) {
    // Without the popup the board is already entered, as for a new player, and no life is paid.
    if (rig_->top_popup() == popup_name::level_start) pay_a_life();
    rig_->wait_for_scene(rig_.game().shell.game_scene_name());
    // Guards against a popup or restart that led to another level, whose win would else be counted
    // for this one.
    if (rig_->text_of("lbl_level") != fmt::format("Level {}", level)) {
      throw std::runtime_error("the board is that of " + rig_->text_of("lbl_level"));
    }

    level_state state = play();
    // Judged afresh each time the moves run out, as both the points and the missing pieces have
    // changed since.
    while (state == level_state::out_of_moves && is_worth_more_moves()) {
      ++moves_bought_;
      rig_->tap("btn_playon");
      state = play();
    }
    if (state == level_state::won) return;
    try_again(level);
  }
  throw std::runtime_error("the level cannot be won");
}

void traveller::pay_a_life() {
  if (rig_.game().lives.get_lives() == 0) wait_for_a_life();
  rig_->tap("btn_play");
}

/// By turns with the game open and in the background.
void traveller::wait_for_a_life() {
  // With no life left this tap opens the popup that offers lives instead of the level. The level's
  // own popup is needed again afterwards, for the tap that `pay_a_life` makes next.
  rig_->tap("btn_play");
  rig_->wait_for_popup(popup_name::get_lives);

  // Waits 1, 2 and 3 are spent in the background, wait 4 with the game open, and so on.
  const bool leaves = ++lives_awaited_ % 4 != 0;
  if (leaves) rig_.host().suspend();
  // Longer than the driver's patience of two minutes, so `wait_until` alone would give up too
  // early.
  rig_->wait(refill_time);
  if (leaves) rig_.host().resume();
  rig_->wait_until("a life", [this] { return rig_.game().lives.get_lives() > 0; });
  rig_->tap("btn_close");
}

level_state traveller::play() {
  for (;;) {
    const level_state state = rig_->wait_for_turn();
    // A tutorial step is left out of the check of the screen. The last state is checked too,
    // before it is returned.
    if (state != level_state::tutorial_step) check_screen();
    if (state == level_state::won || state == level_state::out_of_moves) return state;
    // A booster is no move: the loop waits for the board to settle and looks at its state again,
    // which may now be a win.
    if (state == level_state::players_turn && use_a_booster()) continue;
    moves_ += state == level_state::players_turn ? 1 : 0;
    rig_->take_turn();
  }
}

void traveller::check_screen() const {
  rig_->wait_for_stillness();
  const auto faults = tools::screen_faults(rig_->scene());
  if (!faults.empty()) {
    throw std::runtime_error(fmt::format("the screen is wrong: {}", fmt::join(faults, "; ")));
  }
}

bool traveller::use_a_booster() {
  if (rig_->level().engine().moves() > last_moves) return false;
  // Owning a booster is not enough, its button must be on the screen as well.
  const auto holds = [this](game::boost kind) {
    return rig_.game().info.get_boost_count(kind) > 0 && rig_->find("btn_boost_" + game::boost_name(kind));
  };
  if (holds(game::boost::enchanter)) {
    rig_->tap("btn_boost_enchanter");
  } else if (holds(game::boost::arrow)) {
    rig_->tap("btn_boost_arrow");
    rig_->tap_cell(arrow_targets(rig_->level().engine()).at(0));
  } else {
    return false;
  }
  ++boosters_used_;
  return true;
}

bool traveller::is_worth_more_moves() const {
  const game::board_snapshot board = rig_->level().engine().get_data();
  int missing = 0;
  for (const game::goal& goal : board.challenge) {
    // A surplus of one goal must not make up for another. With goals of 20 and 10, and 17 and 12
    // collected, 3 are missing, not 1.
    missing += std::max(goal.count - board.collections.at(goal.element), 0);
  }
  return missing <= near_miss && points() >= price_of_moves;
}

/// By turns at once and by way of the map.
void traveller::try_again(int level) {
  rig_->tap("btn_giveup");
  rig_->wait_for_popup(popup_name::level_failed);
  // Every third loss, counted over all levels, goes by way of the map. Level 1 is always restarted
  // from the popup, but its losses count too. Both ways end at the level's popup, where `win` goes
  // on.
  if (++losses_ % 3 != 0 || level == 1) {
    rig_->tap("btn_restart");
    rig_->wait_for_popup(popup_name::level_start);
    return;
  }
  rig_->tap("btn_close");
  rig_->wait_for_scene(scene_name::map);
  open_popup_of(level);
}

void traveller::leave_won_popup(std::string_view button) {
  // Waits as long as for the most stars, however many were won.
  rig_->wait(time_per_star * game::max_stars);
  rig_->tap(button);
  rig_->wait_for_scene(scene_name::map);
}

void traveller::come_back_to(int won_level) {
  leave_won_popup("btn_map");
  open_popup_of(won_level);
}

void traveller::move_on(int won_level) {
  const context& game = rig_.game();
  leave_won_popup("btn_next");
  // The last level is asked about first, so the congratulations are expected even if the rating is
  // set for that level. After the rating the next level's popup has to be opened by hand, while
  // otherwise it comes by itself.
  if (won_level == game.levels.get_total_level_count()) {
    rig_->wait_for_popup(popup_name::congratulations);
  } else if (won_level == game.info.config.map__pop_rate__level) {
    rig_->wait_for_popup(popup_name::rate);
    rig_->tap("btn_close");
    open_popup_of(won_level + 1);
  } else {
    rig_->wait_for_popup(popup_name::level_start);
  }
}

std::string traveller::diary() const {
  const auto played = std::chrono::duration_cast<std::chrono::minutes>(rig_.runtime().clock.now());
  return fmt::format(
      "{} moves, {} losses, {} boosters, moves bought {} times, {} lives waited for, {} minutes", moves_,
      losses_, boosters_used_, moves_bought_, lives_awaited_, played.count());
}

}  // namespace whole_game
