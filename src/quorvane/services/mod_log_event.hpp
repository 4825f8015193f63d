// The named event log: fire and forget. In debug mode each event is a line of debug_log_event.log.
#pragma once

#include "quorvane/core/mod_qvext.hpp"
#include "quorvane/services/mod_log_event_flurry.hpp"

namespace quorvane {

class mod_log_event {
public:
  mod_log_event(const core_context& core, mod_log_event_flurry& flurry, mod_qvext& qvext)
      : core_(core), flurry_(flurry), qvext_(qvext) {}

  void init() { flurry_.init(); }
  void log_event(const std::string& name, const platform::text_fields& params = {});

private:
  const core_context& core_;
  mod_log_event_flurry& flurry_;
  mod_qvext& qvext_;
};

}  // namespace quorvane
