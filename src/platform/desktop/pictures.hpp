// Picture files to pixels and back. These may run on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/sdl.hpp"
#include "platform/graphics.hpp"

namespace platform {

/// From the header alone. Nothing when it is neither PNG nor JPEG, or too large to be a texture.
std::optional<pixel_size> picture_size(std::string_view file_bytes);
/// From the header alone too: only a JPEG is known to be.
bool is_opaque_picture(std::string_view file_bytes);
std::optional<bitmap> decode_picture(std::string_view file_bytes);

bitmap to_bitmap(SDL_Surface& surface);
/// A view of the pixels, which must outlive it.
surface_ptr as_surface(const bitmap& pixels);

void premultiply(bitmap& pixels);
void unpremultiply(bitmap& pixels);
/// Makes each pixel as opaque as it was bright.
void brightness_to_alpha(bitmap& pixels);

}  // namespace platform
