/*
 * Shows the promoted-app bar in a scene and announces the box it covers. The gate, the app list
 * and the configuration are checked before hide() runs, so a refused showing leaves an earlier bar
 * in place.
 */
#include "quorvane/ads/promotion/mod_ad_xbar.hpp"

#include <algorithm>

#include "quorvane/ads/promotion/xbar_view.hpp"

namespace quorvane {

void mod_ad_xbar::show(platform::scene& scene, const std::string& tag, const ad_show_params& params) {
  if (!ads_.utils.ad_tag_should_show(ad_kind::xbar, tag)) return;
  const platform::size screen = ads_.stage().content_size();
  const std::string orientation = screen.width >= screen.height ? "l" : "p";
  if (!config_file_) {
    const auto& files = ads_.core.files;
    config_file_ = files.read_file_jsnobj(
        files.get_quorvane_image_path("ad_xbar/xbar_cfg_" + orientation + ".jsn", params.style));
  }
  const auto config = xbar_config::from_json(*config_file_);
  const ad_list apps = get_more_data();
  if (apps.empty()) return;
  if (!config.is_usable()) {
    ads_.core.log.error("the promoted-app bar's configuration is missing or gives it no size");
    return;
  }

  hide();
  auto& bar = scene.view().add<xbar_view>(ads_, config, orientation, params.style);
  xbar_group_ = bar;
  // On a screen of 640 by 960, a bar of 600 by 100 with 20 below it goes to (20, 840).
  bar.set_position(
      {(screen.width - config.bar.width) / 2, screen.height - config.bar.height - config.bottom_space});
  // Tied to the scene's life, since the handler holds a plain reference to the scene.
  bar.more_wanted.connect(scene.life(), [this, &scene] { more_.show(&scene, "xbar"); });
  for (const auto& app : apps) bar.add_tile(app, tag);
  dispatch_qad({bar.x, bar.y, config.bar.width, config.bar.height});
}

void mod_ad_xbar::dispatch_qad(const platform::rect& box) const {
  ads_.core.events.dispatch_event_to_all_scene_and_popup(ad_event{.type = ad_event::kind::xbar, .box = box});
}

ad_list mod_ad_xbar::get_more_data() const {
  ad_list apps = ads_.utils.get_ad_data(ad_kind::xbar).value_or(ad_list{});
  const auto most = ads_.param("ax_max_num").as_int();
  // Of 5 apps a limit of 3 keeps the first three and 8 keeps them all. A negative limit counts as
  // 0, which leaves no apps and so no bar.
  if (most && *most < std::ssize(apps)) apps.resize(std::max(0, *most));
  return apps;
}

}  // namespace quorvane
