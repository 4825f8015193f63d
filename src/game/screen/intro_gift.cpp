/*
 * Adds one free booster to the stock on a level's first load, and moves it out of the stock and
 * back around a suspension. given_ marks a gift not yet used, taken_ one that is held back.
 */
#include "game/screen/intro_gift.hpp"

#include "context.hpp"

namespace game {

void intro_gift::level_loaded(int level, bool is_restart) {
  given_.reset();
  if (is_restart) return;

  const auto& config = context_.info.config;
  if (level == config.game__show_arrow_level_split + 1) {
    given_ = boost::arrow;
  } else if (level == config.game__show_enchanter_level_split + 1) {
    given_ = boost::enchanter;
  }
  if (!given_) return;
  add(*given_, 1);
  context_.tracker.trackevent_item_got(boost_name(*given_), 1, quorvane::item_source::level_reward);
}

void intro_gift::take_back() {
  // A filled taken_ stops a second suspension from removing another booster before give_again()
  // has run.
  if (!given_ || taken_ || context_.info.get_boost_count(*given_) <= 0) return;
  taken_ = given_;
  add(*given_, -1);
}

void intro_gift::give_again() {
  if (const auto kind = std::exchange(taken_, {})) add(*kind, 1);
}

void intro_gift::add(boost kind, int count) const {
  context_.info.set_boost_count(kind, context_.info.get_boost_count(kind) + count);
}

}  // namespace game
