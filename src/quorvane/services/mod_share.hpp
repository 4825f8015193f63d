// Shares the game, or a message with a picture, through the device's share sheet or by e-mail.
#pragma once

#include <functional>

#include "quorvane/services/analytics/mgr_gta.hpp"
#include "quorvane/services/mod_log_event.hpp"

namespace quorvane {

struct share_options {
  /// "email", "facebook" or "twitter".
  std::string service_name;
  std::string message;
  std::string title;
  std::optional<platform::file_ref> picture;
};

class mod_share {
public:
  /// Hears the outcome just before everyone else does, if its scene is still there. E-mail reports none.
  using callback = std::function<void(const share_event&)>;

  mod_share(const core_context& core, mgr_gta& tracker, mod_log_event& event_log)
      : core_(core), tracker_(tracker), event_log_(event_log) {}

  void share_msg(const platform::scene& from, const share_options& options, callback on_done = {});
  /// With a still of the object as the picture. Without an object nothing happens.
  void share_msg_with_imageobj(const platform::scene& from, share_options options,
                               const platform::display_object* object, callback on_done = {});
  void share_app(const platform::scene& from, const std::string& service, callback on_done = {});

  bool is_available(const std::string& service) const;
  /// Empty when there is no server to link to.
  std::string get_share_url(const std::string& service) const;

private:
  using completion = std::function<void(const std::string& action)>;

  void ask_the_tester(const std::string& service, const completion& complete);
  void compose_mail(const share_options& options);
  void open_sheet(const share_options& options, const completion& complete);
  void finish(const share_event& outcome, const platform::tie& life, const callback& on_done);
  void show_alert(const char* title_key, const char* message_key, const char* button_key);

  const core_context& core_;
  mgr_gta& tracker_;
  mod_log_event& event_log_;
  platform::lifetime life_;
};

}  // namespace quorvane
