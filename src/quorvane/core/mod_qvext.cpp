/*
 * Passes calls on to the plugin through qvext_, which init sets and which stays null in the
 * simulator, so each use of it is guarded. Without it the banner height comes from the device,
 * yes-or-no questions answer false, and the other forwarded calls log a debug line or do nothing.
 * A rewarded video runs in two steps: the show call stores the listener, and the result reaches it
 * later through ad_rewardedvideo_listener.
 */
#include "quorvane/core/mod_qvext.hpp"

namespace quorvane {

void mod_qvext::init(platform::ad_networks& plugin) {
  if (device_.is_simulator()) return;
  qvext_ = &plugin;
  // string_encode and string_decode go through strings_ and not qvext_, so it has to be given the
  // plugin too.
  strings_.use_plugin(plugin);
}

void mod_qvext::ad_init(const platform::ad_network_config& config, platform::tie life,
                        platform::ad_networks::listener on_event) {
  if (qvext_) qvext_->ad_init(config, std::move(life), std::move(on_event));
}

void mod_qvext::ad_banner_show(std::string_view pos) {
  if (qvext_) {
    // The plugin takes 0 for the top and 1 for the bottom; an empty `pos` means the bottom.
    qvext_->ad_banner_show(pos == "top" ? 0 : 1, 0);
  } else {
    log_.debug("admob banner show");
  }
}

void mod_qvext::ad_banner_hide() {
  if (qvext_) {
    qvext_->ad_banner_hide();
  } else {
    log_.debug("admob banner hide");
  }
}

float mod_qvext::ad_banner_height() const {
  return qvext_ ? qvext_->ad_banner_height() : device_.get_smartbanner_height();
}

void mod_qvext::ad_interstitial_show(std::string_view method) {
  if (qvext_) {
    qvext_->ad_interstitial_show();
  } else if (method == "scb") {
    log_.debug("ad chartboost screen show");
  } else if (method == "sam") {
    log_.debug("ad admob screen show");
  }
}

void mod_qvext::ad_interstitial_hide() {
  if (qvext_) qvext_->ad_interstitial_hide();
}

void mod_qvext::ad_moreapps_show() {
  if (qvext_) {
    qvext_->ad_moreapps_show();
  } else {
    log_.debug("show chartboost more");
  }
}

bool mod_qvext::ad_rewardedvideo_loaded() const {
  return qvext_ && qvext_->ad_rewardedvideo_loaded();
}

void mod_qvext::ad_rewardedvideo_show(platform::tie life, video_listener listener) {
  if (!qvext_) return;
  if (!qvext_->ad_rewardedvideo_loaded()) {
    show_video_error();
    calls_.scall(listener, false);
    return;
  }
  // Stored before the video starts, so that its end finds the right listener; the next show
  // replaces it. The tie is tested when the result comes, so an owner that has gone by then hears
  // nothing.
  ad_rewardedvideo_listener = [life = std::move(life), listener = std::move(listener)](bool rewarded) {
    if (listener && life.alive()) listener(rewarded);
  };
  qvext_->ad_rewardedvideo_show();
}

void mod_qvext::show_video_error() {
  alerts_.showAlert({lang_.getString("adserror_title"),
                     lang_.getString("adserror_message"),
                     {lang_.getString("adserror_button")}});
}

void mod_qvext::ad_rewardedvideo_sort(const std::string& order) {
  if (qvext_) qvext_->ad_rewardedvideo_sort(order);
}

void mod_qvext::te_adjust_track_event(const platform::text_fields& event) {
  if (qvext_) qvext_->te_adjust_track_event(event);
}

void mod_qvext::fb_event_level_completeFT(int level) {
  if (qvext_) qvext_->fb_event_level_completeFT(level);
}

bool mod_qvext::go_back() {
  return qvext_ && qvext_->go_back();
}

}  // namespace quorvane
