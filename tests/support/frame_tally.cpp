#include "support/frame_tally.hpp"

#include <algorithm>

namespace support {

bool frame_tally::count(platform::frame_damage& damage) {
  if (damage.none()) {
    ++still_frames;
    return false;
  }
  ++(damage.whole ? whole_frames : partial_frames);
  if (drop_a_region && !damage.whole && (of_regions == 0 || damage.regions.size() == of_regions)) {
    // Each region keeps its own lowest change: those of the others are as they were.
    const auto largest = std::ranges::max_element(damage.regions, {}, &platform::pixel_box::area);
    damage.lowest_changes.erase(damage.lowest_changes.begin() + (largest - damage.regions.begin()));
    damage.regions.erase(largest);
    drop_a_region = false;
    dropped_in = still_frames + whole_frames + partial_frames;
  }
  return true;
}

}  // namespace support
