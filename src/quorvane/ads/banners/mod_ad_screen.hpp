// The interstitial's controller: it keeps each promoted app within its hour limit, shows the maker's own
// picture or the network's, and runs the timed interstitial, which follows a set time after the last one.
#pragma once

#include <optional>

#include "quorvane/ads/banners/ads_screen_sap.hpp"

namespace quorvane {

class mod_ad_screen {
public:
  mod_ad_screen(const ad_context& ads, mod_ad_banner& banner);

  void show(const std::string& tag, const ad_show_params& params = {});
  /// Hides the network's interstitial and cancels the timer. The maker's own stays.
  void hide();
  /// The maker's own is open.
  bool get_screen_show() const { return own_screen_.is_open(); }

  /// Does nothing between a pause and the next resume or cancel.
  void screen_timer_begin();
  /// These three do nothing until a timer has first been started.
  void screen_timer_cancel() { control_timer(&platform::timer::cancel, false); }
  void screen_timer_pause() { control_timer(&platform::timer::pause, true); }
  void screen_timer_resume() { control_timer(&platform::timer::resume, false); }

private:
  std::optional<ad_list> candidates() const;
  void count_show(const ad_record& ad) const;
  void control_timer(void (platform::timer::*operation)(), bool paused);

  const ad_context& ads_;
  ads_screen_sap own_screen_;
  std::optional<platform::timer> curtimer_;
  bool timer_paused_ = false;
  platform::lifetime life_;
};

}  // namespace quorvane
