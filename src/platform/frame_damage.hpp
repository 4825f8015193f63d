// Where a frame can differ from the one before it, so that a renderer which keeps the last frame need draw
// only there. Two frames are compared triangle by triangle: a pixel whose triangles are the same, in the same
// order and with the same textures, blending and clip, comes out the same.
#pragma once

#include <cstddef>
#include <cstdint>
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

/// Finds in a list the commands that leave nothing below them showing: upright rectangles of full alpha,
/// blended normally on no layer, of plain colour or of a picture whose pixels there are known to be opaque.
/// What a box shows is then its cover and the commands above it alone.
class cover_finder {
public:
  explicit cover_finder(const draw_list& list);

  /// A finder of the rectangles alone that reach into the box, for many looks within it.
  cover_finder within(const pixel_box& box) const;
  /// The last command, `lowest` or above, that covers the whole box.
  std::optional<std::size_t> covering(const pixel_box& box, std::size_t lowest = 0) const;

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
  cover_finder() = default;

  std::vector<rectangle> rectangles_;
};

/// At most this many regions come out; nearby changes are drawn as one.
inline constexpr std::size_t most_damage_regions = 32;

/// What must be drawn again to turn `before` into `after`. A `before` without commands and of another size
/// both give the whole frame.
frame_damage damage_between(const draw_list& before, const draw_list& after);

/// What a renderer that draws regions needs to know of a list, found once a frame.
struct list_scan {
  explicit list_scan(const draw_list& list);

  /// The pixels that each triangle can touch within its command's clip, one box for every three vertices...
  std::vector<pixel_box> triangles;
  /// ...and all of a command's triangles.
  std::vector<pixel_box> commands;
  /// For each command and the end of the list, whether a layer is open there.
  std::vector<bool> is_on_layer;

  /// The highest place at or below `command` where no layer is open: the list can be cut there.
  std::size_t cut_at_or_below(std::size_t command) const;
};

/// A digest of what the commands from `begin` up to `end` draw within the box: the triangles that touch it,
/// in their order, with their pictures, blending and clips. Two runs of commands with the same digest there
/// draw the same pixels there, whatever lies elsewhere and at whatever places in their lists.
std::uint64_t digest_within(const draw_list& list, const list_scan& scan, const pixel_box& box,
                            std::size_t begin, std::size_t end);

/// Joins boxes that lie close into few, tight regions that do not overlap. Empty boxes are dropped.
std::vector<pixel_box> merged_regions(const std::vector<pixel_box>& boxes,
                                      std::size_t most = most_damage_regions);

}  // namespace platform
