// The bottom of a kept frame, held cell by cell below the commands that change there, so that a region need
// draw only what lies above: each cell of a grid holds what the first commands of some earlier list drew in
// it over black, with a digest of those commands there to tell whether a later list draws the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frame_damage.hpp"

namespace platform {

/// Where each part of a region starts, and which cells a renderer must draw first.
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
    /// The first command drawn on what it starts on.
    std::size_t from = 0;
    /// The cells to draw first, up to `from`: from `cells_from`, over black when that is the first command,
    /// else over its cover. Empty when they hold what is needed.
    pixel_box new_cells;
    std::size_t cells_from = 0;

    friend bool operator==(const part&, const part&) = default;
  };

  /// For lists of this size, with nothing held.
  explicit base_cells(pixel_size size);

  pixel_size size() const { return size_; }

  /// Begins a frame of the list. The three are looked at until the frame's last region, and must live so
  /// long.
  void start_frame(const draw_list& list, const list_scan& scan, const cover_finder& covers);
  /// The parts in which to draw a region of this frame whose commands below `cut` are as they were: each as
  /// high in the list as it can start. The cells that they ask for count as drawn from now on, and no other
  /// region of the frame changes those that it starts on. Too many parts: the region whole, on its cover or
  /// on black.
  std::vector<part> parts_of(const pixel_box& region, std::size_t cut);

private:
  struct cell {
    /// The number of commands below what it holds; none when it holds nothing.
    std::size_t cut = 0;
    /// The first that it holds: 0 over black, else a command that covers it all, which hides those below.
    std::size_t from = 0;
    /// Of those that it holds.
    std::uint64_t digest = 0;
    /// The pictures that it shows, kept alive so that no other takes their place in a digest.
    std::shared_ptr<const std::vector<texture_ptr>> pictures;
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
  bool is_current(cell& each, const pixel_box& box);
  /// `near`: the covers that reach into the piece's cell.
  part part_of(const pixel_box& piece, int column, int row, std::size_t cut, const cover_finder& near);

  pixel_size size_;
  int columns_ = 0;
  std::vector<cell> cells_;
  int frame_ = 0;
  const draw_list* list_ = nullptr;
  const list_scan* scan_ = nullptr;
  const cover_finder* covers_ = nullptr;
  /// Those of this frame's list, for the cells that it draws.
  std::shared_ptr<const std::vector<texture_ptr>> pictures_;
};

}  // namespace platform
