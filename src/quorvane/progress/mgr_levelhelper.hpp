// The counting and event logging around levels, for the level catalogue.
#pragma once

#include "quorvane/core/core_context.hpp"

namespace quorvane {

class mgr_levelhelper {
public:
  explicit mgr_levelhelper(const core_context& core) : core_(core) {}

  named_event_signal named_event;
  /// A tool was used, and the ads may ask for a rating. The tied call is for when they do not.
  platform::signal<const platform::tie&, const std::function<void()>&> rate_offer_wanted;

  /// A tool has been used since the rate prompt last cleared this.
  bool clicked = false;

  void click_tools(const std::string& tool_name, bool no_rate = false, const platform::tie& life = {},
                   const std::function<void()>& call_back_func = {});
  /// The named event "Use".
  void log_use_tools(const std::string& item_name) const;
  void on_level_start(int level);
  void on_level_complete(int level);

private:
  const core_context& core_;
};

}  // namespace quorvane
