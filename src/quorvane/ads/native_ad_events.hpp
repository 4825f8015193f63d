// What the native plugin reports of the ad networks, turned into analytics records, framework events and the
// results of rewarded videos.
#pragma once

#include "quorvane/ads/banners/mod_ad_screen.hpp"
#include "quorvane/ads/tasks/mod_ad_task.hpp"

namespace quorvane {

class native_ad_events {
public:
  native_ad_events(const ad_context& ads, mod_ad_screen& screen, const mod_ad_task& tasks)
      : ads_(ads), screen_(screen), tasks_(tasks) {}

  /// Starts the networks with their ids from the app parameters.
  void init();
  /// A network's interstitial has been clicked in this run.
  bool interstitial_clicked() const { return interstitial_clicked_; }

private:
  using event = platform::ad_network_event;

  void handle(const event& report);
  void on_interstitial(std::string_view what, const std::string& network);
  void on_banner(std::string_view what, const std::string& network);
  void on_moreapps(std::string_view what);
  void on_video_start(const event& report);
  void on_video_end(const event& report);

  float banner_height();
  void report_video(bool watched) const;
  void announce(const ad_event& news) const { ads_.core.events.dispatch_event_to_all_scene_and_popup(news); }

  const ad_context& ads_;
  mod_ad_screen& screen_;
  const mod_ad_task& tasks_;
  bool interstitial_clicked_ = false;
  platform::lifetime life_;
};

}  // namespace quorvane
