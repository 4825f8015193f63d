// The client of the maker's server: signed POST requests for the configuration and the social score store.
// Without a server's address it sends nothing and logs nothing. See docs/protocol.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quorvane/core/core_context.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {

class mod_api {
public:
  /// Gets the reply, a JSON object; or nothing after a failure.
  using reply_callback = std::function<void(const json_value&)>;

  explicit mod_api(const core_context& core) : core_(core) {}

  /// The handler gets each good configuration reply.
  void init(reply_callback on_configuration) { on_configuration_ = std::move(on_configuration); }

  /// Plans the configuration request in place of any planned before, unless the last good reply is too
  /// recent.
  void request_delay_send(platform::milliseconds delay = platform::milliseconds{2000});
  /// One at a time. A failure is tried again 20 seconds later.
  void request_send();
  form_fields get_base_param() const;
  void inc_play_sessions() { core_.data.inc(category::sys, "play_sessions"); }

  /// The reply's "response" holds an object of values for each user.
  void get_fb_data(const std::vector<std::string>& user_ids, const std::vector<std::string>& names,
                   platform::tie life, reply_callback on_done);
  void set_fb_data(const std::string& user_id, const platform::text_fields& values) {
    write_fb_data("set", user_id, values);
  }
  void setl_fb_data(const std::string& user_id, const platform::text_fields& values) {
    write_fb_data("setl", user_id, values);
  }

  void post_json(const std::string& url, const json_value& body, platform::tie life, reply_callback on_done);

private:
  bool has_recent_reply() const;
  void write_fb_data(const std::string& action, const std::string& user_id,
                     const platform::text_fields& values);
  void post_form(const std::string& url, const form_fields& fields, platform::tie life,
                 reply_callback on_done);
  void post(platform::http_request request, platform::tie life, reply_callback on_done);
  json_value read_reply(const platform::http_response& response) const;
  std::string aid() const { return core_.appinfo.get_appinfo("aid").text_or(); }

  const core_context& core_;
  reply_callback on_configuration_;
  platform::timer planned_request_;
  bool sending_flag_ = false;
  platform::lifetime life_;
};

}  // namespace quorvane
