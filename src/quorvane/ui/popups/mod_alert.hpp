// Opens the framework's alert popup.
#pragma once

#include "quorvane/ui/popups/scene_alert.hpp"

namespace quorvane {

class mod_alert {
public:
  explicit mod_alert(mgr_popup& popups) : popups_(popups) {}

  /// `on_complete` is dropped when the lifetime ends.
  void show_alert(std::string title, std::string content, std::vector<std::string> buttons,
                  platform::tie life = {}, alert_callback on_complete = {}) const;

private:
  mgr_popup& popups_;
};

}  // namespace quorvane
