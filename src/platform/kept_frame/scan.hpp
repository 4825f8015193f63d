// What the kept frame looks up in a draw list again and again, found once when the list is painted: the
// pixels that each triangle and command can touch, how many layers are open at each command, and the covers.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/kept_frame/covers.hpp"

namespace platform {

/// The pixels that a box of the draw list can touch, as a renderer rounds its clip.
pixel_box whole_pixels(const rect& box);
/// The pixels whose middles may lie within the triangles, and a pixel more on every side for the rounding of
/// a rasteriser.
pixel_box pixels_around(const vertex* first, int count);

struct list_scan {
  explicit list_scan(const draw_list& list);

  /// The pixels that each triangle can touch within its command's clip, one box for every three vertices...
  std::vector<pixel_box> triangles;
  /// ...and all of a command's triangles.
  std::vector<pixel_box> commands;
  /// For each place in the list, just before each command and at its end, how many layers are open there.
  std::vector<int> layer_depth;

  /// Whether no layer is open at that place, so that the list can be cut there; past the end, at the end.
  bool is_on_no_layer(std::size_t place) const;
  /// The highest place at or below `command` where no layer is open: the list can be cut there.
  std::size_t cut_at_or_below(std::size_t command) const;
};

/// A painted list with its scan and covers, which serve both the frame that shows it and the one after.
class scanned_list {
public:
  /// Nothing painted.
  scanned_list() : scanned_list(draw_list{}) {}
  explicit scanned_list(draw_list list);

  /// Paints the list anew, in the room of the last, and scans it.
  void repaint(const std::function<void(draw_list&)>& paint);

  const draw_list& list() const { return list_; }
  const list_scan& scan() const { return scan_; }
  const cover_finder& covers() const { return covers_; }

private:
  void rescan();

  draw_list list_;
  list_scan scan_;
  cover_finder covers_;
};

}  // namespace platform
