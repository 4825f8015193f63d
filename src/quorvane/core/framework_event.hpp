// The framework event, `quorvaneEvent`: one record for each feature that raises it. Receivers pick theirs
// with `std::get_if<lives_event>(&event)`.
#pragma once

#include <string>
#include <variant>

#include "platform/geometry.hpp"

namespace quorvane {

/// Phase "qad".
struct ad_event {
  enum class kind {
    task_done,
    banner_show,
    banner_hide,
    screen_show,
    screen_hide,
    moreapps_show,
    moreapps_hide,
    xbar
  };

  kind type = kind::task_done;
  /// Of task_done: the item counter that was credited.
  std::string reward_var;
  int reward_count = 0;
  /// Of the banner.
  bool is_visible = false;
  float height = 0;
  /// Of the promoted-app bar.
  platform::rect box;
};

/// Phase "alert_show": a server action's message box is about to open.
struct alert_show_event {
  /// The action's name.
  std::string type;
};

/// Phase "lives": the count has changed.
struct lives_event {
  bool is_full = false;
};

/// Phase "backdoor": something was typed into the debug console.
struct backdoor_event {
  /// The command, in lower case.
  std::string type;
  /// The console does not know it, so it is the game's turn.
  bool is_error = false;
};

/// Phase "facebook".
struct facebook_event {
  enum class kind { login, login_with_update_info, logout, open, resume };

  kind type = kind::login;
  bool success = false;
};

/// Phase "qpoint": points were to be spent.
struct point_event {
  bool is_succeed = false;
};

/// Phase "qshare".
struct share_event {
  std::string service_name;
  /// "sent", "cancelled", "Error", or the share sheet's own word.
  std::string action;
};

using framework_event = std::variant<ad_event, alert_show_event, lives_event, backdoor_event, facebook_event,
                                     point_event, share_event>;

/// A scene or popup that wants the framework event derives from this as well.
class event_receiver {
public:
  virtual ~event_receiver() = default;
  virtual void quorvaneEvent(const framework_event& event) = 0;
};

}  // namespace quorvane
