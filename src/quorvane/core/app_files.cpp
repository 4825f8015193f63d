/*
 * Finds resources and reads and writes JSON files for the framework. Path lookups try the most
 * specific place first and end in the framework's own folder without testing that last path.
 * Reading goes from the raw bytes through jsn_zzz_decode() to safe_jsn_decode(), and writing
 * through jsn_zzz_encode(). Failed parses, saves and moves are logged and not thrown.
 */
#include "quorvane/core/app_files.hpp"

#include <fmt/core.h>

namespace quorvane {
namespace {

constexpr std::string_view scrambled_mark = "zzz";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

bool app_files::file_exists(std::string_view name, folder dir) const {
  if (dir != folder::resources || device_.platform_name != "Android") return files_.exists(name, dir);
  // Read at the first such query and kept for the life of this object. With an unreadable index,
  // no resource counts as existing.
  if (!resource_index_) resource_index_ = read_file_jsnobj("index.jsn");
  return (*resource_index_)[name].has_value();
}

std::filesystem::path app_files::path_for_file_safe(std::string_view name, folder dir) const {
  return files_.path(name, dir);
}

std::string app_files::get_quorvane_image_path(std::string_view name, std::string_view style) const {
  if (!style.empty()) {
    std::string styled = fmt::format("quorvane_app/images/{}/{}", style, name);
    // The style becomes a folder name in the path, so a style or name that climbs out of the
    // resources is passed over for the plain picture.
    if (platform::stays_inside(styled) && file_exists(styled)) return styled;
  }
  std::string own = fmt::format("quorvane_app/images/{}", name);
  return file_exists(own) ? own : fmt::format("quorvane/images/{}", name);
}

std::string app_files::get_quorvane_tui_path(std::string_view name) const {
  for (const char* place : {"res/ccb/", "quorvane_app/tui/"}) {
    std::string path = place + std::string(name);
    if (file_exists(path)) return path;
  }
  return fmt::format("quorvane/tui/{}", name);
}

json_value app_files::read_file_jsnobj(std::string_view name, folder dir) const {
  const auto content = files_.read(name, dir);
  return content ? jsn_zzz_decode(*content) : json_value();
}

bool app_files::write_file_jsnobj(std::string_view name, folder dir, const json_value& document) const {
  const auto path = files_.path(name, dir);
  const auto wanted =
      dir == folder::temporary ? platform::durability::disposable : platform::durability::on_disk;
  const auto failure = platform::write_file(path, jsn_zzz_encode(document), wanted);
  if (failure) log_.error("cannot save", path.string(), failure.message());
  return !failure;
}

void app_files::keep_aside(std::string_view name, folder dir) const {
  std::string aside = fmt::format("{}.unreadable", name);
  // Earlier copies are kept: if "a.unreadable" exists, the next is "a.unreadable2", then
  // "a.unreadable3".
  for (int number = 2; files_.exists(aside, dir); ++number) {
    aside = fmt::format("{}.unreadable{}", name, number);
  }

  std::error_code failure;
  std::filesystem::rename(files_.path(name, dir), files_.path(aside, dir), failure);
  if (failure) {
    log_.error("cannot read", name, "nor move it aside", failure.message());
  } else {
    log_.error("cannot read", name, "kept as", aside);
  }
}

std::string app_files::jsn_zzz_encode(const json_value& document) const {
  const std::string text = document.dump();
  return flags_.debug ? text : std::string(scrambled_mark) + strings_.string_encode(text);
}

json_value app_files::jsn_zzz_decode(std::string_view text) const {
  // The text itself tells its form, since no JSON document starts with "z". Files written in debug
  // mode therefore load outside it, and the other way round.
  if (!text.starts_with(scrambled_mark)) return safe_jsn_decode(text);
  return safe_jsn_decode(strings_.string_decode(text.substr(scrambled_mark.size())));
}

json_value app_files::safe_jsn_decode(std::string_view text) const {
  // A byte order mark is not part of the JSON grammar and would make the parse fail.
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  std::string error;
  json_value document = json_value::parse(text, &error);
  if (!error.empty()) {
    log_.error("=================Error in safe_call :safeJsnDecode");
    log_.error(error);
  }
  return document;
}

}  // namespace quorvane
