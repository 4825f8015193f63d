// The plainest kind of PNG: eight-bit RGBA, unfiltered, in one chunk. Its pixels are one deflate stream,
// which libdeflate unpacks several times faster than a general decoder does, so the game's own pictures are
// kept so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.hpp"

namespace platform {

inline constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

/// Nothing for any other kind of file, for one of another size, and for a damaged one.
std::optional<bitmap> decode_plain_png(std::string_view file_bytes, pixel_size size);
/// Quick rather than small.
std::string encode_plain_png(const bitmap& pixels);

}  // namespace platform
