/*
 * Keeps one luck value and, for each level, a count of failures that are still free. init()
 * restores both from the data store. Starting a level sets the tuning that a later failure or
 * clear uses, so it has to come first. Failing or clearing a level not yet cleared updates both,
 * with luck held at 0 or above, and saves them.
 */
#include "game/mod_fortune.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "platform/display/text.hpp"
#include "quorvane/core/time_utils.hpp"
#include "quorvane/quorvane_private.hpp"

namespace game {
namespace {

using quorvane::category;
using quorvane::json_value;

constexpr double usual_comeback_hours = 24;
constexpr int usual_comeback_buckets = 3;
constexpr int most_comeback_buckets = 1000;

}  // namespace

void mod_fortune::init() {
  const auto& data = framework_.data;
  fortune_ = std::max(data.get(category::app, "fortune").number().value_or(0), 0.0);
  for (const auto& [key, left] : data.get(category::app, "fortune_n").entries()) {
    if (const auto level = json_value(key).as_int()) fortune_n_[*level] = left.number().value_or(0);
  }
  // With no saved time the absence counts from now, so a first launch earns no bonus.
  last_quit_time_ =
      data.get(category::app, "last_quit_time").integer().value_or(framework_.runtime.clock.epoch_seconds());

  f_comeback_h_ = framework_.appinfo.get_appparams("f_comeback_h").number().value_or(0);
  if (f_comeback_h_ <= 0) f_comeback_h_ = usual_comeback_hours;
  f_comeback_max_ =
      std::min(framework_.appinfo.get_appparams("f_comeback_max").int_or(usual_comeback_buckets),
               most_comeback_buckets);
}

double mod_fortune::level_start_handle_level_fortune(int level, const fortune_tuning& tuning) {
  // A count that is already there stays, so restarting a level does not hand out its free failures
  // again.
  fortune_n_.try_emplace(level, tuning.fortune_n);
  tuning_ = tuning;
  // This branch leaves last_quit_time_ set, so the absence bonus waits for the next start of an
  // uncleared level.
  if (framework_.levels.get_level_clear(level)) {
    fortune_ = 0;
  } else {
    add_absence_bonus();
  }
  return fortune_;
}

void mod_fortune::level_failed(int level) {
  if (framework_.levels.get_level_clear(level)) return;
  double& free_failures = fortune_n_[level];
  // With 2 free failures, the first two only use up the count and the third is the first to add
  // fortune_y1().
  if (free_failures <= 0) change_by(tuning_.fortune_y1());
  free_failures = std::max(free_failures - 1, 0.0);
  save();
}

void mod_fortune::level_clear(int level) {
  if (framework_.levels.get_level_clear(level)) return;
  fortune_n_[level] = 0;
  change_by(-tuning_.fortune_y2);
  save();
}

void mod_fortune::log_info() const {
  framework_.log.debug("fortune", fortune_);
}

platform::group& mod_fortune::show_debug() {
  auto& stage = framework_.runtime.stage;
  auto& overlay = stage.root().add();
  auto& lines = overlay.add<platform::text>(platform::text_options{.font_size = 24});
  lines.set_anchor(0, 0);
  lines.set_position({10, 80});
  stage.enter_frame.connect(life_, [this, shown = platform::handle(lines)](platform::milliseconds) {
    if (shown) shown->set_text(fmt::format("fortune: {}\nhours away: {}", fortune_, hours_away()));
  });
  return overlay;
}

std::int64_t mod_fortune::hours_away() const {
  const std::int64_t now = framework_.runtime.clock.epoch_seconds();
  return (now - last_quit_time_.value_or(now)) / quorvane::seconds_per_hour;
}

void mod_fortune::add_absence_bonus() {
  if (!last_quit_time_) return;
  const auto hours = static_cast<double>(hours_away());
  // Reset only after hours_away() has read it. This limits the bonus to once a run, and from here
  // on hours_away() gives 0.
  last_quit_time_.reset();

  // Each bucket is one unit longer than the one before, and worth one more failure.
  int bucket = 1;
  // With 24 hours and 3 buckets the ends are 24, 72 and 144: 80 hours away land in bucket 3 and
  // add two steps. An absence shorter than the first end adds none.
  double bucket_end = f_comeback_h_;
  while (bucket < f_comeback_max_ && hours >= bucket_end) bucket_end += f_comeback_h_ * ++bucket;
  change_by((bucket - 1) * tuning_.fortune_y1());
  if (hours >= bucket_end) save();
}

// A level with more free failures than `fortune_x` has a negative step.
void mod_fortune::change_by(double step) {
  fortune_ = std::max(fortune_ + step, 0.0);
}

void mod_fortune::save() {
  json_value::fields free_failures;
  for (const auto& [level, left] : fortune_n_) free_failures[std::to_string(level)] = left;
  // Each save also restarts the absence clock in the data store, while last_quit_time_ keeps the
  // value this launch began with.
  framework_.data.set_each(category::app, {{"fortune", fortune_},
                                           {"last_quit_time", framework_.runtime.clock.epoch_seconds()},
                                           {"fortune_n", json_value::object(free_failures)}});
}

}  // namespace game
