// The bridge to the native plugin: the ad and attribution networks, their claim on the back key, and the
// scrambling of the "zzz" files. The simulator has no plugin, and every operation has an answer without it.
#pragma once

#include <functional>
#include <string>

#include "platform/services.hpp"
#include "quorvane/core/fix_alert.hpp"
#include "quorvane/core/mgr_lang.hpp"
#include "quorvane/core/qvext_strings.hpp"

namespace quorvane {

class mod_qvext {
public:
  using video_listener = std::function<void(bool rewarded)>;

  mod_qvext(const device_info& device, const logger& log, const protected_calls& calls, const mgr_lang& lang,
            fix_alert& alerts, qvext_strings& strings)
      : device_(device), log_(log), calls_(calls), lang_(lang), alerts_(alerts), strings_(strings) {}

  /// Of the video last shown. The ads call it when the plugin reports that video's end.
  video_listener ad_rewardedvideo_listener;

  void init(platform::ad_networks& plugin);

  void ad_init(const platform::ad_network_config& config, platform::tie life,
               platform::ad_networks::listener on_event);
  /// At the top for "top", else at the bottom.
  void ad_banner_show(std::string_view pos = {});
  void ad_banner_hide();
  float ad_banner_height() const;
  /// The plugin picks the network; the method ("scb", "sam") only words the simulator's debug line.
  void ad_interstitial_show(std::string_view method);
  void ad_interstitial_hide();
  void ad_moreapps_show();
  bool ad_rewardedvideo_loaded() const;
  /// With no video loaded it tells the player so, and the listener hears false at once.
  void ad_rewardedvideo_show(platform::tie life, video_listener listener);
  /// Tells the player that there is no video.
  void show_video_error();
  void ad_rewardedvideo_sort(const std::string& order);

  void te_adjust_track_event(const platform::text_fields& event);
  void fb_event_level_completeFT(int level);
  /// The plugin's scrambling where it offers one, else the framework's: both give the same bytes.
  std::string string_encode(std::string_view text) const { return strings_.string_encode(text); }
  std::string string_decode(std::string_view text) const { return strings_.string_decode(text); }

  /// True when an ad has used the back key.
  bool go_back();

private:
  const device_info& device_;
  const logger& log_;
  const protected_calls& calls_;
  const mgr_lang& lang_;
  fix_alert& alerts_;
  qvext_strings& strings_;
  platform::ad_networks* qvext_ = nullptr;
};

}  // namespace quorvane
