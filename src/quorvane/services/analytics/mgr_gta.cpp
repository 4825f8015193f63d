/*
 * Every event passes through trackevent(), which first updates the saved player state, then builds
 * a record from it, queues that record and mirrors the event. init() loads the state and has to
 * come first, because without it events are ignored and nothing is saved. After that, system
 * events and a repeating tick open and close sessions on their own. The counters in a record
 * therefore already include the event it reports.
 */
#include "quorvane/services/analytics/mgr_gta.hpp"

#include <algorithm>
#include <utility>

#include "quorvane/core/file_utils.hpp"
#include "quorvane/core/time_utils.hpp"

namespace quorvane {
namespace {

constexpr std::string_view state_file = "gta_params.jsn";
constexpr std::int64_t minutes_per_day = 24 * 60;

/// The daily close falls on the one tick that comes within these seconds of its minute.
constexpr platform::milliseconds daily_close_tick{10'000};
// The window is ten seconds wide, like the tick. Ticks at seconds 7, 17 and so on up to 57 hit it
// at 57 alone, and ticks at 9, 19 and so on up to 59 hit it at 49 alone. Changing the tick means
// changing the window too.
constexpr int first_closing_second = 49;
constexpr int last_closing_second = 58;

// A model that names just the product family is replaced by the architecture, which tells devices
// apart better.
std::string model_name(const platform::device_profile& device) {
  const bool is_vague = device.model == "iPad" || device.model == "iPhone" || device.model == "iPod touch";
  return is_vague ? device.architecture : device.model;
}

}  // namespace

void mgr_gta::init(const tracker_info& info) {
  // trackevent() and save() do nothing until this is set, so it has to precede the events sent
  // below.
  is_started_ = true;
  // The uploader needs its URL before the first event, or it would drop that record.
  uploader_.init();
  // merge() keeps the keys that are already there, so a table set before the start wins over the
  // standard one.
  params_trans_.merge(standard_mirror_names());
  flurry_.init();

  state_ = gta_params::from_json(read_gta_file(core_.files, state_file));
  // What the game reports overrides the file, so this has to follow the load.
  merge(info);
  state_.cur_level = trackevent_get_cur_level();
  state_.max_level = trackevent_get_max_level();
  describe_device();
  const start_kind app_install_info = note_version();

  // Either record saves all of the above.
  begin_session();
  // The "install" event sets the install time on first use, and the "open" record that follows
  // then counts its seconds from there.
  if (app_install_info != start_kind::usual) trackevent_install(app_install_info == start_kind::update);
  trackevent_open(false);

  core_.runtime.system.connect(life_, [this](const platform::system_event& event) {
    core_.calls.safe_call("onSystem", {}, [&] { on_system(event); });
  });
  core_.runtime.timers.every(daily_close_tick, life_, [this] { check_daily_close(); });
}

void mgr_gta::set_info(const tracker_info& info) {
  // Needs init() to have run: the load there replaces the whole state, and with it anything merged
  // earlier.
  merge(info);
  save();
}

void mgr_gta::trackevent(const gta_event& event) {
  if (!is_started_) return;
  // The books come first so that the record shows the new counts: with 4 opens so far, the record
  // of the next "open" says 5.
  if (keep_books(event)) save();

  const base_params base = get_base_params();
  const gta_record record{.app_ver = state_.app_ver,
                          .time = now(),
                          .cur_level = state_.cur_level,
                          .max_level = trackevent_get_max_level(),
                          .open_count = state_.open_count,
                          .seconds_since_install = now() - base.it,
                          .event = event};
  uploader_.upload_event(base, record.to_json(base));
  // The mirror does not depend on the upload queue, and gets the event even when the uploader
  // drops the record.
  mirror(event);
  if (core_.flags.is_debug()) {
    const std::string line = record.debug_line(base);
    append_to_file(core_.files.path_for_file_safe("debug_track_event_gta.log", platform::folder::documents),
                   line);
    core_.log.debug("-------record", line);
  }
}

// Call it once per session. The start is not moved here, so with a start at 1000, a call at 1300
// adds 300 to the total and another at 1400 adds 400 more. A session without a start, or a clock
// that was set back, counts as 0.
std::int64_t mgr_gta::get_curr_play_seconds() {
  const std::int64_t seconds =
      std::max<std::int64_t>(now() - state_.curr_time_session_start.value_or(now()), 0);
  state_.curr_time_session_total += seconds;
  save();
  return seconds;
}

int mgr_gta::trackevent_get_max_level() const {
  // A stored level wins. Otherwise the search runs down from the last level to the first unlocked
  // one: of 50 levels with 1 to 12 unlocked, it gives 12. With none unlocked, the current level
  // stands in.
  if (state_.max_level) return *state_.max_level;
  for (int level = levels_.get_total_level_count(); level >= 1; --level) {
    if (!levels_.get_level_locked(level)) return level;
  }
  return trackevent_get_cur_level();
}

void mgr_gta::trackevent_set_max_level(int level) {
  // The level can only rise: 18 after a stored 20 leaves 20. The new value is not written to the
  // file here.
  state_.max_level = std::max(state_.max_level.value_or(level), level);
}

const mirror_names* mgr_gta::trackevent_get_desc_table(text kind) const {
  // Null means there is no table for this kind. The pointer stays valid when tables are added,
  // because map entries do not move.
  const auto found = params_trans_.find(kind);
  return found == params_trans_.end() ? nullptr : &found->second;
}

void mgr_gta::describe_device() {
  const auto& device = core_.runtime.device;
  json_value::fields description{{"country", device.country},
                                 {"v", core_.appinfo.get_appinfo("ver")},
                                 {"st", core_.device.get_target_type()},
                                 {"sys_ver", device.platform_name + " " + device.platform_version},
                                 {"did", replace_all(core_.device.get_device_id(), "-", "")},
                                 {"aid", core_.appinfo.get_appinfo("aid")},
                                 {"client", core_.device.is_android() ? "Android" : "iOS"},
                                 {"model", model_name(device)},
                                 {"ad", ad_abbreviations()}};
  // Fresh values win over saved ones with the same key, and saved keys that are not described
  // above carry over.
  description.merge(state_.others);
  state_.others = std::move(description);
}

json_value mgr_gta::described(const char* key) const {
  const auto found = state_.others.find(key);
  return found == state_.others.end() ? json_value() : found->second;
}

mgr_gta::start_kind mgr_gta::note_version() {
  // The exchange stores the running version and hands back the previous one. Nothing stored means
  // an install, with 0 as the last version; a stored 12 in an app at 13 means an update, with 12
  // as the last version.
  const json_value last_seen = std::exchange(state_.app_ver, core_.appinfo.get_appinfo("ver"));
  if (!last_seen.has_value()) {
    state_.app_last_ver = 0;
    return start_kind::install;
  }
  if (last_seen == state_.app_ver) return start_kind::usual;
  state_.app_last_ver = last_seen;
  return start_kind::update;
}

void mgr_gta::merge(const tracker_info& info) {
  for (const auto& [key, value] : info.others) state_.set(key, value);
  if (info.coins) state_.coins = *info.coins;
  // Counts are set, not added: a reported 3 replaces a tracked 5.
  for (const auto& [id, count] : info.items) state_.items[id] = count;
}

void mgr_gta::on_system(const platform::system_event& event) {
  if (event.type == platform::system_event_type::resume) {
    // The start is moved before the "open" event, so the time spent in the background is not
    // counted as play.
    begin_session();
    trackevent_open(true);
  } else if (event.type == platform::system_event_type::suspend) {
    trackevent_close();
  }
}

void mgr_gta::check_daily_close() {
  const std::int64_t minute = second_of_day(now()) / 60;
  const std::int64_t second = second_of_day(now()) % 60;
  // A true "tclose" asks for a test close in the next minute. It is turned to false so that later
  // ticks do not move the minute again. A request in minute 700 closes in 701, and one in 1439
  // wraps to 0.
  if (core_.data.get(category::sys, "tclose") == true) {
    core_.data.set(category::sys, "tclose", false);
    test_close_minute_ = (minute + 1) % minutes_per_day;
  }
  // Without a test the close falls in minute 1439, which is 23:59.
  if (minute != test_close_minute_.value_or(minutes_per_day - 1)) return;
  if (second < first_closing_second || second > last_closing_second) return;

  trackevent_close();
  // The total is cleared and a new session begun only after the close, so the new day counts from
  // 0.
  state_.curr_time_session_total = 0;
  begin_session();
  save();
  // The entry is removed only if it holds the false left by a test; an ordinary daily close does
  // not touch it.
  if (core_.data.get(category::sys, "tclose") == false) core_.data.set(category::sys, "tclose", {});
  test_close_minute_.reset();
}

bool mgr_gta::keep_books(const gta_event& event) {
  const std::string& kind = event.event_name;
  const json_value& subject = event.fields[0];
  const int amount = event.fields[1].int_or(0);

  if (kind == "level_begin") {
    ++state_.levels[state_.cur_level].num_played;
    // The reservation lasts for one level: the exchange clears the flag whether or not it was set.
    if (!std::exchange(reserve_use_items_, false)) use_items_.clear();
  } else if (kind == "level_end") {
    if (subject == static_cast<int>(level_outcome::out_of_moves)) ++state_.levels[state_.cur_level].num_fail;
    if (subject == static_cast<int>(level_outcome::won)) ++state_.levels[state_.cur_level].num_succ;
    return false;
  } else if (kind == "item_use") {
    use_items_[subject.text_or()] += amount;
    // An item without a tracked count adds to the tally of used items only. No count is created
    // for it, and the tally is not part of the saved state, so there is nothing to save.
    if (!state_.items.contains(subject.text_or())) return false;
    state_.items[subject.text_or()] -= amount;
  } else if (kind == "item_got") {
    state_.items[subject.text_or()] += amount;
  } else if (kind == "install") {
    // The first install time is kept for good; later installs raise the count alone.
    state_.install_seconds = state_.install_seconds.value_or(now());
    ++state_.install_count;
  } else if (kind == "open") {
    ++state_.open_count;
  } else if (kind == "close") {
    ++state_.close_count;
  } else {
    return false;
  }
  return true;
}

base_params mgr_gta::get_base_params() const {
  return {.aid = described("aid").text_or(),
          .did = described("did").text_or(),
          .st = described("st").as_int(),
          .tt = core_.flags.is_debug(),
          .it = state_.install_seconds.value_or(now()),
          .ct = described("country").text_or(),
          .sc = state_.adjust_type};
}

void mgr_gta::mirror(const gta_event& event) {
  if (core_.flags.debug || core_.flags.simulator) return;
  platform::text_fields mirrored{{"app_ver", state_.app_ver.text_or()},
                                 {"utc_sec", std::to_string(now())},
                                 {"cur_level", std::to_string(state_.cur_level)},
                                 {"max_level", std::to_string(trackevent_get_max_level())}};
  const mirror_names* names = trackevent_get_desc_table(event.event_name);
  // A table renames the fields by position and limits how many are sent: with the names "level"
  // and "", the first field goes out as "level", the second is left out and so are all after it.
  // Without a table the keys are "v1" to "v8". Fields without a value are skipped in both cases.
  for (std::size_t i = 0; i < gta_event::field_count && (!names || i < names->size()); ++i) {
    const std::string name = names ? (*names)[i] : gta_event::field_key(i);
    if (const auto value = event.fields[i].text(); value && !name.empty()) mirrored[name] = *value;
  }

  flurry_.log_event(event.event_name, mirrored);
  if (event.event_name == "level_end") {
    // The name is added only after the event was logged, for the second receiver, which gets it as
    // one of the fields.
    mirrored["name"] = event.event_name;
    qvext_.te_adjust_track_event(mirrored);
  }
}

void mgr_gta::save() const {
  // Before the start the file has not been read, and holds more than the state does.
  if (is_started_) write_gta_file(core_.files, state_file, state_.to_json());
}

}  // namespace quorvane
