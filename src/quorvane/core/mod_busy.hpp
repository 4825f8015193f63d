// The busy veil: it dims the screen, swallows every touch and shows the activity indicator.
#pragma once

#include "platform/widgets/native_dialogs.hpp"

namespace quorvane {

class mod_busy {
public:
  mod_busy(platform::stage& stage, platform::native_dialogs& dialogs) : stage_(stage), dialogs_(dialogs) {}

  /// The veil covers what is on the screen now, and outlasts scene changes. False when it was so already.
  bool set_busy(bool on);
  bool is_busy() const { return static_cast<bool>(veil_); }

private:
  platform::stage& stage_;
  platform::native_dialogs& dialogs_;
  platform::handle<platform::display_object> veil_;
};

}  // namespace quorvane
