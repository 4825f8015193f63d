/*
 * Numbers textures, reads single pixels and turns names into blend modes.
 */
#include "platform/graphics.hpp"

#include <atomic>

namespace platform {
namespace {

/// A picture may be made on any thread.
std::atomic<std::uint64_t> textures_made{0};

}  // namespace

texture::texture(pixel_size size, bool is_opaque)
    : size_(size), is_opaque_(is_opaque), serial_(++textures_made) {}

std::array<std::uint8_t, 4> bitmap::at(int x, int y) const {
  // Widened before multiplying, so that large pictures do not overflow int. With width 10, pixel
  // (1, 2) starts at byte 84.
  const std::size_t first = (static_cast<std::size_t>(y) * size.width + x) * 4;
  return {bytes.at(first), bytes.at(first + 1), bytes.at(first + 2), bytes.at(first + 3)};
}

// The mask and hole modes have no name here, so asking for them yields nothing.
std::optional<blend_mode> blend_mode_by_name(std::string_view name) {
  if (name == "normal") return blend_mode::normal;
  if (name == "add") return blend_mode::add;
  if (name == "multiply") return blend_mode::multiply;
  if (name == "screen") return blend_mode::screen;
  return std::nullopt;
}

}  // namespace platform
