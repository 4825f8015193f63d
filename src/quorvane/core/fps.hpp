// The frame-rate and memory overlay that the debug console opens.
#pragma once

#include "platform/display/stage.hpp"

namespace quorvane {

class fps {
public:
  explicit fps(platform::stage& stage) : stage_(stage) {}

  /// Makes the overlay the first time. It stays for the rest of the run.
  platform::group& show();

private:
  platform::stage& stage_;
  platform::handle<platform::group> overlay_;
};

}  // namespace quorvane
