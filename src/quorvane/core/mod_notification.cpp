/*
 * Schedules through the platform service and counts as it goes, so that each notification can
 * carry the next badge number. The text forms add the alarm sound and pass on to the content
 * forms, which number the content in counted before it is scheduled. init must come first: until
 * it opens the module, showing and cancelling return without touching the service, and the
 * reminders, which go the same way, are not planned.
 */
#include "quorvane/core/mod_notification.hpp"

#include <array>

#include "quorvane/core/time_utils.hpp"

namespace quorvane {
namespace {

constexpr std::array reminder_days{2, 4, 8};

platform::notification with_alarm(std::string text) {
  return {.alert = std::move(text), .sound = "alarm.caf"};
}

/// The midnight, by local time, that begins the day of that instant.
std::int64_t local_midnight(const platform::clock& time, std::int64_t instant) {
  // With an offset of 3600, instant 100000 reads 103600 on the wall; less its 17200 seconds into
  // the day that is 86400, and back in UTC 82800.
  const std::int64_t offset = time.utc_offset(instant).count();
  const std::int64_t on_the_wall = instant + offset - second_of_day(instant + offset);
  // The clocks may have changed between that midnight and the instant.
  return on_the_wall - time.utc_offset(on_the_wall - offset).count();
}

}  // namespace

void mod_notification::init() {
  if (flags_.simulator) return;
  service_.request_permission();
  is_open_ = true;
  badge_number_ = service_.badge_number();
}

std::optional<mod_notification::id> mod_notification::show_notification_with_delay(
    std::optional<std::int64_t> seconds, std::string text) {
  return show_notification_with_delay(seconds, with_alarm(std::move(text)));
}

std::optional<mod_notification::id> mod_notification::show_notification_with_delay(
    std::optional<std::int64_t> seconds, platform::notification content) {
  if (!is_open_) return std::nullopt;
  return service_.schedule_in(seconds.value_or(1), counted(std::move(content)));
}

std::optional<mod_notification::id> mod_notification::show_notification_on_fixed_time(
    std::int64_t epoch_seconds, std::string text) {
  return show_notification_on_fixed_time(epoch_seconds, with_alarm(std::move(text)));
}

std::optional<mod_notification::id> mod_notification::show_notification_on_fixed_time(
    std::int64_t epoch_seconds, platform::notification content) {
  if (!is_open_) return std::nullopt;
  return service_.schedule_at(epoch_seconds, counted(std::move(content)));
}

void mod_notification::cancel_notification(std::optional<id> scheduled) {
  if (!is_open_) return;
  if (scheduled) {
    service_.cancel(*scheduled);
    --badge_number_;
  } else {
    service_.cancel_all();
    badge_number_ = 0;
  }
}

void mod_notification::on_application_resume_or_start() {
  // Clears the reminders of the last start, which would otherwise pile up, and sets the count to
  // 0, so that the new ones carry badges 1, 2 and 3.
  cancel_notification();
  const std::int64_t now = clock_.epoch_seconds();
  for (const int days : reminder_days) {
    const std::int64_t span = days * seconds_per_day;
    const std::int64_t delay = local_midnight(clock_, now + span) - now;
    // For 2 days from 15:00 the delay is 33 hours, as that midnight lies 15 hours before the span
    // ends. Should a clock change put it beyond the span, a day is taken off.
    remind(days, delay > span ? delay - seconds_per_day : delay);
  }
}

void mod_notification::backdoor_notification_time(std::int64_t seconds_a_day) {
  cancel_notification();
  for (const int days : reminder_days) remind(days, days * seconds_a_day);
}

platform::notification mod_notification::counted(platform::notification content) {
  ++badge_number_;
  // A notification with its own badge number keeps it, but still moves the count.
  if (!content.badge) content.badge = badge_number_;
  return content;
}

void mod_notification::remind(int days, std::int64_t delay) {
  // Each entry of reminder_days needs a text of its own, such as txt_notif_leave_2.
  show_notification_with_delay(delay, lang_.getString("txt_notif_leave_" + std::to_string(days)));
}

}  // namespace quorvane
