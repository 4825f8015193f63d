#include "quorvane/core/file_utils.hpp"

#include <tuple>

#include "platform/files.hpp"

namespace quorvane {

std::optional<std::string> load_string_from_file(const std::filesystem::path& file) {
  return platform::read_file(file);
}

bool copy_file(const std::filesystem::path& source, const std::filesystem::path& target) {
  const auto content = load_string_from_file(source);
  return content && !platform::write_file(target, *content);
}

void append_to_file(const std::filesystem::path& file, std::string_view text) {
  std::ignore = platform::append_file(file, std::string(text) + "\r\n");
}

void forcemkdir(const std::filesystem::path& folder) {
  std::error_code ignored;  // whoever then writes there hears of it
  std::filesystem::create_directories(folder, ignored);
}

void forcemkfiledir(const std::filesystem::path& file) {
  forcemkdir(file.parent_path());
}

std::string_view remove_last_slash(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  return path;
}

std::optional<file_name_parts> split_file_name(std::string_view path) {
  path = remove_last_slash(path);
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return file_name_parts{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

std::optional<std::string> get_path(std::string_view path) {
  const auto parts = split_file_name(path);
  return parts ? std::optional(parts->folder) : std::nullopt;
}

std::optional<std::string> get_file_ext(std::string_view name) {
  const auto mark = name.find_last_of("./");
  if (mark == std::string_view::npos || name[mark] != '.') return std::nullopt;
  return std::string(name.substr(mark));
}

std::string change_file_ext(std::string_view name, std::string_view extension) {
  name.remove_suffix(get_file_ext(name).value_or("").size());
  return std::string(name).append(extension);
}

}  // namespace quorvane
