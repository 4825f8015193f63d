// The bridge to the analytics-events service. It sends nothing in debug mode or in the simulator.
#pragma once

#include "quorvane/core/core_context.hpp"

namespace quorvane {

class mod_log_event_flurry {
public:
  explicit mod_log_event_flurry(const core_context& core) : core_(core) {}

  void init();
  void log_event(const std::string& name, const platform::text_fields& params = {});

private:
  bool is_muted() const { return core_.flags.debug || core_.flags.simulator; }

  const core_context& core_;
};

}  // namespace quorvane
