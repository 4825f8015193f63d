// Puts the promoted-app bar at the bottom of a scene, and takes it away.
#pragma once

#include <optional>

#include "quorvane/ads/promotion/mod_ad_more.hpp"

namespace quorvane {

class mod_ad_xbar {
public:
  mod_ad_xbar(const ad_context& ads, mod_ad_more& more) : ads_(ads), more_(more) {}

  /// There is one bar at a time: it replaces an earlier one.
  void show(platform::scene& scene, const std::string& tag, const ad_show_params& params = {});
  void hide() { platform::remove(xbar_group_); }
  void dispatch_qad(const platform::rect& box) const;

private:
  ad_list get_more_data() const;

  const ad_context& ads_;
  mod_ad_more& more_;
  /// Read at the first showing, and kept for the run.
  std::optional<json_value> config_file_;
  platform::handle<platform::group> xbar_group_;
};

}  // namespace quorvane
