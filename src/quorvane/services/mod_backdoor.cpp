#include "quorvane/services/mod_backdoor.hpp"

#include <array>

#include "quorvane/core/text_utils.hpp"
#include "quorvane/services/text_prompt.hpp"

namespace quorvane {
namespace {

constexpr int few_taps = 2;
/// The seconds within which the taps must come.
constexpr std::int64_t interval_time = 10;
constexpr int test_ad_seconds = 60;
constexpr std::string_view digits = "0123456789";

/// The commands that only store values in "sys", or remove them.
std::map<std::string, json_value::fields> setting_commands() {
  const json_value removed;
  const auto one = [](const char* key, const json_value& value) { return json_value::fields{{key, value}}; };
  return {
      {"tclose", one("tclose", true)},
      {"update", one("updateshort", removed)},
      {"updateshort", one("updateshort", 1)},
      {"rmvideoad", one("u_vungle_mins", removed)},
      {"videoad", one("u_vungle_mins", 1)},
      {"rmtestupdate", one("_testupdateCID", removed)},
      {"testupdate", one("_testupdateCID", 9999)},
      {"sublevel", one("sublevel", true)},
      {"showlevel", one("showlevel", true)},
      {"hidelevel", one("showlevel", false)},
      {"mixlevel", {{"sublevel", removed}, {"levelswitch", removed}}},
  };
}

/// A command word, then "_" or "-", then a kind of ad that completes the key.
struct ad_timing_command {
  std::string_view word;
  std::string_view key;
  std::optional<int> value;
};

constexpr std::array ad_timing_commands{
    ad_timing_command{"debuginterval", "debug_interval_", test_ad_seconds},
    ad_timing_command{"rmdebuginterval", "debug_interval_", std::nullopt},
    ad_timing_command{"debugnofirst", "debug_no_first_seconds_", test_ad_seconds},
    ad_timing_command{"rmdebugnofirst", "debug_no_first_seconds_", std::nullopt},
};

/// The first run of digits of "level12" or "12level".
std::optional<std::string_view> level_switch(std::string_view command) {
  constexpr std::string_view word = "level";
  const auto first = command.find_first_of(digits);
  if (first == std::string_view::npos) return std::nullopt;
  const bool leads = command.starts_with(word) && first == word.size();
  const bool trails =
      command.ends_with(word) && command.find_last_of(digits) + 1 + word.size() == command.size();
  if (!leads && !trails) return std::nullopt;
  return command.substr(first, command.find_first_not_of(digits, first) - first);
}

std::string ad_ids(const json_value& params) {
  std::vector<std::string> lines;
  for (const std::string key :
       {"ad_admob_id", "ad_admob_int_id", "ad_chartboost_id", "ad_colony_id", "ad_vungle_id"}) {
    lines.push_back(key + ":" + params[key].text_or());
  }
  return table2connectstr(lines, "\n");
}

}  // namespace

void mod_backdoor::dbg_set_back_door_button(platform::display_object& control) {
  restart_count();
  if (core_.flags.simulator) total_should_nums_ = few_taps;
  control.touched.connect(life_, [this](const platform::touch_event& event) {
    if (event.phase == platform::touch_phase::began) count_tap();
    return true;
  });
}

void mod_backdoor::inputCallback(const std::string& command) {
  event_log_.log_event("BackDoorCmd", {{"cmd", command}});
  const bool is_known = run_action(command) || run_setting(command) || run_with_argument(command);
  if (is_known) tell(command, "success");
  core_.events.dispatch_event_to_all_scene_and_popup(backdoor_event{command, !is_known});
}

void mod_backdoor::count_tap() {
  if (core_.runtime.clock.epoch_seconds() - start_time_ >= interval_time) {
    restart_count();
  } else if (++nums_ >= total_should_nums_) {
    restart_count();
    event_log_.log_event("Backdoor");
    show_text_prompt(popups_, {"Backdoor", "Enter text in the input box",
                               [this](const std::string& typed) { inputCallback(to_lower(typed)); }});
  }
}

void mod_backdoor::restart_count() {
  nums_ = 0;
  start_time_ = core_.runtime.clock.epoch_seconds();
}

bool mod_backdoor::run_action(const std::string& command) {
  if (command == "debugon") {
    core_.flags.set_debugmode(true);
  } else if (command == "fastback") {
    total_should_nums_ = few_taps;
  } else if (command == "fpsdebug") {
    frame_rate_.show();
  } else if (command == "did") {
    tell("adid show", replace_all(core_.device.get_device_id(), "-", ""));
  } else if (command == "adid") {
    tell("adid show", ad_ids(core_.data.get_all(category::appparams)));
  } else if (command == "defaultadid") {
    show_shipped_ad_ids();
  } else {
    return false;
  }
  return true;
}

bool mod_backdoor::run_setting(const std::string& command) {
  const auto commands = setting_commands();
  const auto found = commands.find(command);
  if (found == commands.end()) return false;
  core_.data.set_each(category::sys, found->second);
  return true;
}

bool mod_backdoor::run_with_argument(const std::string& command) {
  if (const auto level = level_switch(command)) {
    core_.data.set(category::sys, "levelswitch", *level);
    return true;
  }
  const auto separator = command.find_first_of("_-");
  for (const auto& [word, key, value] : ad_timing_commands) {
    if (separator != word.size() || !command.starts_with(word)) continue;
    core_.data.set(category::sys, std::string(key) + command.substr(separator + 1), value);
    return true;
  }
  if (!command.starts_with("rvsort")) return false;
  core_.data.set(category::appparams, "video_sort", rm_begin_with(command, "rvsort"));
  return true;
}

void mod_backdoor::show_shipped_ad_ids() const {
  const std::string file = "quorvane_app/dat/appparams_" + core_.device.get_target() + ".jsn";
  tell("defaultadid show",
       core_.files.file_exists(file) ? ad_ids(core_.files.read_file_jsnobj(file)) : file + " not exists");
}

void mod_backdoor::tell(const std::string& title, const std::string& message) const {
  core_.alerts.showAlert({title, message, {"OK"}});
}

}  // namespace quorvane
