// The driver at the board.
#include <stdexcept>

#include <fmt/format.h>

#include "drive/driver.hpp"
#include "game/screen/view/board_geometry.hpp"

namespace tools {
namespace {

using namespace std::chrono_literals;

/// A quick reader's look at a tutorial's tip, which takes 300 ms to fade in.
constexpr auto reading_time = 550ms;

// Called by reach_level and start_level before their first write, so a number the manager does not
// know throws while the saved progress is still untouched.
void require_level(const quorvane::mgr_level& levels, int level) {
  if (!levels.has_level(level)) throw std::runtime_error(fmt::format("there is no level {}", level));
}

}  // namespace

void driver::reach_level(int level) const {
  require_level(game_.levels, level);
  // Levels 1, 2 and 3 get 2, 3 and 1, then the pattern repeats. A level that already has a clear
  // keeps it, and the target level itself is not marked.
  for (int earlier = 1; earlier < level; ++earlier) {
    if (!game_.levels.get_level_clear(earlier)) game_.levels.set_level_clear(earlier, earlier % 3 + 1);
  }
  game_.levels.set_current_levelid(level);
}

void driver::start_level(int level, bool is_restart) {
  require_level(game_.levels, level);
  const auto& config = game_.info.config;
  // Unlike reach_level, this fills in just the two split levels, and leaves gaps between them. The
  // test is strict: starting in the milestone level itself does not mark it as cleared.
  for (const int milestone : {config.game__show_arrow_level_split, config.game__show_enchanter_level_split}) {
    if (level > milestone && !game_.levels.get_level_clear(milestone)) {
      game_.levels.set_level_clear(milestone, 1);
    }
  }
  game_.levels.set_current_levelid(level);
  // The jump is followed by a wait for the scene alone. Whether the board takes input yet is for
  // wait_for_turn to find out.
  game_.shell.jump_to(game_.shell.game_scene_name(), app::game_entry_params{level, is_restart});
  wait_for_scene(game_.shell.game_scene_name());
}

// Throws instead of returning null, so callers can chain on it. The reference is to the scene
// current at this moment; fetch it anew after a scene change.
game::scn_game& driver::scene() const {
  if (auto* current = dynamic_cast<game::scn_game*>(game_.runtime.scenes.current())) return *current;
  throw std::runtime_error(fmt::format(R"(no level is on the screen (scene "{}"))", scene_name()));
}

game::cls_game& driver::level() const {
  if (game::cls_game* controller = scene().obj_game()) return *controller;
  throw std::runtime_error("the level could not be loaded");
}

// Empty means that there is nothing to do yet, and wait_for_turn polls until that changes. The
// order of the checks matters: the two popups that end a level are looked for first, because
// further down an open popup of whatever kind gives an empty answer.
std::optional<level_state> driver::state_of_level() const {
  if (game_.popups.getScene(app::popup_name::level_clear)) return level_state::won;
  const quorvane::dlgScene* offer = game_.popups.getScene(app::popup_name::outofmoves);
  if (offer && !offer->is_closing()) return level_state::out_of_moves;

  // Cast here and not through scene(), which would throw while another scene, such as a loading
  // one, is current.
  const auto* current = dynamic_cast<game::scn_game*>(game_.runtime.scenes.current());
  const game::cls_game* controller = current ? current->obj_game() : nullptr;
  if (!controller || game_.popups.popupCount() > 0) return {};
  if (controller->is_tutorialing()) {
    return controller->tutorial()->shown_step() ? std::optional(level_state::tutorial_step) : std::nullopt;
  }
  // Comes before the isBusy() test, so an armed arrow is reported even if the board counts as
  // busy.
  if (controller->view().is_arrow_armed()) return level_state::aiming;
  // A tutorial that has ended takes touches until its last step has faded.
  if (controller->isBusy() || controller->tutorial()) return {};
  return level_state::players_turn;
}

level_state driver::wait_for_turn() {
  wait_until("the player's turn", [this] { return state_of_level().has_value(); });
  // The state is read a second time after the wait; the fallback merely gives an empty reading a
  // value.
  const level_state state = state_of_level().value_or(level_state::players_turn);
  // Both endings are recognised by their popup being present, which can be before it is ready for
  // a tap, hence the further wait.
  if (state == level_state::won || state == level_state::out_of_moves) wait_for_popup(top_popup());
  return state;
}

void driver::wait_for_stillness() {
  // Still means that no effect sprite is left in front of the board or behind it. level() is asked
  // anew at each poll, so leaving the level during the wait throws.
  wait_until("the board's effects to end", [this] {
    const game::board_sprites& board = level().view().board();
    return board.grp_effect_front.child_count() == 0 && board.grp_effect_back.child_count() == 0;
  });
}

// Touches are given to the host in content coordinates, so swipes and taps on cells both pass
// through here.
platform::point driver::position_of(game::cell at) const {
  return level().view().board().local_to_content(game::centre_of(at));
}

void driver::swipe(game::cell from, game::cell to) {
  host_.drag(position_of(from), position_of(to), 2);
}

void driver::tap_cell(game::cell at) {
  host_.tap(position_of(at));
}

// Carries out one step: the button if the step asks for no action, otherwise its first action
// alone. The step is fetched after the reading time, so that it is the one on show when the touch
// comes.
void driver::follow_tutorial_step() {
  wait(reading_time);
  const quorvane::mod_tutorial* tutorial = level().tutorial();
  const quorvane::tutorial_step* step = tutorial ? tutorial->shown_step() : nullptr;
  if (!step) throw std::runtime_error("no step of a tutorial is shown");
  if (step->actions.empty()) {
    tap("btn_action");
    return;
  }

  const quorvane::tutorial_action& action = step->actions.front();
  const platform::point begin = tutorial->resolve(action.begin).center();
  if (action.type == quorvane::tutorial_action::kind::drag) {
    host_.drag(begin, tutorial->resolve(action.end).center());
  } else {
    tap(begin);
  }
}

// Waits for the turn itself, so a caller need not. In a level that is won or out of moves it
// returns without doing anything.
void driver::take_turn(player choose) {
  const level_state state = wait_for_turn();
  if (state == level_state::aiming) throw std::runtime_error("the arrow is armed: tap a cell");
  if (state == level_state::tutorial_step) {
    follow_tutorial_step();
  } else if (state == level_state::players_turn) {
    const game::cell_swap swap = choose(level().engine(), random_);
    // The count of tries must differ right after the swipe. If it was 4 and is still 4, the board
    // did not take the swipe, and going on would repeat that without end in play_level.
    const int moves_before = level().get_level_try_num();
    swipe(swap.from, swap.to);
    if (level().get_level_try_num() == moves_before) {
      throw std::runtime_error("a swipe did not reach the board");
    }
  }
}

level_state driver::play_level(player choose) {
  level_state state = wait_for_turn();
  // take_turn waits again at its start, which costs nothing when the turn has come. A level that
  // is already over is returned at once, without a choice being made.
  for (; state != level_state::won && state != level_state::out_of_moves; state = wait_for_turn()) {
    take_turn(choose);
  }
  return state;
}

}  // namespace tools
