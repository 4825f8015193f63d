/*
 * Builds the tests' paths from two directories that the build passes in as macros.
 */
#include "support/paths.hpp"

namespace support {

namespace fs = std::filesystem;

fs::path source_dir() {
  return TESSARUNE_SOURCE_DIR;
}

fs::path binary_dir() {
  return TESSARUNE_BINARY_DIR;
}

fs::path resource_dir(std::string_view edition) {
  return binary_dir() / "share" / "tessarune" / edition;
}

}  // namespace support
