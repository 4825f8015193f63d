// Redeem codes: asks the player for one, posts it to the maker's server and shows what that says.
#pragma once

#include "quorvane/services/mod_api.hpp"
#include "quorvane/services/mod_log_event.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {

class mod_redeem {
public:
  mod_redeem(const core_context& core, mgr_popup& popups, mod_api& api, mod_log_event& event_log)
      : core_(core), popups_(popups), api_(api), event_log_(event_log) {}

  void show();
  void check_redeem(const std::string& code);
  json_value get_base_params() const;

private:
  const core_context& core_;
  mgr_popup& popups_;
  mod_api& api_;
  mod_log_event& event_log_;
  platform::lifetime life_;
};

}  // namespace quorvane
