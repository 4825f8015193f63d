/*
 * Keeps the player's progress on top of the level catalogue. init() reads the catalogue and lays
 * the stored record over it; from then on cfg_ and level_ are the working state. An absent id
 * stands for the current level or stage, and a failed lookup is logged and ends in null, a blank
 * entry or no change. Changes to levels and stages are made in cfg_ and then written as one whole
 * record by save(), while set_params() changes memory only.
 */
#include "quorvane/progress/mgr_level.hpp"

#include <algorithm>

#include "quorvane/core/table_utils.hpp"

namespace quorvane {
namespace {

constexpr std::string_view storage_key = "level_config";
constexpr int most_stars = 3;
constexpr int score_per_level = 10;

// Flags are stored as 1 or 0, the form in which restore() reads them back.
json_value stored_flag(bool on) {
  return on ? 1 : 0;
}

}  // namespace

void mgr_level::init() {
  cfg_ = level_catalogue::read(core_.res, core_.log);
  // Needs the catalogue in place, since restore() fills in only the stages and levels that it
  // finds there.
  restore(core_.data.get(category::levels, storage_key));
}

const level_info* mgr_level::get_level_info(optional_id level) const {
  const int id = level.value_or(level_);
  if (has_level(id)) return &cfg_.levels.at(id);
  core_.log.error("mgr_level: no such level", id);
  return nullptr;
}

const stage_info* mgr_level::get_stage_info(optional_id stage) const {
  const int id = stage ? *stage : get_current_stageid();
  if (cfg_.stages.contains(id)) return &cfg_.stages.at(id);
  core_.log.error("mgr_level: no such stage", id);
  return nullptr;
}

std::optional<stage_details> mgr_level::get_stage_info(optional_id stage, bool with_levels) const {
  const stage_info* found = get_stage_info(stage);
  if (!found) return std::nullopt;
  stage_details details{*found};
  if (with_levels) {
    // These pointers lead into cfg_, so they must not be kept across another init().
    for (const int level : found->levelids) details.levels[level] = get_level_info(level);
  }
  return details;
}

mgr_level::optional_id mgr_level::get_stage_current_levelid(optional_id stage) const {
  const stage_info& found = stage_or_blank(stage);
  // When no level of the stage has been made current its first one stands in; an unknown stage, or
  // one without levels, gives nothing.
  if (found.current_levelid || found.levelids.empty()) return found.current_levelid;
  return found.levelids.front();
}

int mgr_level::get_stage_star_count(optional_id stage) const {
  int stars = 0;
  for (const int level : get_stage_levelids(stage)) stars += get_level_star_count(level);
  return stars;
}

int mgr_level::get_stage_clear_count(optional_id stage) const {
  return static_cast<int>(
      std::ranges::count_if(get_stage_levelids(stage), [this](int level) { return get_level_clear(level); }));
}

bool mgr_level::get_stage_clear(optional_id stage) const {
  const stage_info* found = get_stage_info(stage);
  return found && get_stage_clear_count(found->id) == get_stage_level_count(found->id);
}

void mgr_level::set_current_levelid(int level) {
  level_info* made_current = level_to_change(level);
  if (!made_current) return;
  level_ = level;
  // Going back to a level that is already open emits no level_unlocked.
  if (!made_current->unlocked) unlock(*made_current);
  stage_info& stage = cfg_.stages.at(made_current->stageid);
  // Making a level current opens its stage too, even if that was locked.
  stage.unlocked = true;
  stage.current_levelid = level;
  save();
}

void mgr_level::set_level_unlock(optional_id level) {
  level_info* found = level_to_change(level);
  if (!found) return;
  unlock(*found);
  save();
}

void mgr_level::set_stage_unlock(optional_id stage, bool with_levels) {
  const stage_info* found = get_stage_info(stage);
  if (!found) return;
  cfg_.stages.at(found->id).unlocked = true;
  if (with_levels) {
    // at() finds each of them, because the catalogue lists a level in a stage only together with
    // its own entry.
    for (const int level : found->levelids) unlock(cfg_.levels.at(level));
  }
  save();
}

void mgr_level::set_all_unlock() {
  for (auto& [id, stage] : cfg_.stages) stage.unlocked = true;
  for (auto& [id, level] : cfg_.levels) unlock(level);
  save();
}

// Answers whether this was the last level, not whether the call worked: an unknown level gives
// false as well.
bool mgr_level::set_level_clear(optional_id level, int stars) {
  level_info* won = level_to_change(level);
  if (!won) return false;
  // Runs while `clear` still has its old value, which is why level_complete() counts this level by
  // its id.
  level_complete(won->id);
  // The best result stays: with 2 stars stored, a 1 leaves 2, and a 5 is cut to 3.
  won->star = std::max(won->star, std::min(stars, most_stars));
  won->clear = true;

  // One save for both, so that a crash cannot leave a level cleared and the next one locked.
  const bool is_last = won->id >= get_total_level_count();
  // The next level is the one whose id is higher by 1, whatever its stage, and only the level is
  // unlocked here, not that stage. After the last level the lookup is left out, as it would log an
  // error.
  if (level_info* next = is_last ? nullptr : level_to_change(won->id + 1)) unlock(*next);
  save();
  return is_last;
}

void mgr_level::set_level_stars(optional_id level, int stars) {
  level_info* won = level_to_change(level);
  // Stars that do not beat the stored count, once capped, cause no save.
  if (!won || won->star >= std::min(stars, most_stars)) return;
  won->star = std::min(stars, most_stars);
  save();
}

void mgr_level::set_params(const json_value::fields& values) {
  // Names missing from `values` keep what they had, and the next init() brings back the file's
  // values.
  table_copy(values, cfg_.params);
}

void mgr_level::level_begin() {
  helper_.on_level_start(level_);
}

void mgr_level::level_complete(int level) {
  if (!get_level_info(level)) return;
  // A "backdoorclear" entry holds back the signal only; the helper is told either way.
  if (!core_.data.get(category::app, "backdoorclear").has_value()) {
    const auto cleared = std::ranges::count_if(
        cfg_.levels, [level](const auto& each) { return each.second.clear || each.first == level; });
    // Ten points for each cleared level, this one included: a third level after two gives 30,
    // while clearing one of those two again gives 20.
    level_completed.emit(level, score_per_level * static_cast<int>(cleared));
  }
  helper_.on_level_complete(level);
}

const level_info& mgr_level::level_or_blank(optional_id level) const {
  static const level_info blank;
  const level_info* found = get_level_info(level);
  return found ? *found : blank;
}

const stage_info& mgr_level::stage_or_blank(optional_id stage) const {
  // A stage is unlocked by default, so without this an unknown one would pass for open.
  static const stage_info blank{.unlocked = false};
  const stage_info* found = get_stage_info(stage);
  return found ? *found : blank;
}

level_info* mgr_level::level_to_change(optional_id level) {
  const level_info* found = get_level_info(level);
  // The read-only lookup supplies the default id and the logging; the second one gives access for
  // writing.
  return found ? &cfg_.levels.at(found->id) : nullptr;
}

bool mgr_level::move_to(optional_id level) {
  if (level) set_current_levelid(*level);
  return level.has_value();
}

void mgr_level::unlock(level_info& level) {
  // Saving is left to the caller, and the signal goes out even when the level was open before.
  level.unlocked = true;
  level_unlocked.emit(level.id);
}

void mgr_level::restore(const json_value& record) {
  const int current = record["_level"].int_or(1);
  // A stored level that the catalogue lacks is passed over. With an empty catalogue there is
  // nothing to check against, and the stored number is kept so that the next save() does not
  // replace it.
  if (cfg_.levels.empty() || get_level_info(current)) level_ = current;

  for (auto& [id, stage] : cfg_.stages) {
    const json_value stored = record["stages"][std::to_string(id)];
    // Without a stored entry, as for a stage added since the last save, the catalogue's own values
    // stand.
    if (!stored.is_object()) continue;
    stage.unlocked = stored["unlocked"].number() != 0.0;
    stage.current_levelid = stored["_levelid"].as_int();
  }
  for (auto& [id, level] : cfg_.levels) {
    const json_value stored = record["levels"][std::to_string(id)];
    if (!stored.is_object()) continue;
    level.star = std::clamp(stored["star"].int_or(0), 0, most_stars);
    level.clear = stored["clear"].int_or(0) == 1;
    level.unlocked = stored["unlocked"].number() != 0.0;
  }
}

void mgr_level::save() {
  // What is stored of levels that this version's catalogue lacks is kept.
  const json_value before = core_.data.get(category::levels, storage_key);
  auto stages = before["stages"].entries();
  auto levels = before["levels"].entries();
  for (const auto& [id, stage] : cfg_.stages) {
    stages[std::to_string(id)] = json_value::object(
        {{"stageid", id}, {"unlocked", stored_flag(stage.unlocked)}, {"_levelid", stage.current_levelid}});
  }
  // Only progress is written; titles, links and the order come from the catalogue at each init().
  for (const auto& [id, level] : cfg_.levels) {
    levels[std::to_string(id)] = json_value::object({{"id", id},
                                                     {"star", level.star},
                                                     {"clear", stored_flag(level.clear)},
                                                     {"unlocked", stored_flag(level.unlocked)}});
  }
  core_.data.set(category::levels, storage_key,
                 json_value::object({{"_level", level_},
                                     {"stages", json_value::object(stages)},
                                     {"levels", json_value::object(levels)}}));
}

}  // namespace quorvane
