// The focus frame: a dimmed area with a rectangular hole, which can keep touches from everything but the
// hole.
#pragma once

#include <optional>

#include "platform/display/group.hpp"

namespace quorvane {

struct focusedframe_options {
  platform::rect rect;
  /// The hole, from the top-left corner of `rect`.
  platform::rect focusedRect;
  platform::color color = platform::color::black();
  /// Without one the bands are half opaque, and the corners a little less.
  std::optional<float> alpha;
  /// Adds a piece of that radius at each corner of the hole.
  bool rounded = false;
  int radius = 0;
  bool blockTouch = false;
};

/// Its children are the top, left, right and bottom bands, and then the corners.
class ui_focusedframe final : public platform::group {
public:
  ui_focusedframe(platform::stage& stage, const focusedframe_options& options);

private:
  void add_corner(platform::point at, float turn, int radius, platform::color ink);
};

}  // namespace quorvane
