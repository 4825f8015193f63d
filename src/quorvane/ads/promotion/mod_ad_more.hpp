// The list of the maker's other apps, which slides in over the whole screen, or the ad network's page in its
// place when the catalogue says so.
#pragma once

#include <string>

#include "quorvane/ads/banners/mod_ad_banner.hpp"
#include "quorvane/core/mod_busy.hpp"

namespace quorvane {

class list_page;

class mod_ad_more {
public:
  mod_ad_more(const ad_context& ads, mod_ad_banner& banner, mod_busy& busy)
      : ads_(ads), banner_(banner), busy_(busy) {}

  /// The scene, which may be null, and the button are only named in the event log.
  void show(const platform::scene* scene, const std::string& button_name, const std::string& tag = {},
            const ad_show_params& params = {});
  void hide();
  /// Until it has slid out altogether.
  bool is_moreapps_showout() const { return static_cast<bool>(obj_); }

private:
  void open_list(const ad_list& apps, const std::string& tag, const std::string& style);
  void add_row(list_page& page, const ad_record& app, const std::string& tag) const;

  const ad_context& ads_;
  mod_ad_banner& banner_;
  mod_busy& busy_;
  platform::handle<platform::group> obj_;
  bool is_leaving_ = false;
};

}  // namespace quorvane
