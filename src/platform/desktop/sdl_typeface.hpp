// A TrueType font on SDL_ttf.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics.hpp"

namespace platform {

/// Its lines become textures of `renderer`. Nothing when the file is no font.
std::unique_ptr<typeface> open_typeface(const std::filesystem::path& file, graphics& renderer);

}  // namespace platform
