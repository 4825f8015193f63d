// The queue that every native alert goes through, so that they show one at a time and in order.
#pragma once

#include <deque>

#include "platform/widgets/native_dialogs.hpp"
#include "quorvane/core/protected_calls.hpp"

namespace quorvane {

class fix_alert {
public:
  using listener = platform::native_dialogs::alert_callback;

  fix_alert(platform::native_dialogs& dialogs, const protected_calls& calls, const logger& log)
      : dialogs_(dialogs), calls_(calls), log_(log) {}

  /// It shows 100 ms from now at the earliest. When the lifetime ends, only the listener goes.
  void showAlert(platform::alert_request alert, platform::tie life = {}, listener on_answer = {});
  void showNextAlert();

private:
  struct request {
    platform::alert_request alert;
    platform::tie life;
    listener on_answer;
  };

  void show_next_later();

  platform::native_dialogs& dialogs_;
  const protected_calls& calls_;
  const logger& log_;
  std::deque<request> alert_queue_;
  bool is_showing_ = false;
  platform::lifetime life_;
};

}  // namespace quorvane
