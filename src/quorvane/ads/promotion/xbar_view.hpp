// The promoted-app bar on the screen: a row of tiles, which turns as a marquee when more exist than fit, and
// a "more" button.
#pragma once

#include "quorvane/ads/ad_widgets.hpp"

namespace quorvane {

/// The bar's geometry, from its configuration file. A key that is missing counts as 0.
struct xbar_config {
  platform::size bar;
  float bottom_space = 0;
  /// These two in the bar.
  platform::point more_button;
  platform::rect window;
  std::size_t show_num = 0;

  /// These in a tile.
  float ad_width = 0;
  float ad_y = 0;
  platform::point icon_left;
  platform::point title_left;
  float title_width = 0;

  static xbar_config from_json(const json_value& file);
  bool is_usable() const { return bar.width > 0 && bar.height > 0 && !window.empty() && ad_width > 0; }
};

/// Its origin is its top-left corner.
class xbar_view final : public platform::group {
public:
  /// The orientation is "p" or "l".
  xbar_view(platform::stage& stage, const ad_context& ads, const xbar_config& config,
            const std::string& orientation, const std::string& style);

  platform::signal<> more_wanted;

  void add_tile(const ad_record& app, const std::string& tag);

private:
  void turn();

  const ad_context& ads_;
  xbar_config config_;
  platform::group* tiles_ = nullptr;
  int stopframes_;
};

}  // namespace quorvane
