#include "platform/kept_frame/digest.hpp"

#include <algorithm>
#include <span>
#include <utility>

namespace platform {
namespace {

/// Both halves in one word.
std::uint64_t packed(point place) {
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::memcpy(&x, &place.x, sizeof x);
  std::memcpy(&y, &place.y, sizeof y);
  return x | std::uint64_t{y} << 32U;
}

}  // namespace

hasher& hasher::add(const draw_command& command) {
  add(command.type).add(command.blend).add(command.source ? command.source->serial() : 0);
  return add(command.clip.left).add(command.clip.top).add(command.clip.width).add(command.clip.height);
}

hasher& hasher::add(const vertex& corner) {
  return add(packed(corner.position)).add(corner.rgba).add(packed(corner.uv));
}

std::uint64_t digest_within(const draw_list& list, const list_scan& scan, const pixel_box& box,
                            std::size_t begin, std::size_t end) {
  hasher digest;
  for (std::size_t i = begin; i < std::min(end, list.commands.size()); ++i) {
    const draw_command& command = list.commands[i];
    if (command.type == draw_command::kind::begin_layer) {
      if (!intersection(whole_pixels(command.clip), box).empty()) digest.add(command);
      continue;
    }
    if (intersection(scan.commands[i], box).empty()) continue;
    bool is_added = false;
    for (int first = command.first; first + 3 <= command.first + command.count; first += 3) {
      if (intersection(scan.triangles[static_cast<std::size_t>(first / 3)], box).empty()) continue;
      if (!std::exchange(is_added, true)) digest.add(command);
      for (const vertex& corner : std::span(&list.vertices[first], 3)) digest.add(corner);
    }
  }
  return digest.value();
}

}  // namespace platform
