/*
 * Reads, replaces, extends and lists files, reporting failure through return values. Names are
 * joined to one of four root folders and handed to free functions that work on whole paths. Those
 * open a descriptor that closes itself, and loop until all the bytes have passed. Replacing a file
 * goes through a draft beside it, which takes the real name only once it is completely written.
 */
#include "platform/files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Call this straight after the failed call, since a later one may overwrite errno.
std::error_code last_error() {
  return {errno, std::generic_category()};
}

class descriptor {
public:
  // The mode counts only when O_CREAT makes the file, and the process's umask narrows it.
  descriptor(const fs::path& file, int flags) : number_(::open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~descriptor() {
    if (is_open()) ::close(number_);
  }
  // A copy would close the same number twice, and by then it might belong to another file.
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;

  bool is_open() const { return number_ >= 0; }

  // Reads on until a read gives 0 bytes, as one may bring less than a block. An interrupted read
  // is tried again; any other error drops what was read so far.
  std::optional<std::string> read_all() const {
    std::string content;
    std::array<char, 32768> block;
    while (true) {
      const ssize_t count = ::read(number_, block.data(), block.size());
      if (count == 0) return content;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) content.append(block.data(), count);
    }
  }

  // A write may take only part of the content, so what it took is cut off the front and the rest
  // is tried again. After an error the file may hold a part.
  std::error_code write_all(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = ::write(number_, content.data(), content.size());
      if (count < 0 && errno != EINTR) return last_error();
      if (count > 0) content.remove_prefix(count);
    }
    return {};
  }

  std::error_code flush() const { return ::fdatasync(number_) == 0 ? std::error_code() : last_error(); }

private:
  int number_;
};

std::error_code write_draft(const fs::path& file, std::string_view content, durability wanted) {
  const descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!out.is_open()) return last_error();
  if (const auto error = out.write_all(content)) return error;
  return wanted == durability::on_disk ? out.flush() : std::error_code();
}

}  // namespace

folder_paths folder_paths::below(const fs::path& data, fs::path resources) {
  return {std::move(resources), data / "documents", data / "caches", data / "temporary"};
}

file_system::file_system(folder_paths roots) : roots_(std::move(roots)) {
  for (const folder dir : {folder::documents, folder::caches, folder::temporary}) {
    std::error_code ignored;  // whoever writes there hears of it
    fs::create_directories(root(dir), ignored);
  }
}

const fs::path& file_system::root(folder dir) const {
  switch (dir) {
    case folder::documents: return roots_.documents;
    case folder::caches: return roots_.caches;
    case folder::temporary: return roots_.temporary;
    case folder::resources: break;
  }
  return roots_.resources;
}

// An absolute name replaces the root instead of being joined to it.
fs::path file_system::path(std::string_view name, folder dir) const {
  return root(dir) / name;
}

bool file_system::exists(std::string_view name, folder dir) const {
  std::error_code ignored;
  return fs::exists(path(name, dir), ignored);
}

std::optional<std::string> file_system::read(std::string_view name, folder dir) const {
  return read_file(path(name, dir));
}

// A folder that cannot be opened gives an empty list; an error on the way ends the list early.
std::vector<std::string> file_system::list(folder dir) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(root(dir), error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

bool file_system::remove(std::string_view name, folder dir) const {
  std::error_code ignored;
  return fs::remove(path(name, dir), ignored);
}

// A NUL would cut the name short once it reaches the system as a C string. Whole path components
// are compared, so "a/..b" passes and "a/../b" does not.
bool stays_inside(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<std::string> read_file(const fs::path& file) {
  // A device or a pipe may never end.
  if (std::error_code ignored; !fs::is_regular_file(file, ignored)) return std::nullopt;
  const descriptor in(file, O_RDONLY);
  return in.is_open() ? in.read_all() : std::nullopt;
}

std::error_code write_file(const fs::path& file, std::string_view content, durability wanted) {
  std::error_code error;
  // Many a save changes nothing, and reading costs far less than waiting for the disk.
  if (fs::is_regular_file(file, error) && read_file(file) == content) return {};

  // Lying in the same folder, the draft is on the same file system as a plain target file, which a
  // rename needs.
  const fs::path draft = fs::path(file) += ".writing";
  error = write_draft(draft, content, wanted);
  if (!error) fs::rename(draft, file, error);
  // The target is still as it was here; only the draft has to go.
  if (error) ::unlink(draft.c_str());
  return error;
}

// Unlike write_file(), this writes into the file itself, so a failure can leave part of the
// content at its end.
std::error_code append_file(const fs::path& file, std::string_view content) {
  const descriptor out(file, O_WRONLY | O_CREAT | O_APPEND);
  return out.is_open() ? out.write_all(content) : last_error();
}

}  // namespace platform
