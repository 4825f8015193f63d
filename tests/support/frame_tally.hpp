// What the checks of drawn frames share: the frames counted by how they were drawn, the faults found, and a
// region left out on purpose, as a renderer with a fault in its damage would.
#pragma once

#include <cstddef>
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
  /// Leaves out the largest region of the first frame that is drawn in regions, with its lowest change, and
  /// draws the frame all the same, as a renderer whose damage misses a region would. The check must then find
  /// a fault.
  bool drop_a_region = false;
  /// Where not 0, the region is left out of the first such frame that has this many.
  std::size_t of_regions = 0;
  /// The frame, counted from 1, whose region was left out.
  int dropped_in = 0;

  const std::vector<fault>& faults() const { return faults_; }
  /// Frames drawn whole, in regions, and not at all.
  int whole_frames = 0;
  int partial_frames = 0;
  int still_frames = 0;

protected:
  /// Counts a frame by its damage, and leaves out a region of it when that is asked for. Whether the frame is
  /// to be drawn: false where it equals the last, which is not drawn.
  bool count(platform::frame_damage& damage);

  std::vector<fault> faults_;
};

}  // namespace support
