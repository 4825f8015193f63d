/*
 * Copies equally large pictures row by row into one white bitmap, filling each line from left to
 * right.
 */
#include "preview/contact_sheet.hpp"

#include <algorithm>

namespace tools {
namespace {

constexpr std::size_t bytes_per_pixel = 4;
constexpr int gap = 2;
constexpr std::uint8_t white = 255;

}  // namespace

// `columns` must be at least 1, and each picture must have the size of the first, which sets the
// cell size for all.
platform::bitmap contact_sheet(const std::vector<platform::bitmap>& pictures, int columns) {
  if (pictures.empty()) return {};
  const int count = static_cast<int>(pictures.size());
  const int across = std::min(columns, count);
  // Rounds up, so 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
  const int down = (count + across - 1) / across;
  const auto [width, height] = pictures.front().size;

  // Gaps lie only between pictures: three of width 100 take 3 * 102 - 2 = 304 pixels.
  platform::bitmap sheet{{across * (width + gap) - gap, down * (height + gap) - gap}};
  sheet.bytes.assign(bytes_per_pixel * sheet.size.width * sheet.size.height, white);
  for (int i = 0; i < count; ++i) {
    const std::size_t left = i % across * (width + gap);
    const std::size_t top = i / across * (height + gap);
    for (int row = 0; row < height; ++row) {
      std::copy_n(&pictures[i].bytes[bytes_per_pixel * row * width], bytes_per_pixel * width,
                  &sheet.bytes[bytes_per_pixel * ((top + row) * sheet.size.width + left)]);
    }
  }
  return sheet;
}

}  // namespace tools
