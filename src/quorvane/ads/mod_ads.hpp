// The one way to the ads. It owns the surfaces and forwards to them, keeps a scene's placements on the
// scene, and runs the offer chain. A tag names the place for the show gate. An ad that cannot show shows and
// reports nothing.
#pragma once

#include "quorvane/ads/native_ad_events.hpp"
#include "quorvane/ads/promotion/mod_ad_embed.hpp"
#include "quorvane/ads/promotion/mod_ad_morecorner.hpp"
#include "quorvane/ads/promotion/mod_ad_xbar.hpp"
#include "quorvane/ads/promotion/mod_complete.hpp"
#include "quorvane/ads/prompts/mod_ad_message.hpp"
#include "quorvane/ads/prompts/mod_ad_rate.hpp"

namespace quorvane {

class mod_ads {
public:
  using tag = const std::string&;
  using options = const ad_show_params&;
  using scene = platform::scene;

  mod_ads(const ad_context& ads, mod_busy& busy, mgr_levelhelper& levels);

  void init();
  void set_ads_data(const json_value& catalogue) { ads_.utils.replace_catalogue(catalogue); }

  // Placements, which take effect at the scene's next enter. Only the banner's can be taken back.

  static void ad_set_banner(scene& place, bool on, tag at, options params = {});
  static void ad_set_morecorner(scene& place, bool on, tag at, options params = {});
  static void ad_set_xbar(scene& place, bool on, tag at, options params = {});

  // Banner and interstitial

  void ad_banner_show(tag at, options params = {}) { banner_.show(at, params); }
  void ad_banner_hide() { banner_.hide(); }
  void ad_update_banner(scene& place) { banner_.update(place); }
  void ad_banner_pause() { banner_.pause(); }
  void ad_banner_resume() { banner_.resume(); }
  bool get_banner_show() const { return banner_.get_banner_show(); }

  void ad_screen_show(tag at, options params = {}) { screen_.show(at, params); }
  void ad_screen_hide() { screen_.hide(); }
  bool get_screen_show() const { return screen_.get_screen_show(); }
  bool interstitial_clicked() const { return networks_.interstitial_clicked(); }
  void screen_timer_begin() { screen_.screen_timer_begin(); }
  void screen_timer_cancel() { screen_.screen_timer_cancel(); }
  void screen_timer_pause() { screen_.screen_timer_pause(); }
  void screen_timer_resume() { screen_.screen_timer_resume(); }

  // Prompts

  bool prepare_rate(tag at) { return rate_.prepare_rate(at); }
  void ad_rate_show(tag at, options params = {}) { rate_.show(at, params); }
  bool prepare_show_message(tag at) { return message_.prepare_show_message(at); }
  void ad_message_show(tag at) { message_.show(at); }
  void set_rate_button(const tui_node& button, const rate_button_params& params = {}) {
    rate_.set_rate_button(button, params);
  }

  /// The offer chain: the rate prompt, else a message ad, else an interstitial.
  void show_rate_mssage_screen_ad(tag at, options params = {});
  void show_rate_levelend_use(tag at, options params = {}) {
    rate_.show_rate_use(at, rate_moment::levelend_use, params);
  }
  void show_rate_after_use(tag at, options params = {}) {
    rate_.show_rate_use(at, rate_moment::after_use, params);
  }
  /// After a level with a hint the reward rate prompt; without that, or on its "no", the offer chain.
  void show_levelend_ad();

  // Reward tasks

  void ad_task_show(const scene* from, const std::string& button_name, tag at, options params = {}) {
    tasks_.show(from, button_name, at, params);
  }
  bool has_tasks() const { return tasks_.has_tasks(); }
  bool is_task_list_showed() const { return tasks_.task_list_showed(); }
  /// Always no, so that a video's reward box is never held back when the app returns.
  static bool is_playing_video() { return false; }

  // The maker's other apps

  void ad_more_show(const scene* from, const std::string& button_name, tag at, options params = {}) {
    more_.show(from, button_name, at, params);
  }
  void ad_more_hide() { more_.hide(); }
  bool ad_is_moreapps_show() const { return more_.is_moreapps_showout(); }
  void new_morecorner(scene& place, tag at, options params = {}) {
    corner_.new_morecorner(place, at, params);
  }
  void ad_morecorner_show(scene& place, tag at, options params = {}) { corner_.show(place, at, params); }
  void ad_xbar_show(scene& place, tag at, options params = {}) { xbar_.show(place, at, params); }
  void ad_xbar_hide() { xbar_.hide(); }

  std::optional<bool> ad_set_embed(scene& place, tag at, const tui_node& slot, int index,
                                   const embed_params& params = {}) {
    return embed_.show(place, at, slot, index, params);
  }
  bool ad_set_complete(int index, const complete_slot& slot, const complete_slot_params& params = {}) {
    return complete_.set_complete(index, slot, params);
  }
  void complete_show(const complete_options& look = {}, const ad_callback& callback = {}) {
    complete_.show(look, callback);
  }
  /// These two count as calls of the gate.
  bool is_embed_show(tag at) const { return is_available(ad_kind::embed, at); }
  bool is_complete_show(tag at) const { return is_available(ad_kind::complete, at); }

private:
  bool is_available(ad_kind kind, tag at) const;

  const ad_context ads_;
  mod_ad_banner banner_{ads_};
  mod_ad_screen screen_{ads_, banner_};
  mod_ad_task tasks_{ads_, banner_};
  mod_ad_rate rate_;
  mod_ad_message message_{ads_};
  mod_ad_more more_;
  mod_ad_morecorner corner_{ads_, more_};
  mod_ad_xbar xbar_{ads_, more_};
  mod_ad_embed embed_{ads_};
  mod_complete complete_{ads_};
  native_ad_events networks_{ads_, screen_, tasks_};
  platform::lifetime life_;
};

}  // namespace quorvane
