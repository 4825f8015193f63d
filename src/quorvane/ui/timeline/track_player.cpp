/*
 * Finds the two keys around a moment, blends their channels and hands the result to the target's
 * fields or the track's function.
 */
#include "quorvane/ui/timeline/track_player.hpp"

#include <algorithm>
#include <cmath>

namespace quorvane {

void track_player::render(float time, const tui_node& target) {
  auto& keys = track_.keys_;
  const auto later = std::ranges::find_if(keys, [time](const track::key& each) { return each.time > time; });
  if (later == keys.end()) {
    // Set before the value is applied, as a call may play the timeline again and clear the mark,
    // and one that throws must not be repeated.
    has_ended_ = true;
    apply(keys.back().value, target);
    return;
  }

  // A due track has a key at or before the moment, so there is one before `later`, and the divisor
  // below is above 0.
  track::key& earlier = *std::prev(later);
  capture_start(earlier, target);
  track::channels value = earlier.value;
  if (const auto curve = later->curve) {
    const float progress = platform::ease(*curve, (time - earlier.time) / (later->time - earlier.time));
    // From 10 to 30, a progress of 0.25 gives 15.
    for (std::size_t i = 0; i < value.size(); ++i) value[i] += (later->value[i] - value[i]) * progress;
  }
  apply(value, target);
}

void track_player::capture_start(track::key& start, const tui_node& target) const {
  for (std::size_t i = 0; i < track_.fields_.size(); ++i) {
    const track::field field = track_.fields_[i];
    // Written into the key itself, so later frames and passes start from the same value.
    if (field && std::isnan(start.value[i])) start.value[i] = (*target).*field;
  }
}

// A segment that ends in `current` has no values, and leaves the property as it is.
void track_player::apply(const track::channels& value, const tui_node& target) const {
  if (track_.apply_) {
    if (!std::isnan(value[0])) track_.apply_(target, value);
    return;
  }
  for (std::size_t i = 0; i < track_.fields_.size(); ++i) {
    const track::field field = track_.fields_[i];
    if (field && !std::isnan(value[i])) (*target).*field = value[i];
  }
}

}  // namespace quorvane
