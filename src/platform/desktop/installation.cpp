/*
 * Finds and makes the folders for one player's data and holds a lock there for as long as the
 * object lives. The constructor checks the resources, makes the folders and then takes the lock,
 * and a failure on the way ends in startup_error. device_id() keeps its file beside the lock.
 */
#include "platform/desktop/installation.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path xdg_folder(const char* variable, const char* below_home) {
  // A relative or empty value is passed over for the home folder: with HOME at /home/player, data
  // goes to /home/player/.local/share.
  if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) return chosen;
  if (const char* home = std::getenv("HOME"); home && *home != '\0') return fs::path(home) / below_home;
  throw startup_error("there is no home folder to save in: set HOME or give --data-dir");
}

void make_folder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw startup_error(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
  }
}

std::string random_uuid() {
  std::random_device random;
  const auto bits = [&](unsigned count) { return random() & ((1U << count) - 1); };
  // A random UUID of version 4: the third group starts with 4, and the fourth runs from 8000 to
  // bfff. It has 36 characters, which device_id() relies on.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), bits(16), bits(12),
                     0x8000U | bits(14), bits(16), random());
}

}  // namespace

installation::installation(const desktop_options& options)
    : data_(options.data_dir ? fs::absolute(*options.data_dir) / options.app_folder.filename()
                             : xdg_folder("XDG_DATA_HOME", ".local/share") / options.app_folder),
      folders_(folder_paths::below(data_, options.resources)) {
  std::error_code ignored;
  // Checked before any folder is made, so a start without resources leaves none behind.
  if (!fs::exists(options.resources / "res", ignored)) {
    throw startup_error("the game's resources are missing from " +
                        options.resources.lexically_normal().string());
  }

  // The caches hold the points balance, so they stay with the data, out of any cache cleaner's way.
  if (!options.data_dir) folders_.temporary = xdg_folder("XDG_CACHE_HOME", ".cache") / options.app_folder;
  for (const fs::path& folder : {folders_.documents, folders_.caches, folders_.temporary}) {
    make_folder(folder);
  }

  // A child that inherited this descriptor would share the lock and could hold it after the game
  // has ended, so it closes when another program is started.
  lock_ = ::open((data_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock_ < 0) {
    throw startup_error(fmt::format("cannot write in {}: {}", data_.string(), std::strerror(errno)));
  }
  // The lock belongs to the open file, not to its existence, so a file left by a crash does not
  // block the next start. The descriptor is closed here because a constructor that throws gets no
  // destructor call.
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    throw startup_error("the game is already running with the saves in " + data_.string());
  }
}

installation::~installation() {
  ::close(lock_);
}

std::string installation::device_id() const {
  const fs::path file = data_ / "device_id";
  std::string fresh = random_uuid();
  // A stored id of another length, as after a broken write, is replaced by the fresh one.
  if (const auto stored = read_file(file); stored && stored->size() == fresh.size()) return *stored;
  if (const auto error = write_file(file, fresh)) {
    throw startup_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
  }
  return fresh;
}

}  // namespace platform
