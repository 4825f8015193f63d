// The part of mgr_gta that says which fields each kind of record carries.
#include <utility>

#include <fmt/core.h>

#include "quorvane/services/analytics/mgr_gta.hpp"

namespace quorvane {
namespace {

/// "scn_map" of "map.scn_map".
std::string last_part(std::string_view name) {
  // Without a dot, rfind returns npos, and adding 1 wraps round to 0, so the whole name is kept.
  return std::string(name.substr(name.rfind('.') + 1));
}

}  // namespace

// The sign is written apart from the digits, because an offset of -30 minutes has 0 whole hours
// and would otherwise lose it. An offset of -210 minutes gives "-0330 / " and then the zone's
// name.
std::string mgr_gta::get_timezone() const {
  const auto& time = core_.runtime.clock;
  const auto minutes = time.utc_offset(now()).count() / 60;
  return fmt::format("{}{:02}{:02} / {}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                     std::abs(minutes) % 60, time.zone_name(now()));
}

// Control "btn_play" in scene "map.scn_map" becomes "scn_map.btn_play", and a popup's last part
// goes between the two. The exchange stores the new origin as current and moves the old one to
// previous. A control without an id changes neither.
void mgr_gta::trackevent_set_event_from(std::string_view control_id, std::string_view scene,
                                        const std::optional<std::string>& popup) {
  if (control_id.empty()) return;
  std::string origin = last_part(scene) + ".";
  if (popup) origin += last_part(*popup) + ".";
  prev_event_from_ = std::exchange(curr_event_from_, origin.append(control_id));
}

std::string mgr_gta::trackevent_get_event_from() const {
  return prev_event_from_.empty() ? curr_event_from_ : curr_event_from_ + "@" + prev_event_from_;
}

// Values are listed by position, in the order of the names in standard_mirror_names. A first
// install therefore passes an empty value for the last version, which keeps the country in seventh
// place.
void mgr_gta::trackevent_install(bool is_update) {
  trackevent({"install",
              {int{is_update}, described("model"), described("sys_ver"), language(), get_timezone(),
               is_update ? state_.app_last_ver : json_value(), core_.runtime.device.country}});
}

void mgr_gta::trackevent_open(bool resume) {
  trackevent({"open", {get_items(), get_coins(), int{resume}}});
}

void mgr_gta::trackevent_close() {
  const std::int64_t session_seconds = get_curr_play_seconds();
  trackevent({"close",
              {get_items(), get_coins(), session_seconds, get_today_play_seconds(),
               trackevent_get_event_from(), described("sys_ver"), language(), get_timezone()}});
}

void mgr_gta::trackevent_screen_enter(std::string_view scene, std::string_view previous_scene) {
  trackevent({"screen_enter", {last_part(scene), last_part(previous_scene)}});
}

// The current level is settled first, since it picks the counters. Indexing creates zeroed
// counters for a level not met before, so its first start reports 0 earlier plays.
void mgr_gta::trackevent_level_begin(double difficulty, text answer, bool flag) {
  state_.cur_level = trackevent_get_cur_level();
  const auto played_before = state_.levels[state_.cur_level].num_played;
  trackevent({"level_begin", {get_items(), get_coins(), difficulty, played_before, answer, int{flag}}});
}

// The counters are copied before the record is sent, so they show the state before this result.
// The empty sixth value holds the place that has an empty name in the mirror's table, and keeps
// trynum and score seventh and eighth.
void mgr_gta::trackevent_level_end(level_outcome result, double difficulty, int trynum, std::int64_t score) {
  const level_counters before = state_.levels[trackevent_get_cur_level()];
  trackevent({"level_end",
              {static_cast<int>(result), get_items_used(), difficulty, before.num_succ, before.num_fail,
               json_value(), trynum, score}});
}

// Only a stage's first pass is reported: a new entry goes from 0 to 1 and continues, while a
// second pass makes it 2 and returns.
void mgr_gta::trackevent_stage_end(int stage) {
  if (++state_.stage_passes[stage] > 1) return;
  save();
  trackevent({"stage_end", {stage, get_items(), get_coins()}});
}

void mgr_gta::trackevent_item_got(text id, int count, item_source method) {
  trackevent({"item_got", {id, count, static_cast<int>(method), trackevent_get_event_from()}});
}

void mgr_gta::trackevent_adjust(text type) {
  if (type == state_.adjust_type) return;
  state_.adjust_type = type;
  save();
  trackevent({"adjust", {type}});
}

// A failed connection sends just the 0, and the user and friend count are ignored.
void mgr_gta::trackevent_fb_conn_end(bool connected, text user_id, std::size_t friends) {
  trackevent(connected ? gta_event{"fb_conn_end", {1, user_id, friends}} : gta_event{"fb_conn_end", {0}});
}

void mgr_gta::track_with_origin(text kind, const json_value& detail) {
  trackevent({kind, {trackevent_get_event_from(), detail}});
}

void mgr_gta::track_click(text kind, std::string_view button) {
  if (!button.empty()) track_with_origin(kind, button);
}

// For kind "ad_view", type "Banner" and provider "AdMob", the name becomes "ad_view_b_am" without
// fields. An unknown provider leaves "ad_view_b". With an unknown type the kind stays as it is,
// and both words travel as fields.
void mgr_gta::track_ad(text kind, text type, text provider) {
  const auto type_code = trackevent_get_ad_data(ad_types(), type);
  if (!type_code) {
    trackevent({kind, {type, provider}});
  } else if (const auto provider_code = trackevent_get_ad_data(ad_providers(), provider)) {
    trackevent({fmt::format("{}_{}_{}", kind, *type_code, *provider_code)});
  } else {
    trackevent({fmt::format("{}_{}", kind, *type_code)});
  }
}

}  // namespace quorvane
