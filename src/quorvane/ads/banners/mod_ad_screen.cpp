/*
 * Picks interstitials while holding each app to its hour limit. show() filters the catalogue by
 * the stored show times and passes a random pick to the own surface or the network's. The own
 * surface reports back: `shown` updates the app's entry and `closed` starts the timer, which calls
 * show() again when it runs out.
 */
#include "quorvane/ads/banners/mod_ad_screen.hpp"

#include <algorithm>

#include "quorvane/core/time_utils.hpp"

namespace quorvane {
namespace {

/// The timed interstitial's place, and the app parameter with its seconds.
constexpr std::string_view timer_tag = "as_timer";
/// By app id: how often it has shown (`num`) since when (`time`).
constexpr std::string_view showed_key = "screen_showed";
// Longer waits are cut to this, which also keeps the conversion to whole milliseconds in range.
constexpr double longest_timer_seconds = 365 * seconds_per_day;

}  // namespace

mod_ad_screen::mod_ad_screen(const ad_context& ads, mod_ad_banner& banner)
    : ads_(ads), own_screen_(ads, banner) {
  own_screen_.shown.connect(life_, [this](const ad_record& ad) { count_show(ad); });
  own_screen_.closed.connect(life_, [this] { screen_timer_begin(); });
}

void mod_ad_screen::show(const std::string& tag, const ad_show_params& params) {
  // Runs before the gate is asked, so expired entries are dropped from the stored data even if the
  // gate then refuses.
  const auto choice = candidates();
  if (!choice) return;
  // The timer's own tag does not pass through the gate.
  if (tag != timer_tag && !ads_.utils.ad_tag_should_show(ad_kind::screen, tag)) return;
  const auto ad = ads_.utils.get_random_ad(choice);
  if (!ad) return;

  if (ad->ad_method == ad_methods::own_screen) {
    own_screen_.show(*ad, tag, params);
  } else if (ad->ad_method == ad_methods::chartboost_screen || ad->ad_method == ad_methods::admob_screen) {
    ads_.qvext.ad_interstitial_show(ad->ad_method);
  }
}

void mod_ad_screen::hide() {
  ads_.qvext.ad_interstitial_hide();
  // Cancelling also lifts a pause, so the next screen_timer_begin() works again.
  screen_timer_cancel();
}

std::optional<ad_list> mod_ad_screen::candidates() const {
  auto all = ads_.utils.get_ad_data(ad_kind::screen);
  if (!all) return std::nullopt;
  // From the last record to the first: once one has ended an app's limit, those before it are free too.
  std::ranges::reverse(*all);

  const auto now = static_cast<double>(ads_.core.runtime.clock.epoch_seconds());
  auto showed = ads_.core.data.get(category::sys, showed_key).entries();
  const std::size_t known = showed.size();
  ad_list free;
  for (const auto& ad : *all) {
    // Say an app was shown 2 hours ago and has records with limits of 24 hours and then 1 hour.
    // The later one is met first, is free and erases the entry, so the 24-hour record is free too.
    // In the opposite order only the 1-hour record is. An entry without a time counts from 1970
    // and has thus long expired.
    if (const auto entry = showed.find(ad.aid); entry != showed.end()) {
      if (now - entry->second["time"].number().value_or(0) < ad.interval_hour * seconds_per_hour) continue;
      showed.erase(entry);
    }
    free.push_back(ad);
  }
  std::ranges::reverse(free);
  // The loop only erases, so a changed size is enough to tell that the data needs writing.
  if (showed.size() != known) ads_.core.data.set(category::sys, showed_key, json_value::object(showed));
  return free;
}

void mod_ad_screen::count_show(const ad_record& ad) const {
  ads_.utils.note_shown(ad_kind::screen);
  const json_value before = ads_.core.data.get_sub(category::sys, showed_key, ad.aid);
  // An existing entry keeps its time and only its number grows, so the limit runs from the first
  // show. Once candidates() has erased the entry, the next show starts again at 1 with the current
  // time.
  const std::int64_t since = before["time"].integer().value_or(ads_.core.runtime.clock.epoch_seconds());
  ads_.core.data.set_sub(
      category::sys, showed_key, ad.aid,
      json_value::object({{"num", before["num"].number().value_or(0) + 1}, {"time", since}}));
}

void mod_ad_screen::screen_timer_begin() {
  if (timer_paused_) return;
  screen_timer_cancel();
  // A missing or non-numeric parameter becomes 0 and means no timed interstitial.
  const double seconds = ads_.param(timer_tag).number().value_or(0);
  if (seconds <= 0) return;

  const std::chrono::duration<double> wait{std::min(seconds, longest_timer_seconds)};
  curtimer_ = ads_.stage().timers().after(std::chrono::round<platform::milliseconds>(wait), life_,
                                          [this] { show(std::string(timer_tag)); });
}

void mod_ad_screen::control_timer(void (platform::timer::*operation)(), bool paused) {
  // curtimer_ stays filled after its timer has run out, so a pause at that point still sets the
  // flag and holds back the next start.
  if (!curtimer_) return;
  std::invoke(operation, *curtimer_);
  timer_paused_ = paused;
}

}  // namespace quorvane
