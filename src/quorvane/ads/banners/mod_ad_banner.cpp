/*
 * Keeps the wish for a banner apart from the banner on the screen. show() and update() pass the
 * gate and set the wish, put_up() hands a random pick to the own or the network's surface, and
 * take_down() undoes either. A pause takes the banner down but leaves the wish, from which
 * resume() can put one up again.
 */
#include "quorvane/ads/banners/mod_ad_banner.hpp"

namespace quorvane {

void mod_ad_banner::show(const std::string& tag, const ad_show_params& params) {
  if (!ads_.utils.ad_tag_should_show(ad_kind::banner, tag)) return;
  // Stored even if a banner is already wanted: the present one stays, but the next resume goes by
  // the newer tag and placement.
  ad_tag_ = tag;
  params_ = params;
  want(tag, params);
}

void mod_ad_banner::update(platform::scene& scene) {
  const ad_placement& place = scene_ad_fields::of(scene).qv_banner;
  if (ads_.utils.ad_tag_should_show(ad_kind::banner, place.ad_tag)) want(place.ad_tag, place.params);
}

void mod_ad_banner::hide() {
  dispatch_qad(false, 0);
  is_wanted_ = false;
  take_down();
}

void mod_ad_banner::pause() {
  ++pause_num_;
  paused_ = true;
  // The pause is counted before this return, so that one without a banner up still matches its
  // resume.
  if (!ad_data_) return;
  take_down();
  dispatch_qad(false, 0);
}

void mod_ad_banner::resume() {
  --pause_num_;
  paused_ = false;
  if (is_wanted_ && pause_num_ <= 0) put_up(ad_tag_, params_);
}

void mod_ad_banner::dispatch_qad(bool is_visible, float height) const {
  ads_.core.events.dispatch_event_to_all_scene_and_popup(
      ad_event{.type = ad_event::kind::banner_show, .is_visible = is_visible, .height = height});
}

void mod_ad_banner::want(const std::string& tag, const ad_show_params& params) {
  if (is_wanted_) return;
  is_wanted_ = true;
  if (!paused_) put_up(tag, params);
}

void mod_ad_banner::put_up(const std::string& tag, const ad_show_params& params) {
  const auto ad = ads_.utils.get_random_ad(ads_.utils.get_ad_data(ad_kind::banner));
  // The wish stays set when no ad is found, so the resume after a later pause tries again.
  if (!ad) return;
  // Only one is remembered, so a banner of the other sort would stay on the screen for good.
  if (ad_data_ && ad_data_->ad_method != ad->ad_method) take_down();

  ad_data_ = ad;
  if (ad->ad_method == ad_methods::own_banner) {
    own_banner_.show(*ad, tag, params, [this](float height) { dispatch_qad(true, height); });
  } else if (ad->ad_method == ad_methods::network_banner) {
    ads_.qvext.ad_banner_show(params.pos == banner_position::top ? "top" : "bottom");
  }
}

void mod_ad_banner::take_down() {
  // The method must be read before the reset forgets it.
  const bool was_networks = ad_data_ && ad_data_->ad_method == ad_methods::network_banner;
  ad_data_.reset();
  own_banner_.hide();
  if (was_networks) ads_.qvext.ad_banner_hide();
}

}  // namespace quorvane
