// The bottom of a kept frame, held cell by cell below the commands that change there, so that a region need
// draw only what lies above: each cell of a grid holds what the first commands of some earlier list drew in
// it, over black or over a cover, with a digest of those commands there to tell whether a later list draws
// the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/kept_frame/frame_damage.hpp"

namespace platform {

/// What a renderer draws of a frame drawn in regions, and where each part of a region starts.
class base_cells {
public:
  /// The cells are squares of this many pixels, lined up with the list's top-left corner.
  static constexpr int cell_size = 64;
  /// Each part of a region costs a pass through the list, and a renderer a copy of its state for each draw.
  static constexpr std::size_t most_parts = 8;

  struct part {
    enum class start { black, cover, base };

    pixel_box box;
    start starts_on = start::black;
    /// The first command drawn on what it starts on: the cover itself, when it starts on one.
    std::size_t from = 0;

    friend bool operator==(const part&, const part&) = default;
  };
  /// Cells to draw into the base before the parts that start on them: the commands from `from` up to `to`,
  /// over black when `from` is the first command, else over its cover.
  struct cells {
    pixel_box box;
    std::size_t from = 0;
    std::size_t to = 0;

    friend bool operator==(const cells&, const cells&) = default;
  };
  /// A part, and the cells that it asks for: none when their box is empty.
  struct piece {
    part drawn;
    cells new_cells;
  };
  struct frame_plan {
    /// All of them come first: a renderer finishes its work at each change of target.
    std::vector<cells> new_cells;
    std::vector<part> parts;
  };

  /// For lists of this size, with nothing held.
  explicit base_cells(pixel_size size);

  pixel_size size() const { return size_; }

  /// The parts in which to draw the regions of a frame drawn in regions, each as high in the list as it can
  /// start, and the cells to draw for them. The cells of one region stay as they are for the others. A
  /// region of too many parts is drawn whole, on its cover or on black.
  frame_plan plan(const scanned_list& frame, const frame_damage& damage);

private:
  struct cell {
    /// The end of the commands that it holds, and so the first that a part on it draws; 0 when it holds none.
    std::size_t cut = 0;
    /// The first command that it holds: 0 over black, else a command that covers it all.
    std::size_t bottom = 0;
    /// Of the commands that it holds.
    std::uint64_t digest = 0;
    /// The last frame for which it was compared with the list, and whether it was the same.
    int checked_frame = -1;
    bool is_current = false;
    /// The last frame that drew it or started a part on it.
    int frame_in_use = -1;
  };

  pixel_box box_of(int column, int row) const;
  cell& at(int column, int row) {
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
  }
  bool is_current(const scanned_list& frame, cell& each, const pixel_box& box);
  void add_region(frame_plan& plan, const scanned_list& frame, const pixel_box& region, std::size_t cut);
  std::vector<piece> pieces_of(const scanned_list& frame, const pixel_box& within, std::size_t cut,
                               const cover_finder& near);
  /// `near`: the covers that reach into the piece's cell.
  piece piece_of(const scanned_list& frame, const pixel_box& box, int column, int row, std::size_t cut,
                 const cover_finder& near);
  void hold(const scanned_list& frame, const cells& drawn);

  pixel_size size_;
  int columns_ = 0;
  std::vector<cell> cells_;
  int frame_ = 0;
};

}  // namespace platform
