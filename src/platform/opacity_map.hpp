// Where a picture lets nothing through, so that what it covers need not be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

/// The picture in square cells, each known opaque when all its pixels have full alpha.
class opacity_map {
public:
  static constexpr int cell = 16;

  /// Knows of no opaque pixel.
  opacity_map() = default;
  explicit opacity_map(const bitmap& pixels);

  /// Every pixel of the box has full alpha. False for an empty box and for one that reaches beyond the
  /// picture.
  bool is_opaque(const pixel_box& pixels) const;

private:
  std::size_t corner(int row, int column) const;

  pixel_size size_;
  int columns_ = 0;
  /// For each corner between cells, how many cells above it and to its left let something through.
  std::vector<std::uint32_t> open_before_;
};

}  // namespace platform
