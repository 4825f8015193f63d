// The joining of the boxes of a frame's changes into the regions that a renderer draws again.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

/// At most this many regions come out; nearby changes are drawn as one.
inline constexpr std::size_t most_damage_regions = 32;

/// Joins boxes that lie close into few, tight regions that do not overlap. Empty boxes are dropped.
std::vector<pixel_box> merged_regions(const std::vector<pixel_box>& boxes);

}  // namespace platform
