/*
 * Supplies the names that give meaning to the tracker's positional fields, and the short codes for
 * ad types and providers. The mirror names match by position the values that gta_catalogue.cpp
 * lists for each kind, so a field added or moved there needs the same change here. The two
 * abbreviation arrays serve both the lookup and the exported JSON, so a new entry reaches both.
 */
#include "quorvane/services/analytics/gta_names.hpp"

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

// The words must be lower case, because the lookup lowers only the value it searches. The arrays
// have static storage, which keeps the spans and codes handed out valid for the whole run.
constexpr abbreviation types[]{{"screen", "s"}, {"banner", "b"}};
constexpr abbreviation providers[]{
    {"chartboost", "cb"}, {"vungle", "vg"}, {"applovin", "al"}, {"adcolony", "ac"}, {"admob", "am"}};

json_value as_object(std::span<const abbreviation> table) {
  json_value::fields codes;
  for (const auto& [word, code] : table) codes.emplace(word, code);
  return json_value::object(codes);
}

}  // namespace

// An empty name, as in sixth place of "level_end", leaves that value out of the mirror while the
// names after it keep their positions.
std::map<std::string, mirror_names> standard_mirror_names() {
  const mirror_names stage{"stage_id", "items", "coins"};
  const mirror_names ad{"ad_type", "ad_provider"};
  const mirror_names click{"event_from", "btn_name"};
  const mirror_names origin{"event_from"};
  return {
      {"install", {"is_update", "model", "sys_ver", "ui_lang", "timezone", "last_ver", "sys_country"}},
      {"close",
       {"items", "coins", "curr_play_seconds", "today_play_seconds", "event_from", "sys_ver", "ui_lang",
        "timezone"}},
      {"open", {"items", "coins", "resume"}},
      {"level_begin", {"items", "coins", "level_difficulty", "level_num_played", "level_answer"}},
      {"level_end",
       {"level_passed", "use_items", "level_difficulty", "success_num", "failure_num", "", "level_trynum",
        "level_score"}},
      {"screen_enter", mirror_names{"curr_scene", "prev_scene"}},
      {"start_click", {"btn_name"}},
      {"stage_begin", stage},
      {"stage_end", stage},
      {"item_got", {"item_id", "item_num", "get_method", "event_from"}},
      {"item_use", mirror_names{"item_id", "item_num"}},
      {"share", {"share_id"}},
      {"set", {"set_id"}},
      {"ad_view", ad},
      {"ad_click", ad},
      {"shop_view", mirror_names{"event_from", "type"}},
      {"shop_click", click},
      {"rate_click", click},
      {"task_click", click},
      {"more_click", origin},
      {"more_show", origin},
      {"rate_view", origin},
      {"task_show", origin},
      {"fb_conn_begin", {}},
      {"fb_conn_end", {"fb_conn", "fb_id", "fb_friends_num"}},
  };
}

std::span<const abbreviation> ad_types() {
  return types;
}

std::span<const abbreviation> ad_providers() {
  return providers;
}

json_value ad_abbreviations() {
  return json_value::object({{"ad_type", as_object(types)}, {"ad_provider", as_object(providers)}});
}

// The table's order decides, not the position in the value: "vungle_chartboost" gives "cb", since
// chartboost is listed first. The word may stand anywhere in the value, so a longer new word that
// contains an existing one must go before it.
std::optional<std::string_view> trackevent_get_ad_data(std::span<const abbreviation> table,
                                                       std::string_view value) {
  const std::string lower = to_lower(value);
  for (const auto& [word, code] : table) {
    if (lower.find(word) != std::string::npos) return code;
  }
  return std::nullopt;
}

}  // namespace quorvane
