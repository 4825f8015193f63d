/*
 * Keeps two maps, the user's values and the defaults, and answers each lookup from the first that
 * has the key. Changes touch only the user map and end in save(), which writes that whole map; the
 * defaults are filled by load() and stay as they are. The increments read through both layers but
 * store in the user's.
 */
#include "quorvane/core/c_settings.hpp"

#include "quorvane/core/table_utils.hpp"

namespace quorvane {
namespace {

json_value find(const json_value::fields& layer, std::string_view key) {
  const auto found = layer.find(std::string(key));
  return found == layer.end() ? json_value() : found->second;
}

}  // namespace

c_settings::c_settings(const app_files& files, settings_files names)
    : files_(files), names_(std::move(names)) {
  load();
}

json_value c_settings::get(std::string_view key) const {
  const json_value own = find(settings_, key);
  return own.has_value() ? own : getDefault(key);
}

json_value c_settings::getDefault(std::string_view key) const {
  return find(defsettings_, key);
}

json_value c_settings::get_all() const {
  // A copy, so that laying the user's values over it leaves defsettings_ unchanged.
  json_value::fields merged = defsettings_;
  return json_value::object(table_copy(settings_, merged));
}

std::vector<std::string> c_settings::get_all_keys() const {
  std::vector<std::string> keys;
  // A key that is in both layers is listed twice.
  for (const auto* layer : {&defsettings_, &settings_}) {
    for (const auto& [key, value] : *layer) keys.push_back(key);
  }
  return keys;
}

void c_settings::set(std::string_view key, const json_value& value) {
  set_each({{std::string(key), value}});
}

void c_settings::set_each(const json_value::fields& values) {
  for (const auto& [key, value] : values) {
    if (value.has_value()) {
      settings_[key] = value;
    } else {
      settings_.erase(key);
    }
  }
  save();
}

void c_settings::set_sub(std::string_view key, std::string_view sub_key, const json_value& value) {
  set(key, find(settings_, key).with(sub_key, value));
}

void c_settings::set_all(const json_value& values) {
  settings_ = values.entries();
  save();
}

double c_settings::inc(std::string_view key, double step) {
  // With a default of 5 and no user value, a step of 1 stores 6 in the user layer. The default
  // stays 5 and shows again once the key is taken out.
  const double value = get(key).number().value_or(0) + step;
  set(key, value);
  return value;
}

double c_settings::inc_sub(std::string_view key, std::string_view sub_key, double step) {
  const double value = get_sub(key, sub_key).number().value_or(0) + step;
  set_sub(key, sub_key, value);
  return value;
}

void c_settings::load() {
  if (!names_.filenamedef.empty()) defsettings_ = files_.read_file_jsnobj(names_.filenamedef).entries();
  // A file that does not exist yet, as on a first run, ends here and so is not taken for a damaged
  // one.
  if (names_.filename.empty() || !files_.file_exists(names_.filename, names_.filedir)) return;

  const json_value saved = files_.read_file_jsnobj(names_.filename, names_.filedir);
  // Must happen before the next save, which would write over the file and lose what could still be
  // recovered from it.
  if (!saved.is_object()) files_.keep_aside(names_.filename, names_.filedir);
  settings_ = saved.entries();
}

void c_settings::save() const {
  // After a failure, which is logged, the change lives on in memory and the next save tries again.
  if (!names_.filename.empty()) {
    files_.write_file_jsnobj(names_.filename, names_.filedir, json_value::object(settings_));
  }
}

}  // namespace quorvane
