// Local notifications: the come-back reminders, and whatever other modules schedule. It keeps the count for
// the icon's badge. In the simulator it does nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services.hpp"
#include "quorvane/core/mgr_lang.hpp"

namespace quorvane {

class mod_notification {
public:
  using id = platform::local_notifications::id;

  mod_notification(platform::local_notifications& service, const platform::clock& time, const syscfg& flags,
                   const mgr_lang& lang)
      : service_(service), clock_(time), flags_(flags), lang_(lang) {}

  void init();

  /// A text gets the alarm sound. A notification without a badge number gets the running count.
  std::optional<id> show_notification_with_delay(std::optional<std::int64_t> seconds, std::string text);
  std::optional<id> show_notification_with_delay(std::optional<std::int64_t> seconds,
                                                 platform::notification content);
  std::optional<id> show_notification_on_fixed_time(std::int64_t epoch_seconds, std::string text);
  std::optional<id> show_notification_on_fixed_time(std::int64_t epoch_seconds,
                                                    platform::notification content);
  /// That one, or all of them.
  void cancel_notification(std::optional<id> scheduled = std::nullopt);

  /// Cancels everything and plans the reminders for the local midnights 2, 4 and 8 days ahead.
  void on_application_resume_or_start();
  /// The same with short days, to try them out.
  void backdoor_notification_time(std::int64_t seconds_a_day);
  /// The reminders were planned on the way in, so that they also come after a crash.
  void on_application_suspend_or_exit() {}

private:
  platform::notification counted(platform::notification content);
  void remind(int days, std::int64_t delay);

  platform::local_notifications& service_;
  const platform::clock& clock_;
  const syscfg& flags_;
  const mgr_lang& lang_;
  bool is_open_ = false;
  int badge_number_ = 0;
};

}  // namespace quorvane
