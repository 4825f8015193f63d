// Analytics records as they go over the wire, and the files they are kept in. See docs/protocol.md.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "quorvane/core/app_files.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {

/// Something that happened, with its fields "v1" to "v8".
struct gta_event {
  static constexpr std::size_t field_count = 8;

  std::string event_name;
  std::array<json_value, field_count> fields;

  static std::string field_key(std::size_t index) { return "v" + std::to_string(index + 1); }
};

/// Who the records are from: the head of a batch.
struct base_params {
  std::string aid;
  std::string did;
  std::optional<int> st;
  /// From a tester's device.
  bool tt = false;
  /// When the app was installed.
  std::int64_t it = 0;
  std::string ct;
  /// The attribution type.
  std::string sc;

  /// No value is empty or 0.
  bool is_complete() const;
  json_value batch_of(const json_value::list& records) const;
};

struct gta_record {
  json_value app_ver;
  std::int64_t time = 0;
  int cur_level = 0;
  int max_level = 0;
  std::int64_t open_count = 0;
  std::int64_t seconds_since_install = 0;
  gta_event event;

  /// With its digest "s", which is also its identity in the upload queue.
  json_value to_json(const base_params& base) const;
  std::string debug_line(const base_params& base) const;
};

/// The analytics files lie in the temporary folder, and hold their JSON text inside a JSON string.
json_value read_gta_file(const app_files& files, std::string_view name);
void write_gta_file(const app_files& files, std::string_view name, const json_value& document);

}  // namespace quorvane
