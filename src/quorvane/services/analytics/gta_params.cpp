/*
 * Converts the tracker's memory of the player to and from the JSON object kept in its file.
 * from_json and to_json must stay each other's counterpart, because gta_params::set also passes
 * the whole state through both: a member missing from either would lose its value on any set.
 * Levels and stages are maps in memory but separate prefixed keys in the file, such as
 * "levelid_7".
 */
#include "quorvane/services/analytics/gta_params.hpp"

#include <fmt/core.h>

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

// Reading and writing share these prefixes. Changing one would leave the counters in existing
// files unrecognised, and they would end up among the other keys.
constexpr std::string_view level_prefix = "levelid_";
constexpr std::string_view stage_prefix = "stageid_";

// A missing or non-integer value counts as 0, so a damaged counter does not stop the load.
std::int64_t count_of(const json_value& value) {
  return value.integer().value_or(0);
}

// "levelid_12" gives 12. A key without the prefix, or whose remainder is no int, gives nothing and
// is then kept as an ordinary key.
std::optional<int> id_after(std::string_view prefix, std::string_view key) {
  return key.starts_with(prefix) ? json_value(key.substr(prefix.size())).as_int() : std::nullopt;
}

}  // namespace

// The order is that of the map's sorted ids, and items with a count of 0 are listed too.
std::string items_text(const item_counts& items) {
  std::vector<std::string> entries;
  for (const auto& [id, count] : items) entries.push_back(fmt::format("{}.{}", id, count));
  return table2connectstr(entries);
}

gta_params gta_params::from_json(const json_value& stored) {
  if (!stored.is_object()) return {};
  // The fallbacks differ: without its key, cur_level becomes 1, while max_level stays empty.
  gta_params state{.max_level = stored["max_level"].as_int(),
                   .cur_level = stored["cur_level"].int_or(1),
                   .coins = count_of(stored["coins"]),
                   .adjust_type = stored["adjust_type"].text_or(),
                   .open_count = count_of(stored["open_count"]),
                   .close_count = count_of(stored["close_count"]),
                   .install_count = count_of(stored["install_count"]),
                   .install_seconds = stored["install_seconds"].integer(),
                   .curr_time_session_start = stored["curr_time_session_start"].integer(),
                   .curr_time_session_total = count_of(stored["curr_time_session_total"]),
                   .app_ver = stored["app_ver"],
                   .app_last_ver = stored["app_last_ver"]};
  for (const auto& [id, count] : stored["items"].entries()) state.items[id] = count_of(count);
  for (const auto& [key, value] : stored.entries()) {
    if (const auto level = id_after(level_prefix, key)) {
      state.levels[*level] = {count_of(value["num_played"]), count_of(value["num_succ"]),
                              count_of(value["num_fail"])};
    } else if (const auto stage = id_after(stage_prefix, key)) {
      state.stage_passes[*stage] = count_of(value["num_pass"]);
    } else {
      // The named keys, such as "coins", also land here, since the loop sets apart only levels and
      // stages. to_json relies on its order of insertion to keep these copies from winning.
      state.others[key] = value;
    }
  }
  return state;
}

json_value gta_params::to_json() const {
  json_value::fields stored{{"max_level", max_level},
                            {"cur_level", cur_level},
                            {"coins", coins},
                            {"items", json_value::object({items.begin(), items.end()})},
                            {"adjust_type", adjust_type},
                            {"open_count", open_count},
                            {"close_count", close_count},
                            {"install_count", install_count},
                            {"install_seconds", install_seconds},
                            {"curr_time_session_start", curr_time_session_start},
                            {"curr_time_session_total", curr_time_session_total},
                            {"app_ver", app_ver},
                            {"app_last_ver", app_last_ver}};
  for (const auto& [id, level] : levels) {
    stored[fmt::format("{}{}", level_prefix, id)] = json_value::object(
        {{"num_played", level.num_played}, {"num_succ", level.num_succ}, {"num_fail", level.num_fail}});
  }
  for (const auto& [id, passes] : stage_passes) {
    stored[fmt::format("{}{}", stage_prefix, id)] = json_value::object({{"num_pass", passes}});
  }
  // This must come last. insert leaves keys that are already there alone, so the members win over
  // the copies made at load: if the file said 5 coins and the member now says 3, then 3 is
  // written.
  stored.insert(others.begin(), others.end());
  return json_value::object(stored);
}

}  // namespace quorvane
