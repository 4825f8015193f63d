// What the checks of drawn frames share: the frames counted by how they were drawn, the faults found, and a
// region left out on purpose, as a renderer with a fault in its damage would.
#pragma once

#include <string>
#include <vector>

#include "platform/kept_frame/frame_damage.hpp"

namespace support {

class frame_tally {
public:
  struct fault {
    std::string stop;
    int frame = 0;
    int pixels = 0;
    /// The first that differs.
    platform::point at;
  };

  /// Named in faults.
  std::string stop;
  /// Leaves out the largest region of the first frame that is drawn in regions. The check must then find a
  /// fault.
  bool drop_a_region = false;

  const std::vector<fault>& faults() const { return faults_; }
  /// Frames drawn whole, in regions, and not at all.
  int whole_frames = 0;
  int partial_frames = 0;
  int still_frames = 0;

protected:
  /// Counts a frame by its damage, and leaves out a region of it when that is asked for.
  void count(platform::frame_damage& damage);

  std::vector<fault> faults_;
};

}  // namespace support
