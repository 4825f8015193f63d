// The testers' hidden console: a run of quick taps on some quiet control opens a prompt for a command. What
// it does not know itself goes on to the game, with the framework event.
#pragma once

#include "quorvane/core/fps.hpp"
#include "quorvane/services/mod_log_event.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {

class mod_backdoor {
public:
  mod_backdoor(const core_context& core, mgr_popup& popups, mod_log_event& event_log, fps& frame_rate)
      : core_(core), popups_(popups), event_log_(event_log), frame_rate_(frame_rate) {}

  /// Counts the touches on the control from now on.
  void dbg_set_back_door_button(platform::display_object& control);
  /// The command is in lower case.
  void inputCallback(const std::string& command);

private:
  void count_tap();
  void restart_count();

  /// Each is false when the command is not one of its own.
  bool run_action(const std::string& command);
  bool run_setting(const std::string& command);
  bool run_with_argument(const std::string& command);

  void show_shipped_ad_ids() const;
  void tell(const std::string& title, const std::string& message) const;

  const core_context& core_;
  mgr_popup& popups_;
  mod_log_event& event_log_;
  fps& frame_rate_;
  /// The taps that open the prompt, and those counted since `start_time_`.
  int total_should_nums_ = 30;
  int nums_ = 0;
  std::int64_t start_time_ = 0;
  platform::lifetime life_;
};

}  // namespace quorvane
