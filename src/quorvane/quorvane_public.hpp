// The facade: what a game asks of the framework, each forwarded to the module that does it.
#pragma once

#include "quorvane/quorvane_private.hpp"

namespace quorvane {

class quorvane_public {
public:
  using key = std::string_view;

  explicit quorvane_public(quorvane_private& modules) : modules_(modules) {}

  void init(const transfer_callback& on_transfer = {}) { modules_.init(on_transfer); }

  // Game values and item counters

  json_value get_sys_value(key name) const { return modules_.data.get(category::sys, name); }
  void set_sys_value(key name, const json_value& value) { modules_.data.set(category::sys, name, value); }
  json_value get_app_value(key name) const { return modules_.data.get(category::app, name); }
  void set_app_value(key name, const json_value& value) { modules_.data.set(category::app, name, value); }
  json_value get_app_info(key name) const { return modules_.appinfo.get_appinfo(name); }
  json_value get_app_params(key name) const { return modules_.appinfo.get_appparams(name); }

  std::optional<int> iap_get_var(key name) const { return modules_.counters.iap_get_var(name); }
  void iap_set_var(key name, std::optional<int> value) { modules_.counters.iap_set_var(name, value); }
  int iap_inc_var(key name, int step = 1) { return modules_.counters.iap_inc_var(name, step); }
  void log_use_tools(const std::string& item_name) const { modules_.levelhelper.log_use_tools(item_name); }

  // Dialogs

  void show_alert(std::string title, std::string content, std::vector<std::string> buttons,
                  platform::tie life = {}, alert_callback on_complete = {}) {
    modules_.alert.show_alert(std::move(title), std::move(content), std::move(buttons), std::move(life),
                              std::move(on_complete));
  }

  // Points

  int get_point() const { return modules_.points.get_point(); }
  void spend_point(int amount, const spend_options& options = {}) {
    modules_.points.spend_point(amount, options);
  }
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
    modules_.share.share_app(from, service, std::move(on_done));
  }
  void share_msg(const platform::scene& from, const share_options& options,
                 mod_share::callback on_done = {}) {
    modules_.share.share_msg(from, options, std::move(on_done));
  }
  void share_msg_with_imageobj(const platform::scene& from, const share_options& options,
                               const platform::display_object* object, mod_share::callback on_done = {}) {
    modules_.share.share_msg_with_imageobj(from, options, object, std::move(on_done));
  }

  // Ads

private:
  quorvane_private& modules_;
};

}  // namespace quorvane
