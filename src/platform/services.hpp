// The services outside the app. Each base class is what a device without that service does, as the desktop
// is: it says so and pretends nothing. Answers may come inside the call or in a later frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lifetime.hpp"

namespace platform {

using text_fields = std::map<std::string, std::string>;

/// Opens addresses outside the app.
class link_opener {
public:
  virtual ~link_opener() = default;
  virtual bool open_url(const std::string& /*url*/) { return false; }
};

struct social_event {
  enum class kind { session, request, dialog };

  kind type = kind::session;
  /// The call that is answered: "" for session events, absent when the network knows no tickets.
  std::optional<std::string> ticket_id;
  /// Of a session: "login", "logout", or why the login failed.
  std::string phase;
  bool isError = false;
  bool didComplete = false;
  /// JSON text.
  std::string response;
};

class social_network {
public:
  using listener = std::function<void(const social_event&)>;

  virtual ~social_network() = default;
  /// The listener hears this login, and from then on the logout and the answers to requests.
  virtual void login(const std::string& app_id, const std::vector<std::string>& permissions, tie life,
                     listener on_event);
  virtual void logout() {}
  virtual void request(const std::string& path, const std::string& method, const text_fields& params,
                       const std::string& ticket);
  virtual void show_dialog(const std::string& action, const text_fields& params, const std::string& ticket,
                           tie life, listener on_event);
  /// Where users' pictures are served from, without a slash at the end; empty when there is no network.
  virtual std::string graph_host() const { return {}; }

private:
  tie listener_life_;
  listener listener_;
};

class game_network {
public:
  virtual ~game_network() = default;
  virtual void login(tie life, std::function<void(bool logged_in)> on_done);
  virtual void unlock_achievement(const std::string& identifier, int percent, bool show_banner, tie life,
                                  std::function<void(bool unlocked)> on_done);
  virtual void set_high_score(const std::string& /*leaderboard*/, std::int64_t /*score*/) {}
  virtual void show_leaderboards() {}
};

class analytics_events {
public:
  virtual ~analytics_events() = default;
  virtual void init(const std::string& /*api_key*/) {}
  virtual void log_event(const std::string& /*name*/, const text_fields& /*params*/) {}
};

struct share_content {
  /// Empty to let the player pick.
  std::string service;
  std::string message;
  std::filesystem::path picture;
  std::string url;
};

class share_sheet {
public:
  virtual ~share_sheet() = default;
  virtual bool can_share(const std::string& /*service*/) const { return false; }
  virtual bool can_mail() const { return false; }
  /// False when the sheet did not open. Otherwise `on_done` gets the player's action, such as "sent".
  virtual bool share(const share_content& content, tie life, std::function<void(const std::string&)> on_done);
  virtual bool compose_mail(const std::string& /*subject*/, const std::string& /*body*/) { return false; }
};

struct notification {
  std::string alert;
  std::string sound;
  std::optional<int> badge;
};

class local_notifications {
public:
  using id = std::int64_t;

  virtual ~local_notifications() = default;
  virtual void request_permission() {}
  virtual int badge_number() const { return 0; }
  virtual void set_badge_number(int /*count*/) {}
  /// Nothing when it could not be scheduled.
  virtual std::optional<id> schedule_in(std::int64_t /*seconds*/, const notification&) { return {}; }
  virtual std::optional<id> schedule_at(std::int64_t /*epoch_seconds*/, const notification&) { return {}; }
  virtual void cancel(id /*scheduled*/) {}
  virtual void cancel_all() {}
};

struct ad_network_config {
  std::string admobbn;
  std::string admobit;
  std::string chartboost;
  std::string vungle;
  std::string adcolony;
  std::string rvsort;
};

struct ad_network_event {
  /// "banner_show", "rewardedvideo_hide" and so on.
  std::string type;
  bool isError = false;
  std::string param1;
};

/// The native plugin's side of the ad and attribution networks.
class ad_networks {
public:
  using listener = std::function<void(const ad_network_event&)>;

  virtual ~ad_networks() = default;
  virtual void ad_init(const ad_network_config& config, tie life, listener on_event);
  /// `yalign` is 0 for the top of the screen and 1 for the bottom.
  virtual void ad_banner_show(int /*yalign*/, int /*yoffset*/) { report_failure("banner_show"); }
  virtual void ad_banner_hide() {}
  virtual float ad_banner_height() const { return 0; }
  virtual void ad_interstitial_show() { report_failure("interstitial_show"); }
  virtual void ad_interstitial_hide() {}
  virtual void ad_moreapps_show() { report_failure("moreapps_show"); }
  virtual bool ad_rewardedvideo_loaded() const { return false; }
  virtual void ad_rewardedvideo_show() { report_failure("rewardedvideo_show"); }
  virtual void ad_rewardedvideo_sort(const std::string& /*order*/) {}
  virtual void te_adjust_track_event(const text_fields& /*event*/) {}
  virtual void fb_event_level_completeFT(int /*level*/) {}
  /// True when an ad used the back key.
  virtual bool go_back() { return false; }
  /// The advertising identifier, where the device has one.
  virtual std::optional<std::string> getifa() const { return {}; }
  /// The plugin's own scrambling of the "zzz" files, where it has one. It must match the framework's byte for
  /// byte, since the same shipped files are read either way.
  virtual std::optional<std::string> string_encode(std::string_view /*text*/) const { return {}; }
  virtual std::optional<std::string> string_decode(std::string_view /*text*/) const { return {}; }

protected:
  void report(const ad_network_event& event) const;

private:
  void report_failure(std::string type) const { report({.type = std::move(type), .isError = true}); }

  tie listener_life_;
  listener listener_;
};

struct outside_services {
  link_opener& links;
  social_network& social;
  game_network& games;
  analytics_events& analytics;
  share_sheet& sharing;
  local_notifications& notifications;
  ad_networks& ads;
};

/// A device that has none of them.
struct absent_services {
  link_opener links;
  social_network social;
  game_network games;
  analytics_events analytics;
  share_sheet sharing;
  local_notifications notifications;
  ad_networks ads;

  outside_services all() { return {links, social, games, analytics, sharing, notifications, ads}; }
};

}  // namespace platform
