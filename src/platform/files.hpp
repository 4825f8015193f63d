// The app's four folders and the file operations on them. None of these throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class folder { resources, documents, caches, temporary };

/// A file by its name within one of the folders.
struct file_ref {
  std::string fn;
  folder dir = folder::resources;
};

struct folder_paths {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::filesystem::path caches;
  std::filesystem::path temporary;

  /// The three writable folders side by side below one.
  static folder_paths below(const std::filesystem::path& data, std::filesystem::path resources);
};

/// A written file always outlives the program's death; one that is `on_disk` outlives a power cut too.
enum class durability { on_disk, disposable };

class file_system {
public:
  /// Makes the writable folders that are missing.
  explicit file_system(folder_paths roots);

  const std::filesystem::path& root(folder dir) const;
  /// The name is taken as it is: check one that comes from outside with stays_inside().
  std::filesystem::path path(std::string_view name, folder dir = folder::resources) const;
  std::filesystem::path path(const file_ref& file) const { return path(file.fn, file.dir); }

  bool exists(std::string_view name, folder dir = folder::resources) const;
  std::optional<std::string> read(std::string_view name, folder dir = folder::resources) const;
  /// The names of the files directly in the folder, sorted.
  std::vector<std::string> list(folder dir) const;
  bool remove(std::string_view name, folder dir) const;

private:
  folder_paths roots_;
};

/// A relative name that is not empty and has no ".." in its path, so it cannot leave its folder.
bool stays_inside(std::string_view name);

std::optional<std::string> read_file(const std::filesystem::path& file);

/// Replaces the file whole, or leaves it as it was: the content is written beside it, flushed to the disk
/// and renamed. The result is the error, if any.
[[nodiscard]] std::error_code write_file(const std::filesystem::path& file, std::string_view content,
                                         durability wanted = durability::on_disk);

[[nodiscard]] std::error_code append_file(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
