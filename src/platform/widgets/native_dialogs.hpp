// The system's alerts and activity indicator, drawn above everything else.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.hpp"

namespace platform {

struct alert_request {
  std::string title;
  std::string message;
  /// Up to three. Their ids are "alert_button_1" and so on.
  std::vector<std::string> buttons;
};

struct alert_answer {
  /// The button pressed, from 1; nothing when the back key cancelled the alert.
  std::optional<int> index;
};

class native_dialogs {
public:
  using alert_callback = std::function<void(alert_answer)>;

  explicit native_dialogs(stage& screen) : stage_(screen) {}

  /// A second alert lies over the first. The alert stays when the lifetime ends; only the callback goes.
  void show_alert(alert_request request, tie life = {}, alert_callback on_answer = {});
  /// The topmost alert, or null.
  const alert_request* current_alert() const;
  /// Answers the topmost alert as the player would. False when there is none.
  bool answer(alert_answer with);

  void set_activity_indicator(bool on);
  bool is_activity_indicator_on() const { return static_cast<bool>(indicator_); }

private:
  struct open_alert {
    alert_request request;
    handle<group> view;
    tie life;
    alert_callback on_answer;
  };

  group& build_alert(const alert_request& request);

  stage& stage_;
  std::vector<open_alert> alerts_;
  handle<group> indicator_;
};

}  // namespace platform
