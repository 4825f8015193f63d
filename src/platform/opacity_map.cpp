/*
 * Marks each cell that has a pixel below full alpha as open, and keeps running counts of the open
 * cells. is_opaque() then reads four counts, however large the box. A no may be due to a pixel
 * beside the box, in a cell that the box only touches.
 */
#include "platform/opacity_map.hpp"

#include <algorithm>

namespace platform {

opacity_map::opacity_map(const bitmap& pixels)
    : size_(pixels.size), columns_((pixels.size.width + cell - 1) / cell) {
  const int rows = (size_.height + cell - 1) / cell;
  std::vector<std::uint8_t> is_open(static_cast<std::size_t>(columns_) * rows, 0);
  for (int y = 0; y < size_.height; ++y) {
    const std::uint8_t* row = &pixels.bytes[static_cast<std::size_t>(y) * size_.width * 4];
    std::uint8_t* open = &is_open[static_cast<std::size_t>(y / cell) * columns_];
    for (int column = 0; column < columns_; ++column) {
      std::uint8_t all = 255;
      // The bytes joined by "and" stay 255 only if each is 255. A picture 40 wide has 3 columns,
      // the last with 8 pixels.
      for (int x = column * cell; x < std::min((column + 1) * cell, size_.width); ++x) all &= row[4 * x + 3];
      open[column] |= static_cast<std::uint8_t>(all != 255);
    }
  }
  // The first row and column of corners stay zero, so the sum below needs no special case at the
  // edges.
  open_before_.assign(corner(rows + 1, 0), 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns_; ++column) {
      // The cells above and to the left are in both neighbouring counts, so they are taken away
      // once.
      open_before_[corner(row + 1, column + 1)] =
          static_cast<std::uint32_t>(is_open[static_cast<std::size_t>(row) * columns_ + column]) +
          open_before_[corner(row, column + 1)] + open_before_[corner(row + 1, column)] -
          open_before_[corner(row, column)];
    }
  }
}

std::size_t opacity_map::corner(int row, int column) const {
  return static_cast<std::size_t>(row) * (columns_ + 1) + column;
}

bool opacity_map::is_opaque(const pixel_box& pixels) const {
  if (pixels.empty() || open_before_.empty() || pixels.left < 0 || pixels.top < 0 ||
      pixels.right > size_.width || pixels.bottom > size_.height) {
    return false;
  }
  const auto at = [&](int row, int column) { return open_before_[corner(row, column)]; };
  // Rounded outwards to whole cells: pixels 10 to 40 lie between corners 0 and 3.
  const int left = pixels.left / cell;
  const int top = pixels.top / cell;
  const int right = (pixels.right + cell - 1) / cell;
  const int bottom = (pixels.bottom + cell - 1) / cell;
  // The two sides are equal just when no cell between the four corners is open.
  return at(bottom, right) + at(top, left) == at(top, right) + at(bottom, left);
}

}  // namespace platform
