/*
 * Splits a region of the frame into parts that each start as high in the command list as they can:
 * on a held cell, on a covering command or on black. start_frame() sets the list, and parts_of()
 * then asks part_of() about each cell the region touches, joins like neighbours into rectangles
 * and records the cells that the renderer has to draw. A cell can be reused while the digest of
 * its commands still matches the list. Cells are stamped with the frame's number, so regions of
 * one frame share the checks and do not overwrite cells in use.
 */
#include "platform/base_cells.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace platform {

// Sizes round up to whole cells: a width of 130 gives 3 columns. A zero or negative size gives no
// cells.
base_cells::base_cells(pixel_size size)
    : size_(size),
      columns_((std::max(size.width, 0) + cell_size - 1) / cell_size),
      cells_(static_cast<std::size_t>(columns_) * ((std::max(size.height, 0) + cell_size - 1) / cell_size)) {}

void base_cells::start_frame(const draw_list& list, const list_scan& scan, const cover_finder& covers) {
  // A new number makes the stamps in all cells out of date without a visit to each.
  ++frame_;
  list_ = &list;
  scan_ = &scan;
  covers_ = &covers;
  pictures_.reset();
}

// Cells at the right and bottom edges are cut to the size: with a width of 130, column 2 runs from
// 128 to 130.
pixel_box base_cells::box_of(int column, int row) const {
  return intersection(
      pixel_box{column * cell_size, row * cell_size, (column + 1) * cell_size, (row + 1) * cell_size},
      pixel_box{0, 0, size_.width, size_.height});
}

bool base_cells::is_current(cell& each, const pixel_box& box) {
  if (each.cut == 0) return false;
  // The digest is worked out at most once a frame for each cell; later calls in the frame return
  // the stored answer.
  if (std::exchange(each.checked_frame, frame_) != frame_) {
    each.is_current = digest_within(*list_, *scan_, box, each.from, each.cut) == each.digest;
  }
  return each.is_current;
}

base_cells::part base_cells::part_of(const pixel_box& piece, int column, int row, std::size_t cut,
                                     const cover_finder& near) {
  const std::optional<std::size_t> cover = near.covering(piece);
  const std::size_t covered_from = cover.value_or(0);
  const pixel_box box = box_of(column, row);
  cell& each = at(column, row);
  // A held cell must not reach past cut, where commands have changed, nor end below the piece's
  // cover, which would be the higher start. With cut 40 and a cover at 10, a current cell with 25
  // commands lets drawing start at 25, while one with 5 is passed over.
  if (each.cut <= cut && each.cut >= covered_from && is_current(each, box)) {
    each.frame_in_use = frame_;
    return {.box = piece, .starts_on = part::start::base, .from = each.cut};
  }
  // A cell that another region of the frame has asked for or starts on stays as it is.
  if (cut <= covered_from || each.frame_in_use == frame_) {
    return {.box = piece, .starts_on = cover ? part::start::cover : part::start::black, .from = covered_from};
  }
  // The whole cell is drawn, not just the piece, so it needs its own cover: one that hides the
  // piece may leave part of the cell open.
  return {.box = piece,
          .starts_on = part::start::base,
          .from = cut,
          .new_cells = box,
          .cells_from = near.covering(box).value_or(0)};
}

std::vector<base_cells::part> base_cells::parts_of(const pixel_box& region, std::size_t cut) {
  const auto is_like = [](const part& a, const part& b) {
    return a.starts_on == b.starts_on && a.from == b.from && a.new_cells.empty() == b.new_cells.empty() &&
           a.cells_from == b.cells_from;
  };
  // Runs along each row of cells, then runs of rows that match.
  std::vector<part> parts;
  // Where the runs of the last unmatched row begin in parts; later rows that match are folded into
  // those.
  std::size_t last_row = 0;
  const pixel_box within = intersection(region, pixel_box{0, 0, size_.width, size_.height});
  if (within.empty()) return {};
  // Of the covers, only those that reach into the region's cells can cover its pieces or cells.
  const pixel_box cells{within.left / cell_size * cell_size, within.top / cell_size * cell_size,
                        (within.right + cell_size - 1) / cell_size * cell_size,
                        (within.bottom + cell_size - 1) / cell_size * cell_size};
  const cover_finder near = covers_->within(cells);
  for (int row = within.top / cell_size; row * cell_size < within.bottom; ++row) {
    const std::size_t row_start = parts.size();
    for (int column = within.left / cell_size; column * cell_size < within.right; ++column) {
      const part piece = part_of(intersection(within, box_of(column, row)), column, row, cut, near);
      if (parts.size() > row_start && is_like(parts.back(), piece)) {
        parts.back().box = united(parts.back().box, piece.box);
        parts.back().new_cells = united(parts.back().new_cells, piece.new_cells);
      } else {
        parts.push_back(piece);
      }
    }
    const auto row_begin = parts.begin() + static_cast<std::ptrdiff_t>(row_start);
    // Rows join only when they have as many runs, of the same kinds and with the same left and
    // right edges. Only then is each union still a rectangle with one way to start.
    const bool is_like_last =
        row_start > 0 && parts.size() - row_start == row_start - last_row &&
        std::equal(row_begin, parts.end(), parts.begin() + static_cast<std::ptrdiff_t>(last_row),
                   [&](const part& a, const part& b) {
                     return is_like(a, b) && a.box.left == b.box.left && a.box.right == b.box.right;
                   });
    if (is_like_last) {
      for (std::size_t i = last_row; i < row_start; ++i) {
        parts[i].box = united(parts[i].box, parts[row_start + i - last_row].box);
        parts[i].new_cells = united(parts[i].new_cells, parts[row_start + i - last_row].new_cells);
      }
      parts.erase(row_begin, parts.end());
    } else {
      last_row = row_start;
    }
  }
  // Returns before any cell is recorded, so this fallback asks the renderer for no new cells.
  if (parts.size() > most_parts) {
    const std::optional<std::size_t> cover = near.covering(region);
    return {{.box = region,
             .starts_on = cover ? part::start::cover : part::start::black,
             .from = cover.value_or(0)}};
  }

  for (const part& each : parts) {
    if (each.new_cells.empty()) continue;
    // Gathered when the frame first needs a new cell, then shared by all the cells it draws.
    if (!pictures_) {
      auto pictures = std::make_shared<std::vector<texture_ptr>>();
      for (const draw_command& command : list_->commands) {
        if (command.source) pictures->push_back(command.source);
      }
      pictures_ = std::move(pictures);
    }
    for (int row = each.new_cells.top / cell_size; row * cell_size < each.new_cells.bottom; ++row) {
      for (int column = each.new_cells.left / cell_size; column * cell_size < each.new_cells.right;
           ++column) {
        // Recorded before the renderer has drawn it, so the renderer must draw new_cells before
        // the part that starts on them. The stamps let later regions of this frame start on the
        // cell but not replace it.
        at(column, row) = {
            .cut = each.from,
            .from = each.cells_from,
            .digest = digest_within(*list_, *scan_, box_of(column, row), each.cells_from, each.from),
            .pictures = pictures_,
            .checked_frame = frame_,
            .is_current = true,
            .frame_in_use = frame_};
      }
    }
  }
  return parts;
}

}  // namespace platform
