#include "support/paths.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <unistd.h>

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

scratch_dir::scratch_dir() {
  // In memory where there is such a folder: every save is flushed, and a played level saves dozens of times.
  const fs::path parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
  std::string pattern = parent / "tessarune-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

scratch_dir::~scratch_dir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path scratch_dir::write(const fs::path& name, std::string_view content) const {
  fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace support
