#include "quorvane/core/log.hpp"

#include <fmt/core.h>

#include "quorvane/core/file_utils.hpp"
#include "quorvane/core/text_utils.hpp"
#include "quorvane/core/time_utils.hpp"

namespace quorvane {
namespace {

bool is_table(const json_value& value) {
  return value.is_list() || value.is_object();
}

std::string identity(const json_value& table) {
  return fmt::format("table: {}", static_cast<const void*>(&table.raw()));
}

std::string plain_text(const json_value& value) {
  return value.has_value() ? value.text().value_or(value.dump()) : "nil";
}

/// A list's entries go by their position, from 1.
std::vector<std::pair<std::string, json_value>> keyed_entries(const json_value& table) {
  const auto fields = table.entries();
  std::vector<std::pair<std::string, json_value>> entries(fields.begin(), fields.end());
  if (table.is_list()) {
    for (const auto& item : table.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);
  }
  return entries;
}

void dump_entries(std::string& out, const json_value& table, const std::string& indent, int level,
                  std::optional<int> limit) {
  for (const auto& [key, value] : keyed_entries(table)) {
    out += fmt::format("{}[{}] => ", indent, key);
    if (!is_table(value)) {
      out += fmt::format("{0}{1}{0}\n", value.is_text() ? "\"" : "", plain_text(value));
      continue;
    }
    out += identity(value) + " {\n";
    if (limit && level + 1 >= *limit) {
      out += fmt::format("{}more than {} level\n", indent, *limit);
    } else {
      dump_entries(out, value, indent + std::string(key.size() + 8, ' '), level + 1, limit);
    }
    out += indent + std::string(key.size() + 6, ' ') + "}\n";
  }
}

std::string build_line(call_site where, const logger::values& values, int depth) {
  std::size_t count = values.size();
  while (count > 1 && !values[count - 1].has_value()) --count;

  const std::string_view path = where.file;
  std::string line;
  if (!path.empty()) line = fmt::format("{}:{} ", source_name(path), where.line);
  for (std::size_t i = 0; i < count; ++i) {
    line += is_table(values[i]) ? table2str(values[i], depth) : plain_text(values[i]);
    line += '\t';
  }
  return line;
}

std::filesystem::path log_file(const platform::file_system& files, const platform::device_profile& device,
                               const std::string& name) {
  if (device.platform_name == "Android") return "/sdcard/Download/" + device.package_name + "." + name;
  return files.path(name, platform::folder::documents);
}

}  // namespace

std::string table2str(const json_value& value, std::optional<int> limit) {
  if (!is_table(value)) return "  " + plain_text(value) + "\n\n";
  std::string out = identity(value) + " {\n";
  dump_entries(out, value, "  ", 1, limit);
  return out + "}\n\n";
}

std::string source_name(std::string_view path) {
  auto pieces = logger::Split(path, "/");
  if (pieces.size() == 1) pieces = logger::Split(path, "\\");
  return pieces.back();
}

logger::logger(const syscfg& flags, const platform::clock& time, const platform::file_system& files,
               const platform::device_profile& device, std::FILE* console)
    : flags_(flags),
      clock_(time),
      console_(console),
      debug_file_(log_file(files, device, "debug.log")),
      error_file_(log_file(files, device, "error.log")) {}

void logger::error(value a, value b, value c, value d, value e, value f, call_site where) const {
  const std::string line = build_line(where, {a, b, c, d, e, f}, default_depth);
  print(line);
  append_to_file(error_file_, line);
  error_written.emit(line);
}

void logger::debug(value a, value b, value c, value d, value e, value f, call_site where) const {
  write_debug(where, {a, b, c, d, e, f}, default_depth);
}

void logger::write_debug(call_site where, const values& line, int depth) const {
  if (!flags_.debug) return;
  const std::string text = build_line(where, line, depth);
  print(text);
  append_to_file(debug_file_, format_local(clock_, "%c") + text);
}

std::vector<std::string> logger::Split(std::string_view text, std::string_view separator) {
  return split(separator, text);
}

void logger::print(const std::string& line) const {
  if (console_) std::fprintf(console_, "%s\n", line.c_str());
}

}  // namespace quorvane
