#include "quorvane/services/mod_log_event.hpp"

#include <fmt/core.h>

#include "quorvane/core/file_utils.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

std::string pairs_text(const platform::text_fields& params) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : params) pairs.push_back(fmt::format("{}={}", key, value));
  return table2connectstr(pairs);
}

}  // namespace

void mod_log_event::log_event(const std::string& name, const platform::text_fields& params) {
  const std::string line = name + " " + pairs_text(params);
  core_.log.debug("mod_log_event.log_event", line);
  flurry_.log_event(name, params);
  if (name == "LevelCompleteFT" && params.contains("level_id")) {
    qvext_.fb_event_level_completeFT(json_value(params.at("level_id")).int_or(0));
  }
  if (core_.flags.is_debug()) {
    append_to_file(core_.files.path_for_file_safe("debug_log_event.log", platform::folder::documents), line);
    core_.log.debug("-------record", line);
  }
}

}  // namespace quorvane
