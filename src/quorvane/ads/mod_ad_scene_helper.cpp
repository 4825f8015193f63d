/*
 * Turns scene changes and popup openings into ad calls. init() subscribes to both signals, and
 * each scene or popup that arrives gets one listener on its own events. That listener reads the
 * placements from the scene at every event, so one set after hooking still counts. The set of
 * covers is shared by all the listeners and decides when a hidden banner may return.
 */
#include "quorvane/ads/mod_ad_scene_helper.hpp"

#include <utility>

namespace quorvane {

void mod_ad_scene_helper::init() {
  if (std::exchange(is_started_, true)) {
    core_.log.error("the scene hooks are in place already");
    return;
  }
  core_.runtime.scenes.changed.connect(life_, [this](platform::scene& entered) { goto_scene_hook(entered); });
  popups_.shown.connect(life_, [this](dlgScene& popup) { hook_scene(popup); });
}

void mod_ad_scene_helper::goto_scene_hook(platform::scene& entered) {
  // The outgoing name must be saved before the new one replaces it: going from "menu" to "game"
  // leaves "game" as current and "menu" as previous, and tracking reports that pair.
  old_scene_name_ = std::exchange(cur_scene_name_, entered.sceneName);
  tracker_.trackevent_screen_enter(cur_scene_name_, old_scene_name_);
  hook_scene(entered);
}

void mod_ad_scene_helper::hook_scene(platform::scene& scene) {
  // The mark is kept on the scene itself, so a popup shown again keeps its single listener; a
  // second one would double every ad call.
  if (std::exchange(scene_ad_fields::of(scene).hooked, true)) return;
  scene.before_event.connect(
      life_, [this, &scene](const platform::scene_event& event) { on_scene_event(scene, event); });
}

void mod_ad_scene_helper::on_scene_event(platform::scene& scene, const platform::scene_event& event) {
  const scene_ad_fields& fields = scene_ad_fields::of(scene);
  const ad_placement& banner = fields.qv_banner;
  const ad_placement& corner = fields.qv_morecorner;
  const ad_placement& bar = fields.qv_xbar;

  switch (event.phase) {
    case platform::scene_phase::enter:
      show_banner(banner);
      if (corner.on) ads_.ad_morecorner_show(scene, corner.ad_tag, corner.params);
      if (bar.on) ads_.ad_xbar_show(scene, bar.ad_tag, bar.params);
      break;
    case platform::scene_phase::exit:
      if (banner.on) ads_.ad_banner_hide();
      if (bar.on) ads_.ad_xbar_hide();
      break;
    // The cover is recorded even when this scene has no banner. With popups "a" and "b" open, the
    // end of "a" leaves "b" in the set and the banner hidden; the end of "b" empties it and the
    // banner returns.
    case platform::scene_phase::overlay_began:
      if (banner.on) ads_.ad_banner_hide();
      covers_.insert(event.sceneName);
      break;
    case platform::scene_phase::overlay_ended:
      // A popup hidden twice ends its overlay twice; the second end must not take away another popup's
      // cover and hand the banner back while that popup is still open.
      if (covers_.erase(event.sceneName) == 1 && covers_.empty()) show_banner(banner);
      break;
    default: break;
  }
}

void mod_ad_scene_helper::show_banner(const ad_placement& banner) {
  if (banner.on) ads_.ad_banner_show(banner.ad_tag, banner.params);
}

void mod_ad_scene_helper::begin_noads() {
  ads_.screen_timer_pause();
  ads_.ad_banner_hide();
}

void mod_ad_scene_helper::end_noads() {
  // The timer resumes first, so that it runs again even when there is no current scene to give a
  // banner back to.
  ads_.screen_timer_resume();
  platform::scene* scene = core_.runtime.scenes.current();
  if (!scene) return;
  const ad_placement& banner = scene_ad_fields::of(*scene).qv_banner;
  if (!banner.ad_tag.empty()) show_banner(banner);
}

}  // namespace quorvane
