// Where a frame can differ from the one before it, so that a renderer which keeps the last frame need draw
// only there. Two frames are compared triangle by triangle: a pixel whose triangles are the same, in the same
// order and with the same textures, blending and clip, comes out the same.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

/// Whole pixels, the right and bottom edges excluded.
struct pixel_box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  long long area() const { return empty() ? 0 : static_cast<long long>(width()) * height(); }
  friend bool operator==(const pixel_box&, const pixel_box&) = default;
};

pixel_box intersection(const pixel_box& a, const pixel_box& b);
/// The smallest box around both. An empty box adds nothing.
pixel_box united(const pixel_box& a, const pixel_box& b);
/// The pixels that a box of the draw list can touch, as a renderer rounds its clip.
pixel_box whole_pixels(const rect& box);
/// The pixels whose middles may lie within the triangles, and a pixel more on every side for the rounding of
/// a rasteriser.
pixel_box pixels_around(const vertex* first, int count);

struct frame_damage {
  /// Everything is to be drawn: there is no last frame, it has another size, or too much has changed.
  bool whole = false;
  /// Otherwise these, which do not overlap. None: the frames are the same.
  std::vector<pixel_box> regions;
  /// For each region, the first command of the later frame at or below which something changed there: what
  /// lies below it in the region is as it was.
  std::vector<std::size_t> lowest_changes;

  bool none() const { return !whole && regions.empty(); }
};

/// At most this many regions come out; nearby changes are drawn as one.
inline constexpr std::size_t most_damage_regions = 32;

/// What must be drawn again to turn `before` into `after`. A `before` without commands and of another size
/// both give the whole frame.
frame_damage damage_between(const draw_list& before, const draw_list& after);

/// The first `count` commands of the list, with their vertices.
draw_list first_commands(const draw_list& list, std::size_t count);

/// Joins boxes that lie close into few, tight regions that do not overlap. Empty boxes are dropped.
std::vector<pixel_box> merged_regions(const std::vector<pixel_box>& boxes,
                                      std::size_t most = most_damage_regions);

}  // namespace platform
