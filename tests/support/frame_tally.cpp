#include "support/frame_tally.hpp"

#include <algorithm>

namespace support {

void frame_tally::count(platform::frame_damage& damage) {
  ++(damage.none() ? still_frames : damage.whole ? whole_frames : partial_frames);
  if (drop_a_region && !damage.whole && !damage.none()) {
    std::ranges::sort(damage.regions, {}, &platform::pixel_box::area);
    damage.regions.pop_back();
    drop_a_region = false;
  }
}

}  // namespace support
