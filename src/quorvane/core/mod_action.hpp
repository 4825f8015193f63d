// The queue of server actions. One message box shows at a time, and the next a second after its answer.
#pragma once

#include <deque>
#include <vector>

#include "quorvane/core/core_context.hpp"
#include "quorvane/core/server_action.hpp"

namespace quorvane {

class mod_action {
public:
  explicit mod_action(const core_context& core) : core_(core) {}

  named_event_signal named_event;
  /// A command wants a store page opened.
  platform::signal<const ad_link&> link_wanted;

  /// With `no_run` the actions only wait in the queue.
  void run_actions(const std::vector<server_action>& actions, bool no_run = false);
  void run_action(const server_action& action, bool no_run = false);
  /// A box whose "OK" adds the count to the item counter.
  void run_reward_action(int count, const std::string& reward_name, const std::string& reward_var,
                         bool no_run = false);
  /// One of the same type and name waits or shows.
  bool action_exists(const server_action& action) const;

  /// Opens this app's store page, and queues the reward when the record names one in full.
  void exe_cmd_rate(const server_action& record);
  /// Opens another app's store page.
  void exe_cmd_install(const server_action& record, const std::string& aid);

  void run_next_action();
  void delay_run_next_action();

private:
  void show_msgbox(const server_action& action);
  void run_command(const server_action& action, const action_button& button);
  void pay_reward(const server_action& action, std::string_view count);
  void follow_link(const std::string& event, const server_action& record, const std::string& aid);
  void finish_action();
  std::string own_aid() const;

  const core_context& core_;
  /// The one that shows stays at the front until it is done.
  std::deque<server_action> actions_;
  bool running_ = false;
  platform::lifetime life_;
};

}  // namespace quorvane
