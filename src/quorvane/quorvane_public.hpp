// The facade: what a game asks of the framework, each forwarded to the module that does it.
#pragma once

#include "quorvane/quorvane_private.hpp"

namespace quorvane {

// Each call goes straight to one module in modules_, and the facade keeps no state of its own. The
// quorvane_private must therefore outlive every copy of this object, and two copies act on the
// same modules. Argument checks and fallbacks belong to the modules, since nothing is tested here.
class quorvane_public {
public:
  using key = std::string_view;
  using ad_tag = mod_ads::tag;
  using ad_options = mod_ads::options;

  explicit quorvane_public(quorvane_private& modules) : modules_(modules) {}

  void init(const transfer_callback& on_transfer = {}) { modules_.init(on_transfer); }

  // Game values and item counters

  json_value get_sys_value(key name) const { return modules_.data.get(category::sys, name); }
  // The framework keeps its own records in the sys category too. do_response stores "aids" there,
  // and offer_update reads "last_update_time" and "debug_interval_update". A game that writes one
  // of those names changes how the next configuration reply is handled, so its own values belong
  // under set_app_value.
  void set_sys_value(key name, const json_value& value) { modules_.data.set(category::sys, name, value); }
  json_value get_app_value(key name) const { return modules_.data.get(category::app, name); }
  void set_app_value(key name, const json_value& value) { modules_.data.set(category::app, name, value); }
  json_value get_app_info(key name) const { return modules_.appinfo.get_appinfo(name); }
  json_value get_app_params(key name) const { return modules_.appinfo.get_appparams(name); }

  // An empty result is distinct from a count of 0, so a caller must test it before using the
  // number.
  std::optional<int> iap_get_var(key name) const { return modules_.counters.iap_get_var(name); }
  void iap_set_var(key name, std::optional<int> value) { modules_.counters.iap_set_var(name, value); }
  int iap_inc_var(key name, int step = 1) { return modules_.counters.iap_inc_var(name, step); }
  void log_use_tools(const std::string& item_name) const { modules_.levelhelper.log_use_tools(item_name); }

  // Dialogs

  void show_alert(std::string title, std::string content, std::vector<std::string> buttons,
                  platform::tie life = {}, alert_callback on_complete = {}) {
    // The texts, the buttons and the callback arrive by value and are moved on, so a caller that
    // passes temporaries pays for no second copy. None of these parameters may be read after this
    // statement.
    modules_.alert.show_alert(std::move(title), std::move(content), std::move(buttons), std::move(life),
                              std::move(on_complete));
  }

  // Points

  int get_point() const { return modules_.points.get_point(); }
  void spend_point(int amount, const spend_options& options = {}) {
    modules_.points.spend_point(amount, options);
  }
  // Called without an argument, this passes an empty optional rather than a default-built
  // popup_options, and the points module can tell the two apart.
  void buy_point(const std::optional<popup_options>& options = {}) { modules_.points.show(options); }
  void point_set_label(platform::group& badge, const point_badge_options& options = {}) {
    modules_.points.point_set_label(badge, options);
  }

  // Online services

  void log_event(const std::string& name, const platform::text_fields& params = {}) {
    modules_.event_log.log_event(name, params);
  }
  void redeem_show() { modules_.redeem.show(); }
  void dbg_set_back_door_button(platform::display_object& control) {
    modules_.backdoor.dbg_set_back_door_button(control);
  }
  bool share_is_available(const std::string& service) const { return modules_.share.is_available(service); }
  void share_app(const platform::scene& from, const std::string& service, mod_share::callback on_done = {}) {
    // The callback is this method's own copy, so moving it on leaves the caller's untouched and
    // spares copying what it has captured.
    modules_.share.share_app(from, service, std::move(on_done));
  }
  void share_msg(const platform::scene& from, const share_options& options,
                 mod_share::callback on_done = {}) {
    modules_.share.share_msg(from, options, std::move(on_done));
  }
  void share_msg_with_imageobj(const platform::scene& from, const share_options& options,
                               const platform::display_object* object, mod_share::callback on_done = {}) {
    // The object is forwarded as a plain pointer and is not tested here. Ownership stays with the
    // caller.
    modules_.share.share_msg_with_imageobj(from, options, object, std::move(on_done));
  }

  // Ads

  void ad_set_banner(platform::scene& scene, bool on, ad_tag tag, ad_options options = {}) {
    // This is called on the class and not on modules_.ads, as are the morecorner and xbar setters
    // below. No ads instance is handed over, so the scene is the one object of the caller's
    // through which the setting can be kept. ad_update_banner and new_morecorner, by contrast,
    // work through the instance.
    mod_ads::ad_set_banner(scene, on, tag, options);
  }
  void ad_set_morecorner(platform::scene& scene, bool on, ad_tag tag, ad_options options = {}) {
    mod_ads::ad_set_morecorner(scene, on, tag, options);
  }
  void ad_set_xbar(platform::scene& scene, bool on, ad_tag tag, ad_options options = {}) {
    mod_ads::ad_set_xbar(scene, on, tag, options);
  }
  // Unlike ad_set_banner, this takes no tag or options, so whatever it needs has to come from the
  // scene or from the ads module itself.
  void ad_update_banner(platform::scene& scene) { modules_.ads.ad_update_banner(scene); }
  void new_morecorner(platform::scene& scene, ad_tag tag, ad_options options = {}) {
    modules_.ads.new_morecorner(scene, tag, options);
  }

