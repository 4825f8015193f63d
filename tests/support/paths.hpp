// Where tests find the source tree and the build's products, and a folder of their own to write in.
#pragma once

#include <filesystem>
#include <string_view>

namespace support {

std::filesystem::path source_dir();
std::filesystem::path binary_dir();

/// The built resource folder of an edition.
std::filesystem::path resource_dir(std::string_view edition);

/// A new, empty folder that is deleted with this object.
class scratch_dir {
public:
  scratch_dir();
  ~scratch_dir();
  scratch_dir(const scratch_dir&) = delete;
  scratch_dir& operator=(const scratch_dir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  /// Writes a file below the folder, making the folders on its way, and returns its full path.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
  std::filesystem::path path_;
};

}  // namespace support
