// Where a frame can differ from the one before it, so that a renderer which keeps the last frame need draw
// only there. Two frames are compared triangle by triangle: a pixel whose triangles are the same, in the same
// order and with the same textures, blending and clip, comes out the same.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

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

/// A part of a region, with the command that covers it.
struct covered_part {
  pixel_box box;
  std::optional<std::size_t> cover;
  friend bool operator==(const covered_part&, const covered_part&) = default;
};

/// Finds in a list the commands that leave nothing below them showing: upright rectangles of full alpha,
/// blended normally on no layer, of plain colour or of a picture whose pixels there are known to be opaque.
/// What a box shows is then its cover and the commands above it alone.
class cover_finder {
public:
  explicit cover_finder(const draw_list& list);

  /// The last command, `lowest` or above, that covers the whole box.
  std::optional<std::size_t> covering(const pixel_box& box, std::size_t lowest = 0) const;
  /// The region in few parts, each with its cover, `lowest` or above: the region whole where one covers it
  /// all, else in squares of `covered_part_size` joined where they share their cover, unless that makes more
  /// than `most_covered_parts`.
  std::vector<covered_part> parts(const pixel_box& region, std::size_t lowest = 0) const;

  struct rectangle {
    std::size_t command = 0;
    /// Of its six vertices in the list.
    int first = 0;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    point top_left_uv;
    point bottom_right_uv;
    pixel_box clip;
    const texture* source = nullptr;
  };

  /// In the order of the list.
  const std::vector<rectangle>& rectangles() const { return rectangles_; }
  static bool covers(const rectangle& cover, const pixel_box& box);

private:
  static std::optional<std::size_t> covering_among(const std::vector<rectangle>& candidates,
                                                   const pixel_box& box, std::size_t lowest);

  std::vector<rectangle> rectangles_;
};

inline constexpr int covered_part_size = 64;
inline constexpr std::size_t most_covered_parts = 8;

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