  void ad_screen_show(ad_tag tag, ad_options options = {}) { modules_.ads.ad_screen_show(tag, options); }
  void ad_screen_hide() { modules_.ads.ad_screen_hide(); }
  bool get_screen_show() const { return modules_.ads.get_screen_show(); }
  void ad_screen_timer_pause() { modules_.ads.screen_timer_pause(); }
  void ad_screen_timer_resume() { modules_.ads.screen_timer_resume(); }

  void ad_rate_show(ad_tag tag, ad_options options = {}) { modules_.ads.ad_rate_show(tag, options); }
  void ad_message_show(ad_tag tag) { modules_.ads.ad_message_show(tag); }
  // The module spells its method "mssage", and this name is the facade's own. Renaming the
  // module's method calls for a change in this body alone, because the other spelling below comes
  // through here.
  void show_rate_message_screen_ad(ad_tag tag, ad_options options = {}) {
    modules_.ads.show_rate_mssage_screen_ad(tag, options);
  }
  // A second spelling of show_rate_message_screen_ad. It calls that method instead of the module,
  // so that both names take the same path and cannot drift apart.
  void show_rate_mssage_screen_ad(ad_tag tag, ad_options options = {}) {
    show_rate_message_screen_ad(tag, options);
  }
  void show_rate_levelend_use(ad_tag tag, ad_options options = {}) {
    modules_.ads.show_rate_levelend_use(tag, options);
  }
  void show_rate_after_use(ad_tag tag, ad_options options = {}) {
    modules_.ads.show_rate_after_use(tag, options);
  }
  void show_levelend_ad() { modules_.ads.show_levelend_ad(); }
  void set_rate_button(const tui_node& button, const rate_button_params& options = {}) {
    modules_.ads.set_rate_button(button, options);
  }

  void ad_task_show(const platform::scene* from, const std::string& button_name, ad_tag tag,
                    ad_options options = {}) {
    modules_.ads.ad_task_show(from, button_name, tag, options);
  }
  void ad_more_show(const platform::scene* from, const std::string& button_name, ad_tag tag,
                    ad_options options = {}) {
    modules_.ads.ad_more_show(from, button_name, tag, options);
  }
  // The module's method has a slightly different name, as do those behind is_show_embed and
  // is_show_complete, so a search for the facade's name does not lead to the implementation.
  bool ad_is_moreapps_showout() const { return modules_.ads.ad_is_moreapps_show(); }

  bool is_show_embed(ad_tag tag) const { return modules_.ads.is_embed_show(tag); }
  // There are three outcomes: empty, false and true. Testing the result directly, as in "if
  // (ad_set_embed(...))", tells only whether there is an answer, and an answer of false would pass
  // that test. Compare the contained value instead. ad_set_complete below returns a plain bool and
  // has no such third case.
  std::optional<bool> ad_set_embed(platform::scene& scene, ad_tag tag, const tui_node& slot, int index,
                                   const embed_params& options = {}) {
    return modules_.ads.ad_set_embed(scene, tag, slot, index, options);
  }
  bool is_show_complete(ad_tag tag) const { return modules_.ads.is_complete_show(tag); }
  bool ad_set_complete(int index, const complete_slot& slot, const complete_slot_params& options = {}) {
    return modules_.ads.ad_set_complete(index, slot, options);
  }
  void complete_show(const complete_options& options = {}, const ad_callback& callback = {}) {
    modules_.ads.complete_show(options, callback);
  }

  // Retired. A game may still call these, and they do nothing.

  void share(const auto&... /*ignored*/) {}
  void fire_level_begin(int /*level*/) {}
  void fire_level_complete(int /*level*/) {}
  // The parameter pack takes arguments of whatever number and type, so calls written for an
  // earlier signature still compile. The arguments are still evaluated before the empty body runs,
  // side effects included.
  void task_set_button(const auto&... /*ignored*/) {}
  void task_show() {}
  // Exactly one argument of any type is accepted here, while share and task_set_button take any
  // number.
  void app_link_get(const auto& /*ignored*/) {}
  // The result is a default-built json_value and not a version, so a caller must not parse it as
  // one.
  json_value get_quorvane_ver() const { return {}; }

private:
  // Being a reference, it does not pass on the facade's constness: a const method here can still
  // call a module's non-const ones.
  quorvane_private& modules_;
};

}  // namespace quorvane
