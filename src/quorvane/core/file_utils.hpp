// Small operations on files and their names. None of them throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

/// The whole file, as it is.
std::optional<std::string> load_string_from_file(const std::filesystem::path& file);
bool copy_file(const std::filesystem::path& source, const std::filesystem::path& target);
/// Appends the text as a line that ends in CR LF. A file that cannot be opened is skipped.
void append_to_file(const std::filesystem::path& file, std::string_view text);
/// Makes the folder and those above it.
void forcemkdir(const std::filesystem::path& folder);
/// Makes the folders above the file.
void forcemkfiledir(const std::filesystem::path& file);

struct file_name_parts {
  std::string folder;
  std::string name;
};

std::string_view remove_last_slash(std::string_view path);
/// These two give nothing for a path without a "/".
std::optional<file_name_parts> split_file_name(std::string_view path);
std::optional<std::string> get_path(std::string_view path);
/// The last extension, with its dot.
std::optional<std::string> get_file_ext(std::string_view name);
std::string change_file_ext(std::string_view name, std::string_view extension);

}  // namespace quorvane
