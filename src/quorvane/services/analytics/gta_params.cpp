#include "quorvane/services/analytics/gta_params.hpp"

#include <fmt/core.h>

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr std::string_view level_prefix = "levelid_";
constexpr std::string_view stage_prefix = "stageid_";

std::optional<int> id_after(std::string_view prefix, std::string_view key) {
  return key.starts_with(prefix) ? json_value(key.substr(prefix.size())).as_int() : std::nullopt;
}

}  // namespace

std::string items_text(const item_counts& items) {
  std::vector<std::string> entries;
  for (const auto& [id, count] : items) entries.push_back(fmt::format("{}.{}", id, count));
  return table2connectstr(entries);
}

gta_params gta_params::from_json(const json_value& stored) {
  gta_params state{.max_level = stored["max_level"].int_or(1),
                   .cur_level = stored["cur_level"].int_or(1),
                   .coins = stored["coins"].int_or(0),
                   .adjust_type = stored["adjust_type"].text_or(),
                   .open_count = stored["open_count"].int_or(0),
                   .close_count = stored["close_count"].int_or(0),
                   .install_count = stored["install_count"].int_or(0),
                   .install_seconds = stored["install_seconds"].integer(),
                   .curr_time_session_start = stored["curr_time_session_start"].integer(),
                   .curr_time_session_total = stored["curr_time_session_total"].integer().value_or(0),
                   .app_ver = stored["app_ver"],
                   .app_last_ver = stored["app_last_ver"]};
  for (const auto& [id, count] : stored["items"].entries()) state.items[id] = count.int_or(0);
  for (const auto& [key, value] : stored.entries()) {
    if (const auto level = id_after(level_prefix, key)) {
      state.levels[*level] = {value["num_played"].int_or(0), value["num_succ"].int_or(0),
                              value["num_fail"].int_or(0)};
    } else if (const auto stage = id_after(stage_prefix, key)) {
      state.stage_passes[*stage] = value["num_pass"].int_or(0);
    } else {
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
  stored.insert(others.begin(), others.end());
  return json_value::object(stored);
}

}  // namespace quorvane
