#include "platform/kept_frame/base_cells.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "platform/kept_frame/digest.hpp"

namespace platform {
namespace {

using piece = base_cells::piece;

/// Pieces that may be drawn as one.
bool is_like(const piece& a, const piece& b) {
  return a.drawn.starts_on == b.drawn.starts_on && a.drawn.from == b.drawn.from &&
         a.new_cells.box.empty() == b.new_cells.box.empty() && a.new_cells.from == b.new_cells.from;
}

void grow(piece& into, const piece& by) {
  into.drawn.box = united(into.drawn.box, by.drawn.box);
  into.new_cells.box = united(into.new_cells.box, by.new_cells.box);
}

/// Grows each piece of the row above by the one below it, when the two rows are alike piece by piece.
bool joined_rows(std::span<piece> above, std::span<const piece> below) {
  const bool is_alike = std::ranges::equal(above, below, [](const piece& a, const piece& b) {
    return is_like(a, b) && a.drawn.box.left == b.drawn.box.left && a.drawn.box.right == b.drawn.box.right;
  });
  if (!is_alike) return false;
  for (std::size_t i = 0; i < above.size(); ++i) grow(above[i], below[i]);
  return true;
}

}  // namespace

base_cells::base_cells(pixel_size size)
    : size_(size),
      columns_((std::max(size.width, 0) + cell_size - 1) / cell_size),
      cells_(static_cast<std::size_t>(columns_) * ((std::max(size.height, 0) + cell_size - 1) / cell_size)) {}

base_cells::frame_plan base_cells::plan(const scanned_list& frame, const frame_damage& damage) {
  ++frame_;
  frame_plan plan;
  for (std::size_t r = 0; r < damage.regions.size(); ++r) {
    add_region(plan, frame, damage.regions[r], frame.scan().cut_at_or_below(damage.lowest_changes[r]));
  }
  return plan;
}

pixel_box base_cells::box_of(int column, int row) const {
  return intersection(
      pixel_box{column * cell_size, row * cell_size, (column + 1) * cell_size, (row + 1) * cell_size},
      pixel_box{0, 0, size_.width, size_.height});
}

bool base_cells::is_current(const scanned_list& frame, cell& each, const pixel_box& box) {
  // The places that the cell was cut at in an earlier list can fall within a layer of this one, where
  // commands came below it elsewhere, and the digest would not see it: a layer that touches no pixel of the
  // cell adds nothing to it.
  if (each.cut == 0 || !frame.scan().is_on_no_layer(each.bottom) || !frame.scan().is_on_no_layer(each.cut)) {
    return false;
  }
  if (std::exchange(each.checked_frame, frame_) != frame_) {
    each.is_current = digest_within(frame.list(), frame.scan(), box, each.bottom, each.cut) == each.digest;
  }
  return each.is_current;
}

void base_cells::add_region(frame_plan& plan, const scanned_list& frame, const pixel_box& region,
                            std::size_t cut) {
  const pixel_box within = intersection(region, pixel_box{0, 0, size_.width, size_.height});
  if (within.empty()) return;
  // Of the covers, only those that reach into the region's cells can cover its pieces or cells.
  const pixel_box cells_under{within.left / cell_size * cell_size, within.top / cell_size * cell_size,
                              (within.right + cell_size - 1) / cell_size * cell_size,
                              (within.bottom + cell_size - 1) / cell_size * cell_size};
  const cover_finder near = frame.covers().within(cells_under);
  const std::vector<piece> pieces = pieces_of(frame, within, cut, near);
  if (pieces.size() > most_parts) {
    const std::optional<std::size_t> cover = near.covering(region);
    plan.parts.push_back({region, cover ? part::start::cover : part::start::black, cover.value_or(0)});
    return;
  }
  for (const piece& each : pieces) {
    if (!each.new_cells.box.empty()) {
      hold(frame, each.new_cells);
      plan.new_cells.push_back(each.new_cells);
    }
    plan.parts.push_back(each.drawn);
  }
}

/// Runs of like pieces along each row of cells, then runs of rows that match.
std::vector<base_cells::piece> base_cells::pieces_of(const scanned_list& frame, const pixel_box& within,
                                                     std::size_t cut, const cover_finder& near) {
  std::vector<piece> pieces;
  std::size_t last_row = 0;
  for (int row = within.top / cell_size; row * cell_size < within.bottom; ++row) {
    const std::size_t row_start = pieces.size();
    for (int column = within.left / cell_size; column * cell_size < within.right; ++column) {
      const piece next = piece_of(frame, intersection(within, box_of(column, row)), column, row, cut, near);
      if (pieces.size() > row_start && is_like(pieces.back(), next)) {
        grow(pieces.back(), next);
      } else {
        pieces.push_back(next);
      }
    }
    if (row_start > 0 && joined_rows(std::span(pieces).subspan(last_row, row_start - last_row),
                                     std::span(pieces).subspan(row_start))) {
      pieces.resize(row_start);
    } else {
      last_row = row_start;
    }
  }
  return pieces;
}

base_cells::piece base_cells::piece_of(const scanned_list& frame, const pixel_box& box, int column, int row,
                                       std::size_t cut, const cover_finder& near) {
  const std::optional<std::size_t> cover = near.covering(box);
  const std::size_t lowest_shown = cover.value_or(0);
  const pixel_box cell_box = box_of(column, row);
  cell& each = at(column, row);
  if (each.cut <= cut && each.cut >= lowest_shown && is_current(frame, each, cell_box)) {
    each.frame_in_use = frame_;
    return {.drawn = {box, part::start::base, each.cut}};
  }
  // A cell that another region of the frame has asked for or starts on stays as it is.
  if (cut <= lowest_shown || each.frame_in_use == frame_) {
    return {.drawn = {box, cover ? part::start::cover : part::start::black, lowest_shown}};
  }
  return {.drawn = {box, part::start::base, cut},
          .new_cells = {cell_box, near.covering(cell_box).value_or(0), cut}};
}

void base_cells::hold(const scanned_list& frame, const cells& drawn) {
  for (int row = drawn.box.top / cell_size; row * cell_size < drawn.box.bottom; ++row) {
    for (int column = drawn.box.left / cell_size; column * cell_size < drawn.box.right; ++column) {
      at(column, row) = {
          .cut = drawn.to,
          .bottom = drawn.from,
          .digest = digest_within(frame.list(), frame.scan(), box_of(column, row), drawn.from, drawn.to),
          .checked_frame = frame_,
          .is_current = true,
          .frame_in_use = frame_};
    }
  }
}

}  // namespace platform
