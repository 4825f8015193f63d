// The engine's set-up, its record queue and what it reports.
#include "game/model/cls_m3_gamecore.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/model/rules/new_elements.hpp"

namespace game {
namespace {

// Each move left is worth this much when the bonus is asked for: 3 moves left add 15,000 to the
// score.
constexpr std::int64_t score_per_move_left = 5000;
constexpr int few_moves = 5;
/// Negative: the search is for the fill with the fewest ready-made lines.
constexpr int fill_trials = -100;

}  // namespace

cls_m3_gamecore::cls_m3_gamecore(gamecore_params params, quorvane::mod_random& random)
    : state_(std::move(params.level_data)),
      curr_level_(params.level),
      last_level_without_bombs_(params.last_level_without_bombs),
      thresholds_(params.thresholds) {
  // Set before the fills so that whatever they log through the state has somewhere to go.
  state_.log = params.log;
  // The seed has to be in place before the board is filled. One that is passed in skips this draw,
  // but both fills below are still handed the shared generator.
  set_randseed(params.random_seed ? *params.random_seed : rules::draw_fill_seed(random));
  state_.fortune = params.fortune;
  fortunetest_init_fill(fill_trials, random);
  rules::init_fill(state_, random);
  if (params.level_start_handle_level_fortune) {
    state_.fortune = params.level_start_handle_level_fortune(curr_level_, state_.level->tuning);
  }
}

void cls_m3_gamecore::set_randseed(int seed) {
  randseed_ = seed;
  state_.obj_random.randomseed(seed);
}

void cls_m3_gamecore::set_log(bool on) {
  if (state_.log) state_.log->set_on(on);
}

void cls_m3_gamecore::add_ani_data(ani_params params) {
  // Taken from the moves at the time of queuing, so the record keeps its warning whatever happens
  // to the counter later. 5 moves left set it, 6 do not.
  const bool warn = state_.moves <= few_moves;
  // Must come before the move below: `swap` points into `params`, which is emptied into the new
  // record.
  if (auto* swap = std::get_if<move_record>(&params)) swap->moves_warnning = warn;
  ani_data_.push_back({.params = std::move(params),
                       .static_moves_warnning = warn,
                       .already_success = state_.level_status == play_status::success});
}

const ani_record* cls_m3_gamecore::get_ani_data() const {
  // The caller can play one record at a time, so a second one is an error. The line gives the
  // count and then the actions in queue order; it goes to the log, if there is one, before the
  // throw.
  if (ani_data_.size() > 1) {
    std::vector<std::string_view> actions;
    actions.reserve(ani_data_.size());
    for (const ani_record& record : ani_data_) actions.push_back(record.action());
    const std::string fault =
        fmt::format("#self.ani_data>1\t{}\t{}", actions.size(), fmt::join(actions, " "));
    if (state_.log) state_.log->error(fault);
    throw std::logic_error(fault);
  }
  return ani_data_.empty() ? nullptr : &ani_data_.front();
}

board_snapshot cls_m3_gamecore::get_data() const {
  return {.map_data = map().get_map_data(),
          .map_size = map().get_map_size(),
          .challenge = state_.goals.challenge(),
          .collections = collections(),
          .moves = state_.moves};
}

std::optional<move_chance> cls_m3_gamecore::get_hint() const {
  // A hint drawn earlier stays in `hint_data_` after the level ends; it is only withheld here.
  return state_.level_status == play_status::playing ? hint_data_ : std::nullopt;
}

std::vector<cell> cls_m3_gamecore::get_all_flowers() const {
  return map().grids_where(mod_grid::element_is_flower);
}

stars_and_score cls_m3_gamecore::get_levelstars_and_score(bool with_moves_bonus) const {
  // The stars are worked out from the same sum that is returned, so the bonus can raise them too.
  // A goal score of 50,000 with 2 moves left gives 60,000 with the bonus and 50,000 without.
  const std::int64_t score =
      state_.goals.score() + (with_moves_bonus ? state_.moves * score_per_move_left : 0);
  return {.stars = get_level_stars(thresholds_, score), .score = score};
}

void cls_m3_gamecore::log(std::string_view name, std::int64_t value) const {
  if (state_.log) state_.log->debug("{}\t{}", name, value);
}

void cls_m3_gamecore::log_map(std::string_view text) const {
  // The dump of the board costs more than the step itself: only made when the line is wanted.
  if (!state_.log || !state_.log->debug_on()) return;
  // The empty text padded to 33 with underscores draws a rule under the line. The table starts
  // with a line break of its own, so the rule stands alone.
  state_.log->debug("{}\n{:_<33}{}", text, "", map().get_info_str());
}

void cls_m3_gamecore::log_collections() const {
  if (state_.log) state_.log->debug("collections\t{}", collections());
}

}  // namespace game
