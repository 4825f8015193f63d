// Sizes and positions as layout files give them, and what they come to in the parent's box. The files count y
// upwards for most codes; the results are display coordinates.
#pragma once

#include <optional>

#include "platform/geometry.hpp"

namespace quorvane {

struct layout_size {
  platform::size value;
  /// 0 as it stands, 1 per cent, 2 less than the box, 3 the width in per cent, 4 the height in per cent.
  std::optional<int> code;
};

struct layout_position {
  platform::point value;
  /// The corner that it counts from: 0 and 5 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; 4 is per
  /// cent from the bottom-left.
  int code = 0;
  /// With this each axis has a unit of its own, and `code` is the one of x: 0 from the left or bottom, 1 from
  /// the right or top, 2 per cent.
  std::optional<int> y_unit;
};

/// Nothing for a code that is none. A missing code counts as 0.
std::optional<platform::size> size_in(const layout_size& size, platform::size box);
platform::point position_in(const layout_position& position, platform::size box);

}  // namespace quorvane
