// A new, empty folder that is deleted with its object: somewhere for a headless run to save.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class scratch_dir {
public:
  /// Throws std::system_error.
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

}  // namespace platform
