// What the analytics tracker remembers of the player from run to run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "quorvane/core/json_value.hpp"

namespace quorvane {

using item_counts = std::map<std::string, std::int64_t>;

/// "arrow.2,enchanter.0"
std::string items_text(const item_counts& items);

struct level_counters {
  std::int64_t num_played = 0;
  std::int64_t num_succ = 0;
  std::int64_t num_fail = 0;
};

struct gta_params {
  /// Absent only when the file lacks it.
  std::optional<int> max_level = 1;
  int cur_level = 1;
  std::int64_t coins = 0;
  item_counts items;
  std::map<int, level_counters> levels;
  /// How often each stage was passed.
  std::map<int, std::int64_t> stage_passes;
  std::string adjust_type;

  std::int64_t open_count = 0;
  std::int64_t close_count = 0;
  std::int64_t install_count = 0;
  std::optional<std::int64_t> install_seconds;
  std::optional<std::int64_t> curr_time_session_start;
  /// Today's play seconds.
  std::int64_t curr_time_session_total = 0;

  /// The version last seen, and the one before it.
  json_value app_ver;
  json_value app_last_ver;
  /// Every other key of the file: the description of the device, and what callers have set.
  json_value::fields others;

  /// A fresh player's when it is no object.
  static gta_params from_json(const json_value& stored);
  json_value to_json() const;
  /// Sets any value by its key in the file.
  void set(std::string_view key, const json_value& value) { *this = from_json(to_json().with(key, value)); }
};

}  // namespace quorvane
