// The headless platform with the framework started on it, as most tests above the platform need it.
#pragma once

#include <functional>
#include <memory>

#include "quorvane/quorvane_public.hpp"
#include "support/json_testing.hpp"
#include "support/rig.hpp"

namespace support {

struct framework_rig_options {
  /// Without `resources` the scratch resource folder gets the hand-written defaults: the framework's
  /// settings, the app info and parameters and the texts, and a catalogue of ten levels in two stages.
  rig_options platform;
  std::optional<std::string> server;
  /// False leaves start() to the test, which can then write resources and saves first.
  bool start = true;
};

class framework_rig : public rig {
public:
  explicit framework_rig(const framework_rig_options& options = {});
  ~framework_rig();

  /// Every line of the error log, over restarts too. What the stage reports is among them.
  std::vector<std::string> error_lines;
  /// Every framework event.
  std::vector<quorvane::framework_event> events;
  /// These two count at the next start().
  quorvane::transfer_callback on_transfer;
  std::optional<std::string> server;
  /// Ends with the rig: for the test's own listeners.
  platform::lifetime life;

  quorvane::quorvane_private& framework() { return *framework_; }
  quorvane::quorvane_private* operator->() { return framework_.get(); }
  quorvane::quorvane_public facade() { return quorvane::quorvane_public(*framework_); }

  /// Builds and initialises the framework, and sends the "start" event.
  void start();
  /// Suspends the app and takes the framework down; a new runtime is then ready for start().
  void quit();
  /// Quits, lets that much time pass, and starts again on what was saved.
  void restart(std::chrono::seconds away = {});

  void advance(platform::milliseconds time) { host().advance(time); }
  /// For a real server: whatever is asked of it within a second of that time is answered before the next.
  void advance_online(std::chrono::seconds time);
  /// Suspends, lets the calendar move on, and resumes.
  void leave_for(std::chrono::seconds away);

  /// Gives the alert queue its time. "title: message" of the alert that then shows, or "" when none does.
  std::string next_alert();
  /// Presses a button of the alert, from 1; or the back key.
  void answer_alert(std::optional<int> button = 1) { runtime().dialogs.answer({button}); }
  /// How many lines of the error log hold the text.
  std::size_t errors_with(std::string_view text) const;

  /// Sets shipped app parameters or app info in the scratch resources, for the next start().
  void ship_params(const quorvane::json_value::fields& values) { ship("appparams", values); }
  void ship_info(const quorvane::json_value::fields& values) { ship("appcfg", values); }

  void write_file(const std::string& name, platform::folder dir, std::string_view content);
  std::string read_file(const std::string& name, platform::folder dir);

  /// The events of one kind, in order.
  template <class Event>
  std::vector<Event> events_of() const {
    std::vector<Event> found;
    for (const auto& each : events) {
      if (const auto* wanted = std::get_if<Event>(&each)) found.push_back(*wanted);
    }
    return found;
  }

private:
  void write_default_resources();
  void ship(const std::string& category, const quorvane::json_value::fields& values);

  std::unique_ptr<quorvane::quorvane_private> framework_;
};

}  // namespace support
