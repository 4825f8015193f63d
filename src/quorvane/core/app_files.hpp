// The app's files as the framework sees them: whether a resource exists, where the framework's own pictures
// and layouts are found, and JSON files in their plain and their scrambled ("zzz") form.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "quorvane/core/log.hpp"
#include "quorvane/core/qvext_strings.hpp"

namespace quorvane {

class app_files {
public:
  using folder = platform::folder;

  app_files(const platform::file_system& files, const platform::device_profile& device, const syscfg& flags,
            const logger& log, const qvext_strings& strings)
      : files_(files), device_(device), flags_(flags), log_(log), strings_(strings) {}

  /// On Android a resource exists when the resource index lists it.
  bool file_exists(std::string_view name, folder dir = folder::resources) const;
  /// Also for a file that does not exist yet.
  std::filesystem::path path_for_file_safe(std::string_view name, folder dir = folder::resources) const;
  /// The app's picture in that style, else the app's plain one, else the framework's.
  std::string get_quorvane_image_path(std::string_view name, std::string_view style = {}) const;
  /// The game's layout of that name, else the app's, else the framework's.
  std::string get_quorvane_tui_path(std::string_view name) const;

  /// Nothing when the file is missing or holds no document.
  json_value read_file_jsnobj(std::string_view name, folder dir = folder::resources) const;
  /// Replaces the file whole and returns true, or leaves it as it was and logs why.
  bool write_file_jsnobj(std::string_view name, folder dir, const json_value& document) const;
  /// Moves a file that cannot be read out of the way of the next save, and logs its new name.
  void keep_aside(std::string_view name, folder dir) const;

  /// Plain JSON in debug mode, else scrambled.
  std::string jsn_zzz_encode(const json_value& document) const;
  json_value jsn_zzz_decode(std::string_view text) const;
  /// Logs why a text is not JSON.
  json_value safe_jsn_decode(std::string_view text) const;

private:
  const platform::file_system& files_;
  const platform::device_profile& device_;
  const syscfg& flags_;
  const logger& log_;
  const qvext_strings& strings_;
  mutable std::optional<json_value> resource_index_;
};

}  // namespace quorvane
