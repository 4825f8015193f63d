// Draws every frame of a headless game as the window does, only where it differs from the frame before, and
// holds the kept frame against the whole frame drawn anew. Any pixel that differs is a fault.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"
#include "platform/desktop/sdl_graphics.hpp"
#include "support/frame_tally.hpp"

namespace support {

class kept_frame_check : public frame_tally {
public:
  /// The host must draw through the real renderer, as it does without a stand-in. The frames are drawn at
  /// `scale` pixels a unit.
  explicit kept_frame_check(platform::headless& host, float scale = 1);

  /// The share of the screen that the frames drawn in regions drew, added up.
  double partial_share = 0;

private:
  void check_frame();

  platform::headless& host_;
  platform::sdl_graphics& graphics_;
  float scale_;
  platform::scanned_list shown_;
  platform::scanned_list next_;
  int frame_ = 0;
  platform::lifetime life_;
};

}  // namespace support
