/*
 * Reads level, tutorial and star data from resource files, and keeps booster counts, best scores
 * and the day each friend was last sent to in the framework's data store. init() has to run before
 * stars or rotations are asked for, since it fills the table they read. A better score is saved
 * locally first; set_level_score() then compares local bests with the social values last read, and
 * on a difference fetches those again and lets push_scores() send the corrections. server_ carries
 * what was read from one sync to the next.
 */
#include "game/info_game.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "platform/widgets/push_button.hpp"
#include "quorvane/core/time_utils.hpp"
#include "quorvane/quorvane_private.hpp"

namespace game {
namespace {

using quorvane::category;
using quorvane::json_value;

constexpr std::string_view sent_key = "fb_record_sent";
/// Whatever a save says, there is room to add to it.
constexpr int most_boosts = 1'000'000;

std::string boost_key(boost which) {
  return "boost_" + boost_name(which);
}

// The key in the local data store. store_key() names the same score in the social store: level 7
// is "level_score7" here and "level_7" there.
std::string score_key(int level) {
  return fmt::format("level_score{}", level);
}

std::string today(const platform::clock& time) {
  return quorvane::format_local(time, quorvane::date_digits);
}

}  // namespace

std::string store_key(int level) {
  return fmt::format("level_{}", level);
}

std::string boost_name(boost which) {
  return which == boost::arrow ? "arrow" : "enchanter";
}

void info_game::init() {
  stars_ = star_table(framework_.res.readObjfromFile("dat/levels_stars.jsn").raw());

  std::vector<std::string> fonts;
  for (const auto& font : framework_.res.readObjfromFile("dat/fonts.jsn").items()) {
    fonts.push_back(font.text_or());
  }
  framework_.tui.preloadBMFFont(fonts);

  if (framework_.device.is_simulator() || framework_.device.is_android()) {
    framework_.audio.preloadEventSounds({"audio/s_click.mp3", "audio/s_quorvane_click.mp3"});
  }
}

quorvane::popup_options info_game::get_popup_default_params(std::any params) {
  return {.params = std::move(params),
          .time = platform::milliseconds{250},
          .effect = quorvane::popup_effect::fromTop,
          .transition = platform::easing::outBack,
          .isModal = true,
          .bgalpha = 0.5F};
}

std::optional<level_obj> info_game::get_level_data(int level) const {
  const std::string name = fmt::format("level/level_{}.jsn", level);
  const json_value document = framework_.res.readObjfromFile(name);
  if (!document.has_value()) {
    framework_.log.error("cannot read the level file", name);
    return std::nullopt;
  }
  try {
    return parse_level(document.raw(), name);
  } catch (const level_error& error) {
    framework_.log.error(error.what());
    return std::nullopt;
  }
}

json_value info_game::get_tutorial_data(int level) const {
  return framework_.res.readObjfromFile(fmt::format("tutorial/tutorial_{}.jsn", level));
}

int info_game::get_level_stars(int level, std::int64_t score) const {
  return game::get_level_stars(stars_.of_level(level), score);
}

double info_game::get_level_rotation(int stars, std::int64_t score, int level) const {
  return game::get_level_rotation(stars_.of_level(level), stars, score);
}

int info_game::get_boost_count(boost which) const {
  // The configured count applies while no integer is stored, so a new player starts with 2 arrows.
  // The clamp reads a negative stored count as 0 and caps a huge one, which leaves an int room for
  // additions.
  const int at_first =
      which == boost::arrow ? config.game__boost_arrow__count : config.game__boost_enchanter__count;
  return std::clamp(framework_.data.get(category::app, boost_key(which)).int_or(at_first), 0, most_boosts);
}

void info_game::set_boost_count(boost which, int count) {
  framework_.data.set(category::app, boost_key(which), count);
}

bool info_game::use_boost(boost which, int amount) {
  const int count = get_boost_count(which);
  if (count <= 0) return false;
  framework_.tracker.trackevent_item_use(boost_name(which), amount);
  set_boost_count(which, count - amount);
  return true;
}

shown_boosts info_game::is_boost_show() const {
  // has_level() is asked first, so a configured level that the catalogue lacks counts as not
  // cleared and its booster stays hidden.
  const auto is_cleared = [&levels = framework_.levels](int level) {
    return levels.has_level(level) && levels.get_level_clear(level);
  };
  return {is_cleared(config.game__show_arrow_level_split),
          is_cleared(config.game__show_enchanter_level_split)};
}

std::int64_t info_game::get_level_score(int level) const {
  return framework_.data.get(category::app, score_key(level)).integer().value_or(0);
}

void info_game::set_level_score(int level, std::int64_t score, bool no_sync) {
  framework_.log.debug("set_level_score", level, score);
  // A lower or equal score leaves the stored best alone, yet the sync below still runs, so an
  // earlier best that has not reached the social store gets another chance.
  if (is_new_high_score(level, score)) framework_.data.set(category::app, score_key(level), score);
  if (no_sync) return;

  // Walks down from this level to the first whose best is not known to match the social store;
  // reaching 0 means there is nothing to send and no request is made. With 5 and 4 equal and 3
  // differing it stops at 3 and the fetch goes ahead. Before the first fetch server_ is empty, so
  // it stops at once.
  int differing = level;
  while (differing >= 1 && !differs_from_server(differing)) --differing;
  if (differing < 1) return;
  framework_.facebook.get_score("*", life_, [this, level](bool ok, const json_value& entry) {
    if (ok) push_scores(entry, level);
  });
}

bool info_game::set_new_high_score(int level, std::int64_t score) {
  if (!is_new_high_score(level, score)) return false;
  set_level_score(level, score);
  return true;
}

bool info_game::is_already_sent_today(const std::string& user_id) const {
  // The saved value is the local date of the last sending, so the record lapses by itself when the
  // day changes.
  const bool was_sent =
      framework_.data.get_sub(category::app, sent_key, user_id).text() == today(framework_.runtime.clock);
  framework_.log.debug("is_already_sent_today", user_id, was_sent);
  return was_sent;
}

void info_game::record_sent(const std::string& user_id) {
  framework_.data.set_sub(category::app, sent_key, user_id, today(framework_.runtime.clock));
}

void info_game::show_wifi(connection_state state) {
  if (!wifi_) {
    wifi_ =
        framework_.runtime.stage.root().add<connection_overlay>(framework_.tui, config.map__wifi__timeout);
  }
  wifi_->show(state);
}

void info_game::printG() {
  const auto dump = [this](const platform::touch_event& event) {
    if (event.phase != platform::touch_phase::ended) return;
    for (const auto each :
         {category::sys, category::app, category::levels, category::appcfg, category::appparams}) {
      framework_.log.debug6({framework_.data.get_all(each)});
    }
  };
  auto& stage = framework_.runtime.stage;
  auto& button =
      stage.root().add<platform::push_button>(platform::button_options{.label = "printG", .on_event = dump});
  button.set_anchor(0, 0);
  button.set_position({stage.content_size().width - 140, 0});
}

bool info_game::differs_from_server(int level) const {
  const auto known = server_.find(store_key(level));
  return known == server_.end() || known->second != get_level_score(level);
}

void info_game::push_scores(const json_value& entry, int level) {
  // A value that is not an integer drops what was known, so that level counts as differing in the
  // loop below. Keys absent from the entry keep their earlier value.
  for (const auto& [key, value] : entry.entries()) {
    if (const auto number = value.integer()) {
      server_[key] = *number;
    } else {
      server_.erase(key);
    }
  }
  // The store's word for how far the player has come is good only up to the last level there is.
  const int stored_progress = std::min(entry["level"].int_or(0), framework_.levels.get_total_level_count());
  // Levels above the one just played are covered too: with level 3, a stored progress of 10 and 8
  // levels in the game, 1 to 8 are checked.
  for (int each = 1; each <= std::max(level, stored_progress); ++each) {
    if (differs_from_server(each)) {
      // server_ stays as read, so this level still differs at the next sync and causes a new
      // fetch, which shows whether the score arrived.
      framework_.facebook.set_score(store_key(each), get_level_score(each), true);
    }
  }
}

}  // namespace game
