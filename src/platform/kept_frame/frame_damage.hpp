// The kept frame: a renderer keeps the last frame it drew and draws the next only where the two can differ.
// A frame goes through these files in turn:
//   scan          once a list is painted, the pixels that each triangle touches, the layers and the covers
//   diff          the triangles that the last list and this one do not share
//   regions       their boxes joined into a few regions that do not overlap
//   frame_damage  the two together: the regions, and how low in the list each one changes
//   base_cells    each region in parts, by the cells of the base and the covers
//   draw          the renderer plays each part's commands (platform/desktop/sdl_renderer.cpp)
// And digest, the one hash of all that is compared.
//
// What holds: every region is drawn whole from an opaque start, never from the pixels kept in it. A part
// starts on black, on a cover (a command that hides all below it there), or on a cell of the base whose
// digest says that it holds what this list draws below the part. So the regions alone must be right: they
// must cover every pixel that can differ. `lowest_changes` only saves work, by letting a part start high.
// And no part starts, no cell is drawn from or up to, and no cell is reused, where a layer is open in the
// list being drawn: a place that a cell was cut at in an earlier list is checked again in each new one.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/kept_frame/scan.hpp"

namespace platform {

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

/// What must be drawn again to turn `before` into `after`. A `before` of another size, as nothing painted
/// is, gives the whole frame.
frame_damage damage_between(const scanned_list& before, const scanned_list& after);

}  // namespace platform
