// What differs between two painted lists, triangle by triangle: a pixel whose triangles are the same, in the
// same order and with the same pictures, blending and clip, comes out the same.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/kept_frame/scan.hpp"

namespace platform {

struct change {
  /// The pixels that a triangle, or a layer's opening or closing, that the other list lacks can touch.
  pixel_box box;
  /// The command of the later list at which it lies: below it the lists are the same there.
  std::size_t command = 0;
};

/// What turns `before` into `after`, leaving out what a cover that both share hides. Nothing when the lists
/// differ all over, as in a scroll, and finding what stayed would cost more than it saves.
std::optional<std::vector<change>> changes_between(const scanned_list& before, const scanned_list& after);

}  // namespace platform
