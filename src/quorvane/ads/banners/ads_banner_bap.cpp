/*
 * Shows one picture banner as wide as the screen and turns a touch that ends on it into a
 * click-through. The handle to the container is what blocks a second banner until hide().
 */
#include "quorvane/ads/banners/ads_banner_bap.hpp"

#include <algorithm>

#include "quorvane/ads/ad_widgets.hpp"

namespace quorvane {
namespace {

/// A banner has no close button, so whatever its record says it must leave the game its screen.
constexpr float largest_share_of_screen = 0.25F;

}  // namespace

void ads_banner_bap::show(const ad_record& ad, const std::string& tag, const ad_show_params& params,
                          const std::function<void(float)>& on_loaded) {
  // A size the record leaves out is 0 and stops here, before the width is used as a divisor.
  if (banner_obj_ || ad.img.empty() || ad.width < 1 || ad.height < 1) return;
  const platform::size screen = ads_.stage().content_size();
  const float scale = screen.width / ad.width;
  // On a screen of 640 by 960, a picture of 320 by 50 gets scale 2 and height 100. One of 320 by
  // 200 would need 400 and is held to 240; the cap limits the container, not the picture's scale.
  const float height = std::min(ad.height * scale, screen.height * largest_share_of_screen);

  auto& banner = ads_.stage().root().add<platform::container>(platform::size{screen.width, height});
  banner.id = "ad_banner";
  banner.set_position(
      {screen.width / 2, params.pos == banner_position::top ? height / 2 : screen.height - height / 2});
  banner_obj_ = banner;

  const auto announce = [on_loaded, height] {
    if (on_loaded) on_loaded(height);
  };
  ads_.cache.load_image(banner, ad.img, {}, announce).set_scale(scale);
  on_touch_end(banner, [this, ad, tag] { ads_.click_through("BannerClick", ad, tag); });
}

}  // namespace quorvane
