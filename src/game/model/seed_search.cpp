// The engine's searches for a good seed, by trying candidates on copies of the game.
#include <cstdlib>

#include "game/model/cls_m3_gamecore.hpp"
#include "game/model/rules/matching.hpp"
#include "game/model/rules/new_elements.hpp"

namespace game {
namespace {

using namespace mod_grid;

// Only the search by played-out boards draws up to this; the fill search takes its seeds from
// rules::draw_fill_seed.
constexpr int largest_trial_play_seed = 99'999'999;

/// The earliest seed with the lowest score (when `trials` is negative) or the highest.
struct best_trial {
  // The sign picks the direction of the search and the magnitude sets how many candidates are
  // tried.
  int trials = 0;
  std::optional<std::int64_t> score;
  int seed = 0;

  void consider(int trial_seed, std::int64_t trial_score) {
    // Ties keep the earlier seed: with `trials` at -3 and scores 4, 2, 2, the second seed stays.
    if (score && (trials < 0 ? trial_score >= *score : trial_score <= *score)) return;
    score = trial_score;
    seed = trial_seed;
  }
};

}  // namespace

void cls_m3_gamecore::fortunetest_init_fill(int trials, quorvane::mod_random& random) {
  best_trial best{trials};
  // A search for the fewest matches stops at 0, which cannot be beaten. With `trials` at 0 nothing
  // is tried and the seed stays as it was.
  for (int i = 0; i < std::abs(trials) && !(trials < 0 && best.score == 0); ++i) {
    const int seed = rules::draw_fill_seed(random);
    play_state trial = state_;
    trial.obj_random.randomseed(seed);
    rules::init_fill(trial, random);
    best.consider(seed, std::ssize(rules::get_matches(trial.map)));
  }
  if (!best.score) return;

  log("minmax_match_count", *best.score);
  set_randseed(best.seed);
}

void cls_m3_gamecore::fortunetest_check(int trials, quorvane::mod_random& random) {
  best_trial best{trials};
  // Runs one game more than the magnitude, so even 0 yields a seed for the unconditional
  // set_randseed below.
  for (int i = 0; i <= std::abs(trials); ++i) {
    cls_m3_gamecore trial = *this;
    trial.set_randseed(random.random(1, largest_trial_play_seed));
    trial.check(false);
    best.consider(trial.get_randseed(), trial.get_check_score());
  }
  log("=============minmax_score ", best.score.value_or(0));
  set_randseed(best.seed);
}

// The work left on the board, negated, so a higher score means a board closer to done. Three nets,
// four missing pieces of a growing goal and a block of status 2 give -(3 + 4 * 2 + 2 * 2) = -15.
std::int64_t cls_m3_gamecore::get_check_score() const {
  std::int64_t left_to_do = map().get_frame_flag_count(FRAME_FLAG_NET);
  for (const goal& wanted : state_.goals.challenge()) {
    const bool grows = wanted.element > ELEMENT_TYPE_GROW_BEGIN && wanted.element <= ELEMENT_TYPE_GROW_END;
    left_to_do += state_.goals.missing(wanted) * (grows ? 2 : 1);
  }
  for (const int v : map().get_map_data()) {
    if (element_is_block(v) || element_is_jar(v)) left_to_do += 2 * element_status(v);
  }
  return -left_to_do;
}

}  // namespace game
