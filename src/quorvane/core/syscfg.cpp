/*
 * Works out the flags from the device profile, the debug switch file and a forced setting. The
 * fields are snapshots, while the methods work out their answer on each call.
 */
#include "quorvane/core/syscfg.hpp"

#include "quorvane/core/app_files.hpp"
#include "quorvane/core/log.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr std::string_view debug_switch_file = "quorvane_app/debug.jsn";
constexpr int graphic2_year = 2013;
constexpr int graphic2_build = 2100;

}  // namespace

void syscfg::init(const app_files& files, const logger& log) {
  if (files.file_exists(debug_switch_file)) {
    const json_value value = files.read_file_jsnobj(debug_switch_file)["debug"];
    debug_file_value_ = value.flag();
    if (value.has_value() && !debug_file_value_) {
      log.error("not a boolean: \"debug\" in", debug_switch_file, value.dump());
    }
  }
  // The file has to be read before this, since is_debug() looks at debug_file_value_.
  debug = is_debug();
  simulator = is_simulator();
  graphic2 = is_graphic2();
}

bool syscfg::is_debug() const {
  // The simulator wins, then a forced value, then the file's; a forced false thus beats a true in
  // the file.
  return is_simulator() || debug_mode_.value_or(debug_file_value_.value_or(false));
}

bool syscfg::is_graphic2() const {
  if (device_.build.empty()) return false;
  const auto pieces = split_string(device_.build, ".");
  if (pieces.size() < 2) return true;
  // "2013.2100" passes and "2013.2099" does not.
  return parse_number(pieces[0]) >= graphic2_year && parse_number(pieces[1]) >= graphic2_build;
}

void syscfg::set_debugmode(bool on) {
  debug = on;
  debug_mode_ = on;
}

}  // namespace quorvane
