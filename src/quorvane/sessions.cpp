// The part of quorvane_private that counts sessions and play time.
#include "quorvane/core/time_utils.hpp"
#include "quorvane/quorvane_private.hpp"

namespace quorvane {
namespace {

/// A shorter absence belongs to the session that it interrupts.
constexpr std::int64_t session_gap_seconds = 120;

// The day changes at midnight UTC, whatever the player's local time.
std::string today(const platform::clock& time) {
  return format_utc(time.epoch_seconds(), date_digits);
}

}  // namespace

void quorvane_private::count_first_start() {
  // A stored count shows that the first start has been dealt with, so later calls change nothing.
  if (data.get(category::sys, "open_times").has_value()) return;
  data.set_each(category::sys, {{"open_times", 1}, {"last_open_date", today(runtime.clock)}});
}

void quorvane_private::onSystemCall(const platform::system_event& event) {
  switch (event.type) {
    case platform::system_event_type::start: on_start(); break;
    case platform::system_event_type::resume: on_resume(); break;
    case platform::system_event_type::suspend: on_suspend(); break;
    default: break;
  }
}

void quorvane_private::on_start() {
  const std::int64_t now = runtime.clock.epoch_seconds();
  data.set(category::sys, "time_session_start", now);
  // Written once and then kept, unlike time_session_start, which each start and resume overwrites.
  if (!data.get(category::sys, "appstarttime").has_value()) data.set(category::sys, "appstarttime", now);
  do_session_start();
}

void quorvane_private::on_resume() {
  const std::int64_t now = runtime.clock.epoch_seconds();
  // Without a suspend in this run the absence is 0, so no new session begins. After a suspend at
  // 1000, a resume at 1120 is 120 seconds away and continues the session; one at 1121 starts
  // another.
  const std::int64_t seconds_away = now - time_suspend_.value_or(now);
  data.set(category::sys, "time_session_start", now);
  if (seconds_away > session_gap_seconds) do_session_start();
  if (!mod_ads::is_playing_video()) actions.delay_run_next_action();
  offer_ads_on_resume(seconds_away);
}

void quorvane_private::offer_ads_on_resume(std::int64_t seconds_away) {
  // Without a number in the parameter, no ad is shown on resume, however long the absence.
  const auto least = appinfo.get_appparams("resume_interval").number();
  if (least && static_cast<double>(seconds_away) > *least && !ads.is_task_list_showed()) {
    ads.show_rate_mssage_screen_ad("appresume");
  }
  if (ads.interstitial_clicked()) ads.screen_timer_begin();
}

void quorvane_private::on_suspend() {
  // on_resume measures the absence from this member, not from the stored copy.
  time_suspend_ = runtime.clock.epoch_seconds();
  data.set_each(category::sys, {{"playseconds", stats.get_play_seconds()}, {"time_suspend", time_suspend_}});
}

void quorvane_private::do_session_start() {
  data.inc(category::sys, "open_times");
  const json_value last_day = data.get(category::sys, "last_open_date");
  // The date is only moved on here; count_first_start writes the first one.
  if (last_day.has_value() && last_day != today(runtime.clock)) {
    data.set(category::sys, "last_open_date", today(runtime.clock));
  }
  api.request_delay_send();
}

}  // namespace quorvane
