/*
 * Works its way out of a state in small steps, each chosen from what is on the screen at that
 * moment. A tutorial step is answered first, then whatever covers the scene is closed, and only
 * then is the board or the map tried. A step returns true only once the game has answered as it
 * should, with the level's popup or a counted move. Any other step returns false, and the next one
 * looks at the screen afresh.
 */
#include "whole_game/way_out.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "drive/screen_check.hpp"
#include "whole_game/sights.hpp"

namespace whole_game {
namespace {

using namespace std::chrono_literals;

// At 1.1 seconds or more each, that gives the game at least 165 seconds of its own time.
constexpr int most_steps = 150;
/// Longer than any press protection.
constexpr auto step_time = 1100ms;
/// A hint swells its pieces for less than this.
constexpr auto hint_pulse = 2s;

/// Not by the back key, which some devices lack.
void close_what_is_on_top(support::game_rig& rig) {
  const auto controls = controls_below(rig.stage().top());
  // The order is a preference: with both "btn_close" and "btn_1" free, the first is tapped. One
  // tap is made at most, as it may change the tree that the controls were read from. If none is
  // free, a later step tries again.
  for (const char* id : {"alert_button_1", "btn_close", "btn_cancel", "btn_1", "btn_3"}) {
    for (platform::display_object* control : controls) {
      if (const auto spot = control->id.ends_with(id) ? free_spot_of(*control) : std::nullopt) {
        return rig->tap(*spot);
      }
    }
  }
}

bool is_covered(support::game_rig& rig) {
  return rig.runtime().dialogs.current_alert() || !rig->top_popup().empty() || rig->find("ad_screen") ||
         rig->find("ad_more");
}

bool try_the_map(support::game_rig& rig) {
  // The title lies over the map, and has to be left before a level can be tapped.
  if (rig->find("grp_mainmenu")) {
    rig->tap("grp_mainmenu/btn_play");
    return false;
  }
  if (!shown_trail(rig)) return false;
  tap_level(rig, app::find_frontier(rig.game().levels));
  rig->wait(300ms);
  return rig->top_popup() == app::popup_name::level_start;
}

bool try_the_board(support::game_rig& rig, const game::cls_game& level, quorvane::RandomObj& random) {
  if (level.is_tutorialing()) return false;
  if (rig->find("settings_mask")) {
    // Beside the open drawer.
    rig->tap(platform::point{rig.stage().content_size().center().x, 1});
    return false;
  }
  // An armed arrow takes the next touch on the board, so it is shot before a swipe is tried.
  if (level.view().is_arrow_armed()) {
    rig->tap_cell(arrow_targets(level.engine()).at(0));
    return false;
  }
  const game::board_sprites& board = level.view().board();
  if (level.isBusy() || board.grp_effect_front.child_count() + board.grp_effect_back.child_count() > 0) {
    return false;
  }

  // A fault in the picture counts only if it lasts: a swollen hint piece would be one, but is gone
  // within the pulse. The wait also ends if the level is left meanwhile.
  if (!rig.host().advance_until(
          [&] { return shown_level(rig) != &level || tools::screen_faults(rig->scene()).empty(); },
          hint_pulse)) {
    throw std::runtime_error(
        fmt::format("the screen is wrong: {}", fmt::join(tools::screen_faults(rig->scene()), "; ")));
  }
  // The wait may have ended the level, so its address is compared before it is used again.
  if (shown_level(rig) != &level) return false;
  const int moves_before = level.get_level_try_num();
  const game::cell_swap swap = tools::careful_player(level.engine(), random);
  rig->swipe(swap.from, swap.to);
  // The count of tries rises only with a move that the board took, so a swipe that was swallowed
  // does not pass.
  return shown_level(rig) == &level && level.get_level_try_num() > moves_before;
}

bool take_a_step(support::game_rig& rig, quorvane::RandomObj& random) {
  if (rig.runtime().scenes.is_changing()) return false;
  const game::cls_game* level = shown_level(rig);
  // A tutorial lies above the popups, and the ads above that.
  if (level && level->is_tutorialing() && level->tutorial()->shown_step()) answer_tutorial(rig);
  if (is_covered(rig)) {
    close_what_is_on_top(rig);
  } else if (level && level == shown_level(rig)) {
    // Answering the tutorial may have left the level, hence the second look at which one is shown.
    return try_the_board(rig, *level, random);
  } else if (rig->scene_name() == app::scene_name::map) {
    return try_the_map(rig);
  }
  return false;
}

}  // namespace

void find_way_out(support::game_rig& rig, fickle_world& world) {
  // A fixed seed, so that the same state is always met with the same choices.
  quorvane::RandomObj random(1);
  for (int step = 0; step < most_steps; ++step) {
    world.catch_up();
    rig->wait(step_time);
    if (take_a_step(rig, random)) return;
  }
  throw std::runtime_error(
      fmt::format(R"(a dead end (scene "{}", popup "{}"))", rig->scene_name(), rig->top_popup()));
}

}  // namespace whole_game
