// Where tests find the source tree and the build's products, and a folder of their own to write in.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/desktop/scratch_dir.hpp"

namespace support {

std::filesystem::path source_dir();
std::filesystem::path binary_dir();

/// The built resource folder of an edition.
std::filesystem::path resource_dir(std::string_view edition);

using platform::scratch_dir;

}  // namespace support
