// Makes a screen's ad placements take effect: its ads show when it is entered and hide when it is left, and
// the banner hides while popups cover the scene. It also keeps the scenes' names for analytics.
#pragma once

#include <set>
#include <string>

#include "quorvane/ads/mod_ads.hpp"

namespace quorvane {

class mod_ad_scene_helper {
public:
  mod_ad_scene_helper(const core_context& core, mgr_popup& popups, mgr_gta& tracker, mod_ads& ads)
      : core_(core), popups_(popups), tracker_(tracker), ads_(ads) {}

  /// From now on every scene entered and every popup opened is hooked.
  void init();
  /// Listens to its events, ahead of its own handlers. A second call changes nothing.
  void hook_scene(platform::scene& scene);

  /// Popups do not count. "" while there has been none.
  const std::string& getCurrentSceneName() const { return cur_scene_name_; }
  const std::string& getPreviousSceneName() const { return old_scene_name_; }

  /// Around a popup that wants no ads.
  void begin_noads();
  void end_noads();

private:
  void goto_scene_hook(platform::scene& entered);
  void on_scene_event(platform::scene& scene, const platform::scene_event& event);
  void show_banner(const ad_placement& banner);

  const core_context& core_;
  mgr_popup& popups_;
  mgr_gta& tracker_;
  mod_ads& ads_;
  bool is_started_ = false;
  std::string cur_scene_name_;
  std::string old_scene_name_;
  /// The names of the popups over the scene, so that each counts once however often it ends; the tutorial's
  /// overlay has the name "". One set serves all scenes, because a popup may outlast its scene.
  std::set<std::string> covers_;
  platform::lifetime life_;
};

}  // namespace quorvane
