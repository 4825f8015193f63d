#include "quorvane/core/syscfg.hpp"

#include "quorvane/core/app_files.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr std::string_view debug_switch_file = "quorvane_app/debug.jsn";
constexpr int graphic2_year = 2013;
constexpr int graphic2_build = 2100;

}  // namespace

void syscfg::init(const app_files& files) {
  if (files.file_exists(debug_switch_file)) {
    debug_file_value_ = files.read_file_jsnobj(debug_switch_file)["debug"].flag();
  }
  debug = is_debug();
  simulator = is_simulator();
  graphic2 = is_graphic2();
}

bool syscfg::is_debug() const {
  return is_simulator() || debug_mode_.value_or(debug_file_value_.value_or(false));
}

bool syscfg::is_graphic2() const {
  if (device_.build.empty()) return false;
  const auto pieces = split_string(device_.build, ".");
  if (pieces.size() < 2) return true;
  return parse_number(pieces[0]) >= graphic2_year && parse_number(pieces[1]) >= graphic2_build;
}

void syscfg::set_debugmode(bool on) {
  debug = on;
  debug_mode_ = on;
}

}  // namespace quorvane
