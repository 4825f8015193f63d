/*
 * Wires the ad surfaces together, stores placements on the scene for its later events, and picks
 * one offer when several could show. The first prompt that prepares itself successfully ends the
 * choice, and the interstitial is the last resort.
 */
#include "quorvane/ads/mod_ads.hpp"

namespace quorvane {

// The rate prompt takes the tasks and the more-apps surface takes the banner; both are declared
// ahead of their users, so they are constructed first.
mod_ads::mod_ads(const ad_context& ads, mod_busy& busy, mgr_levelhelper& levels)
    : ads_(ads), rate_(ads_, tasks_, levels), more_(ads_, banner_, busy) {}

void mod_ads::init() {
  networks_.init();
  tasks_.init();
  complete_.init();
}

void mod_ads::ad_set_banner(scene& place, bool on, tag at, options params) {
  scene_ad_fields::of(place).qv_banner = {on, at, params};
}

void mod_ads::ad_set_morecorner(scene& place, bool on, tag at, options params) {
  if (on) scene_ad_fields::of(place).qv_morecorner = {on, at, params};
}

void mod_ads::ad_set_xbar(scene& place, bool on, tag at, options params) {
  if (on) scene_ad_fields::of(place).qv_xbar = {on, at, params};
}

void mod_ads::show_rate_mssage_screen_ad(tag at, options params) {
  if (prepare_rate(at)) {
    ad_rate_show(at, params);
  } else if (prepare_show_message(at)) {
    ad_message_show(at);
  } else {
    ad_screen_show(at, params);
  }
}

void mod_ads::show_levelend_ad() {
  show_rate_levelend_use(mod_ad_rate::hint_tag,
                         {.call_back_func = {life_, [this] { show_rate_mssage_screen_ad("levelend"); }}});
}

bool mod_ads::is_available(ad_kind kind, tag at) const {
  // The gate is asked first, so the call is counted even when the list turns out to be empty.
  return ads_.utils.ad_tag_should_show(kind, at) && ads_.utils.has_ads(kind);
}

}  // namespace quorvane
