// One player's copy of the app on this machine: its folders, its identity, and the lock that keeps a second
// running copy from writing the same saves.
#pragma once

#include <string>

#include "platform/desktop/desktop_host.hpp"

namespace platform {

class installation {
public:
  /// Throws startup_error.
  explicit installation(const desktop_options& options);
  ~installation();
  installation(const installation&) = delete;
  installation& operator=(const installation&) = delete;

  const folder_paths& folders() const { return folders_; }
  /// Made at random on first use, and the same from then on.
  std::string device_id() const;

private:
  std::filesystem::path data_;
  folder_paths folders_;
  int lock_ = -1;
};

}  // namespace platform
