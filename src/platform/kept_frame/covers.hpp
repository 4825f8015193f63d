// The commands of a list that leave nothing below them showing: upright rectangles of full alpha, blended
// normally on no layer, of plain colour or of a picture whose pixels there are known to be opaque. What a box
// shows is then its cover and the commands above it alone.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

struct list_scan;

class cover_finder {
public:
  /// Of an empty list.
  cover_finder() = default;
  cover_finder(const draw_list& list, const list_scan& scan);

  /// A finder of the rectangles alone that reach into the box, for many looks within it.
  cover_finder within(const pixel_box& box) const;
  /// The last command that covers the whole box.
  std::optional<std::size_t> covering(const pixel_box& box) const;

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
    /// Lives as long as the list does.
    const texture* source = nullptr;
  };

  /// In the order of the list.
  const std::vector<rectangle>& rectangles() const { return rectangles_; }
  static bool covers(const rectangle& cover, const pixel_box& box);

private:
  std::vector<rectangle> rectangles_;
};

}  // namespace platform
