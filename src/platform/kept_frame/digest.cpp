/*
 * Hashes in list order what reaches into a box, testing each command's box before its triangles',
 * so that whatever misses the box leaves the digest unchanged.
 */
#include "platform/kept_frame/digest.hpp"

#include <algorithm>
#include <span>
#include <utility>

namespace platform {

std::uint64_t digest_within(const draw_list& list, const list_scan& scan, const pixel_box& box,
                            std::size_t begin, std::size_t end) {
  hasher digest;
  for (std::size_t i = begin; i < std::min(end, list.commands.size()); ++i) {
    const draw_command& command = list.commands[i];
    switch (command.type) {
      case draw_command::kind::begin_layer:
        // It has no triangles, and clears its clip on the sheet.
        if (!intersection(whole_pixels(command.clip), box).empty()) digest.add(command);
        continue;
      case draw_command::kind::triangles:
      case draw_command::kind::end_layer: break;
    }
    if (intersection(scan.commands[i], box).empty()) continue;
    bool is_added = false;
    for (int first = command.first; first + 3 <= command.first + command.count; first += 3) {
      // Boxes are kept per three vertices, so `first` must be a multiple of three: vertices 6 to 8
      // are triangle 2.
      if (intersection(scan.triangles[static_cast<std::size_t>(first / 3)], box).empty()) continue;
      // Added once, ahead of its first touching triangle; a command whose triangles all miss the
      // box adds nothing.
      if (!std::exchange(is_added, true)) digest.add(command);
      for (const vertex& corner : std::span(&list.vertices[first], 3)) digest.add(corner);
    }
  }
  // When nothing touches the box, this is the hasher's starting value.
  return digest.value();
}

}  // namespace platform
