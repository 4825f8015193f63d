// Draws every frame of a headless game as the window does, only where it differs from the frame before, and
// holds the kept frame against the whole frame drawn anew. Any pixel that differs is a fault.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"
#include "platform/desktop/sdl_graphics.hpp"

namespace support {

class kept_frame_check {
public:
  /// The host must draw through the real renderer, as it does without a stand-in. The frames are drawn at
  /// `scale` pixels a unit.
  explicit kept_frame_check(platform::headless& host, float scale = 1);

  struct fault {
    std::string stop;
    int frame = 0;
    int pixels = 0;
    /// The first that differs.
    platform::point at;
  };

  /// Named in faults.
  std::string stop;
  /// Leaves out the largest region of the first frame that is drawn in regions, as a renderer with a fault
  /// in its damage would. The check must then find a fault.
  bool drop_a_region = false;

  const std::vector<fault>& faults() const { return faults_; }
  /// Frames drawn whole, in regions, and not at all.
  int whole_frames = 0;
  int partial_frames = 0;
  int still_frames = 0;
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
  std::vector<fault> faults_;
  platform::lifetime life_;
};

}  // namespace support
