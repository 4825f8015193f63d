// A black sheet over the whole screen that keeps every touch and tap from what lies below it.
#pragma once

#include "platform/display/stage.hpp"

namespace quorvane {

/// It takes the touches at any opacity, 0 included. The parent's origin is the screen's.
platform::display_object& add_veil(platform::group& parent, float opacity);

}  // namespace quorvane
