// The frame-rate and memory overlay that the debug console opens.
#pragma once

#include "platform/display/stage.hpp"
#include "quorvane/core/syscfg.hpp"

namespace quorvane {

class fps {
public:
  fps(platform::stage& stage, const syscfg& flags) : stage_(stage), flags_(flags) {}

  /// Makes the overlay the first time, in the platform's display conventions. It stays for the rest of the
  /// run.
  platform::group& show();

private:
  platform::stage& stage_;
  const syscfg& flags_;
  platform::handle<platform::group> overlay_;
};

}  // namespace quorvane
