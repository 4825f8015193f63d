// The line to the social network's plugin. Each call gets a ticket, by which its answer finds its way back.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services.hpp"
#include "quorvane/core/json_value.hpp"

namespace quorvane {

class social_link {
public:
  /// The reply is nothing after a failure, and may be after a success.
  using answer = std::function<void(bool ok, const json_value& reply)>;

  explicit social_link(platform::social_network& network) : network_(network) {}

  /// The listener hears the phase of each session event, until the next login.
  void login(const std::string& app_id, std::function<void(const std::string& phase)> on_session);
  /// Before the first login the plugin has no one to answer to, so a request fails at once.
  void request(const std::string& path, const std::string& method, const platform::text_fields& params,
               answer on_done);
  void show_dialog(const std::string& action, const platform::text_fields& params, answer on_done);

private:
  struct pending_call {
    platform::social_event::kind answered_by;
    answer on_done;
  };

  std::string add_call(platform::social_event::kind answered_by, answer on_done);
  void route(const platform::social_event& event);
  void complete(const std::string& ticket, const platform::social_event& event);

  platform::social_network& network_;
  std::function<void(const std::string&)> on_session_;
  std::map<std::string, pending_call> calls_;
  int ticket_number_ = 0;
  /// Of the latest call, "" for a login: a plugin that knows no tickets answers that one.
  std::string current_ticket_;
  platform::lifetime life_;
};

}  // namespace quorvane
