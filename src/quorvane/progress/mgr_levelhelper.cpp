/*
 * Turns tool uses, level starts and level completions into named events, and keeps the stored
 * counts behind them, among them the highest level completed.
 */
#include "quorvane/progress/mgr_levelhelper.hpp"

namespace quorvane {

void mgr_levelhelper::click_tools(const std::string& tool_name, bool no_rate, const platform::tie& life,
                                  const std::function<void()>& call_back_func) {
  // Set even when no rating is to be offered, as no_rate holds back just the signal.
  clicked = true;
  log_use_tools(tool_name);
  if (!no_rate) rate_offer_wanted.emit(life, call_back_func);
}

void mgr_levelhelper::log_use_tools(const std::string& item_name) const {
  named_event.emit("Use", {{"itemname", item_name},
                           {"playsecond", std::to_string(core_.stats.get_play_seconds())},
                           {"max_level", std::to_string(core_.stats.get_max_level())}});
}

void mgr_levelhelper::on_level_start(int level) {
  core_.data.inc(category::sys, "level_begins");
  named_event.emit("LevelStart", {{"level_id", std::to_string(level)}});
}

void mgr_levelhelper::on_level_complete(int level) {
  const std::string level_id = std::to_string(level);
  core_.data.inc(category::sys, "level_completes");
  const double times = core_.data.inc_sub(category::sys, "timesoflevel", level_id);
  // The first completion of a level sends LevelCompleteFT ahead of the usual event; from the
  // second on, LevelComplete goes out alone.
  if (times == 1) named_event.emit("LevelCompleteFT", {{"level_id", level_id}});
  named_event.emit("LevelComplete", {{"level_id", level_id}, {"times", number_text(times)}});
  // Finishing level 3 with a maximum of 7 leaves the 7.
  if (core_.stats.get_max_level() < level) core_.data.set(category::sys, "max_level", level);
}

}  // namespace quorvane
