/*
 * Builds the catalogue in one pass: the stages in order, each pulling in the levels that its
 * ranges name, then the parameters. The builder remembers the last stage and level and links each
 * new one to them in both directions, so the order of the add_stage() calls decides both chains.
 * The chain of levels runs on across the borders of stages.
 */
#include "quorvane/progress/level_catalogue.hpp"

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

/// A slip of the pen in a range must not fill the memory.
constexpr int highest_level_id = 100'000;

bool is_unlocked(const json_value& entry) {
  return entry["unlocked"].number() != 0.0;
}

/// "1-3,5" gives 1, 2, 3 and 5.
std::optional<std::vector<int>> parse_level_ids(const std::string& text) {
  std::vector<int> ids;
  for (const auto& item : split(",", text)) {
    // An empty text or a stray comma adds no ids and is no error.
    if (trim(item).empty()) continue;
    // A lone "5" is both front and back, and so becomes the range from 5 to 5.
    const auto ends = split("-", item, 2);
    const auto first = json_value(ends.front()).as_int();
    const auto last = json_value(ends.back()).as_int();
    // One bad item rejects the whole text, whereas a falling range such as "3-1" passes and adds
    // nothing.
    if (!first || !last || *last > highest_level_id) return std::nullopt;
    for (int id = *first; id <= *last; ++id) ids.push_back(id);
  }
  return ids;
}

class catalogue_builder {
public:
  explicit catalogue_builder(json_value level_entries) : level_entries_(std::move(level_entries)) {}

  /// False when the entry is unsound or repeats a stage.
  bool add_stage(const json_value& entry) {
    const auto id = entry["stageid"].as_int();
    const auto level_ids = parse_level_ids(entry["levels"].text_or());
    // All checks come before the first change, so a rejected stage leaves no trace in the chains.
    if (!id || !level_ids || built.stages.contains(*id)) return false;

    stage_info& stage = built.stages[*id];
    stage = {.id = *id, .unlocked = is_unlocked(entry), .title = entry["title"].text_or(), .jsninfo = entry};
    if (!built.stage_ids.empty()) {
      stage.prev_stageid = built.stage_ids.back();
      built.stages.at(built.stage_ids.back()).next_stageid = id;
    }
    built.stage_ids.push_back(*id);
    for (const int level : *level_ids) add_level(stage, level);
    return true;
  }

  level_catalogue built;

private:
  void add_level(stage_info& stage, int id) {
    // A level belongs to the first stage that names it; later mentions must not link it a second
    // time.
    if (built.levels.contains(id)) return;
    const json_value entry = level_entries_[std::to_string(id)];
    // Has to come before the entry is built, because sub_index is the length of this list: the
    // first level gets 1.
    stage.levelids.push_back(id);
    // A level that levels.jsn lacks is still added, but locked.
    built.levels[id] = {.id = id,
                        .stageid = stage.id,
                        .sub_index = static_cast<int>(stage.levelids.size()),
                        .prev_levelid = last_level_,
                        .unlocked = entry.has_value() && is_unlocked(entry),
                        .title = entry["title"].text_or(),
                        .jsninfo = entry};
    if (last_level_) built.levels.at(*last_level_).next_levelid = id;
    last_level_ = id;
  }

  json_value level_entries_;
  std::optional<int> last_level_;
};

}  // namespace

level_catalogue level_catalogue::read(const mgr_res& res, const logger& log) {
  const json_value stages = res.readObjfromFile("quorvane_app/level/stages.jsn");
  const json_value levels = res.readObjfromFile("quorvane_app/level/levels.jsn");
  const json_value params = res.readObjfromFile("quorvane_app/level/params.jsn");
  if (!stages.has_value() || !levels.has_value() || !params.has_value()) return {};

  catalogue_builder builder(levels);
  for (std::size_t number = 1; number <= stages.size(); ++number) {
    // The entries must be keyed from "1" without a gap, since their count bounds the loop.
    if (!builder.add_stage(stages[std::to_string(number)])) log.error("stages.jsn: unsound entry", number);
  }
  for (const auto& row : params.items()) {
    // A row without a name is skipped, and a repeated name keeps its last value.
    if (const auto name = row["name"].text()) builder.built.params[*name] = row["value"];
  }
  return std::move(builder.built);
}

}  // namespace quorvane
