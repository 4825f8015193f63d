// The engine's settle chain: the steps that run, in a fixed order, after every action of the player.
#include <utility>

#include "game/model/cls_m3_gamecore.hpp"
#include "game/model/rules/between_moves.hpp"
#include "game/model/rules/bombs.hpp"
#include "game/model/rules/clearing.hpp"
#include "game/model/rules/gravity.hpp"
#include "game/model/rules/swaps.hpp"

namespace game {
namespace {

// A board that still offers no swap after this many reshuffles counts as dead.
constexpr int max_reshuffles_in_a_row = 10;
/// Falls and clears, far beyond any real cascade. Refills of a single colour would go on for ever.
constexpr int max_cascade_steps = 20'000;

}  // namespace

// Runs the chain until no step has anything to do. In step mode it returns true after one step and
// leaves need_check_ set, so the caller must call again until it gets false.
bool cls_m3_gamecore::check(bool step_mode) {
  log_map("check");
  clear_ani_data();
  while (run_next_step()) {
    if (step_mode) return true;
  }
  need_check_ = false;
  return false;
}

bool cls_m3_gamecore::run_next_step() {
  // The first step that reports a change ends the pass, and the next pass starts again at gravity.
  // Later steps therefore see a board without falls or matches, unless the cascade limit is
  // reached. Success is tested before running out of moves, so a last move that meets the goals
  // wins.
  return check_down() || check_match() || check_match_chance() || check_restore() || check_star() ||
         check_level_success() || check_level_outofmoves() || check_bomb() || check_success_final();
}

// Resets both limits for a new action. The counters must outlive single calls of check, because
// step mode spreads one chain over many.
void cls_m3_gamecore::begin_settling() {
  need_check_ = true;
  reshuffles_in_a_row_ = 0;
  cascade_steps_ = 0;
}

bool cls_m3_gamecore::never_rests() const {
  // Equality is enough: falls and matches raise the counter by one, and both stop once it gets
  // here.
  return cascade_steps_ == max_cascade_steps;
}

bool cls_m3_gamecore::check_down() {
  if (never_rests()) return false;
  auto record = rules::apply_gravity(state_);
  if (!record) return false;

  ++state_.count_in_this_move.down;
  ++cascade_steps_;
  add_ani_data(std::move(*record));
  return true;
}

bool cls_m3_gamecore::check_match() {
  if (never_rests()) return false;
  auto links = rules::get_matches(state_.map);
  if (links.empty()) return false;

  add_ani_data(rules::deal_matches(state_, std::move(links)));
  state_.element28_down = {};
  ++state_.count_in_this_move.match;
  ++cascade_steps_;
  return true;
}

bool cls_m3_gamecore::check_match_chance() {
  move_chances_ = never_rests() ? std::vector<move_chance>{} : rules::find_match_chance(state_.map);
  // Set anew on each pass and read later in the same pass by check_level_outofmoves, which ends
  // the level even with moves left.
  dead_board_ = move_chances_.empty() && (never_rests() || reshuffles_in_a_row_ == max_reshuffles_in_a_row);
  if (dead_board_) return false;

  if (!move_chances_.empty()) {
    reshuffles_in_a_row_ = 0;
    // The draw runs from 1 to the size and is shifted to an index. It takes a number from the
    // game's own generator, so dropping the hint would change what later draws give.
    hint_data_ = move_chances_[state_.obj_random.random(1, static_cast<int>(move_chances_.size())) - 1];
    return false;
  }

  // Returning true sends the new layout back through gravity and matching before chances are
  // sought again.
  add_ani_data(rules::reshelf(state_));
  ++reshuffles_in_a_row_;
  ++state_.count_in_this_move.chance;
  return true;
}

bool cls_m3_gamecore::check_restore() {
  auto record = rules::restore_mud_and_weed(state_);
  if (record) add_ani_data(std::move(*record));
  return record.has_value();
}

void cls_m3_gamecore::check_type_1() {
  rules::check_type_1(state_);
}

bool cls_m3_gamecore::check_star() {
  auto record = rules::release_match_meter(state_);
  if (record) add_ani_data(std::move(*record));
  return record.has_value();
}

bool cls_m3_gamecore::check_level_success() {
  if (state_.level_status != play_status::playing || !state_.goals.all_met()) return false;

  state_.level_status = play_status::success;
  add_ani_data(level_success_record{});
  return true;
}

bool cls_m3_gamecore::check_level_outofmoves() {
  if (state_.level_status != play_status::playing || (state_.moves != 0 && !dead_board_)) return false;

  state_.level_status = play_status::out_of_moves;
  add_ani_data(outofmoves_record{collections()});
  return true;
}

bool cls_m3_gamecore::check_bomb() {
  if (state_.level_status != play_status::success || already_bomb_) return false;

  // Set before the test for moves, so that with none left check_success_final can finish in this
  // same pass.
  already_bomb_ = true;
  if (state_.moves == 0) return false;
  if (curr_level_ > last_level_without_bombs_) add_ani_data(rules::drop_bombs(state_));
  return true;
}

bool cls_m3_gamecore::check_success_final() {
  if (state_.level_status == play_status::success && already_bomb_) {
    add_ani_data(level_success_final_record{});
  }
  // False even after adding the record: the condition stays true, so reporting a step would keep
  // the chain running for ever.
  return false;
}

}  // namespace game
