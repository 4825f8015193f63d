// The maker's own interstitial: a picture that zooms in over a dimmed screen. One whose picture is not there
// within half a second closes unseen.
#pragma once

#include "quorvane/ads/banners/mod_ad_banner.hpp"

namespace quorvane {

class ads_screen_sap {
public:
  ads_screen_sap(const ad_context& ads, mod_ad_banner& banner) : ads_(ads), banner_(banner) {}

  /// Its picture has come on the screen.
  platform::signal<const ad_record&> shown;
  /// Seen or unseen.
  platform::signal<> closed;

  /// Does nothing while one is open.
  void show(const ad_record& ad, const std::string& tag, const ad_show_params& params);
  void hide();
  bool is_open() const { return static_cast<bool>(view_); }

private:
  void reveal(platform::group& card, const ad_record& ad, const std::string& style);
  void add_close_button(platform::group& card, const ad_record& ad, const std::string& style);

  const ad_context& ads_;
  mod_ad_banner& banner_;
  platform::handle<platform::group> view_;
  /// There while the picture shows.
  platform::handle<platform::display_object> dim_;
  platform::timer timeout_;
  /// Ends at each close: the view slides out deaf to touches and to a picture that comes late.
  platform::lifetime open_;
};

}  // namespace quorvane
