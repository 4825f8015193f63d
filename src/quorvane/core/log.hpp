// The log: debug lines in debug mode, error lines always, each to the console and to a file. A line is the
// caller's file and line and then up to six values: `log.error("no such level", id)`.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/signal.hpp"
#include "quorvane/core/json_value.hpp"
#include "quorvane/core/syscfg.hpp"

namespace quorvane {

struct call_site {
  const char* file = "";
  int line = 0;

  /// As a default argument it names the caller.
  static call_site here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

/// A list or an object on several lines. What lies `limit` levels deep is replaced by a marker.
std::string table2str(const json_value& value, std::optional<int> limit = std::nullopt);
/// The last component of a source file's path, as a line names it: "log.cpp".
std::string source_name(std::string_view path);

class logger {
public:
  using value = const json_value&;
  using values = std::array<json_value, 6>;

  /// Without a console only the files are written.
  logger(const syscfg& flags, const platform::clock& time, const platform::file_system& files,
         const platform::device_profile& device, std::FILE* console);

  /// Each error line, as it is written.
  platform::signal<const std::string&> error_written;

  void error(value a, value b = {}, value c = {}, value d = {}, value e = {}, value f = {},
             call_site where = call_site::here()) const;
  void debug(value a, value b = {}, value c = {}, value d = {}, value e = {}, value f = {},
             call_site where = call_site::here()) const;

  /// For a helper that logs in its caller's name.
  void debugx(call_site where, const values& line) const { write_debug(where, line, default_depth); }
  /// These two list tables deeper.
  void debug6(const values& line, call_site where = call_site::here()) const { write_debug(where, line, 6); }
  void debug12(const values& line, call_site where = call_site::here()) const {
    write_debug(where, line, 12);
  }

  /// The pieces between the separators, the last running to the end.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);

private:
  static constexpr int default_depth = 3;

  void write_debug(call_site where, const values& line, int depth) const;
  void print(const std::string& line) const;

  const syscfg& flags_;
  const platform::clock& clock_;
  std::FILE* console_;
  std::filesystem::path debug_file_;
  std::filesystem::path error_file_;
};

}  // namespace quorvane
