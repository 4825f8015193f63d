// The data store: everything that is kept between runs, and the configuration that the app ships with.
// `data.get(category::app, "lives").int_or(0)`; `data.set(category::sys, "rated", 1)`.
#pragma once

#include <map>

#include "quorvane/core/c_settings.hpp"

namespace quorvane {

enum class category {
  /// The ad catalogue.
  ads,
  /// The game network's achievements; shipped only.
  achievement,
  /// The framework's state, counters and item counters.
  sys,
  /// The game's state.
  app,
  /// Level progress.
  levels,
  /// The app info.
  appcfg,
  /// The app parameters, which the server may replace.
  appparams,
};

/// See c_settings for what each operation does. A category that was never added throws std::out_of_range.
class mod_data {
public:
  using key = std::string_view;

  explicit mod_data(const app_files& files) : files_(files) {}

  /// Adds the app's categories, with the files of that store target and device class.
  void init(const std::string& target, const std::string& device);
  /// A second call for the same category changes nothing.
  void add_setting(category of, const settings_files& names) { data_.try_emplace(of, files_, names); }

  json_value get(category of, key name) const { return data_.at(of).get(name); }
  json_value get_default(category of, key name) const { return data_.at(of).getDefault(name); }
  json_value get_sub(category of, key name, key sub) const { return data_.at(of).get_sub(name, sub); }
  json_value get_all(category of) const { return data_.at(of).get_all(); }
  std::vector<std::string> get_all_keys(category of) const { return data_.at(of).get_all_keys(); }

  void set(category of, key name, const json_value& value) { data_.at(of).set(name, value); }
  void set_each(category of, const json_value::fields& values) { data_.at(of).set_each(values); }
  void set_sub(category of, key name, key sub, const json_value& value) {
    data_.at(of).set_sub(name, sub, value);
  }
  void set_all(category of, const json_value& values) { data_.at(of).set_all(values); }
  double inc(category of, key name, double step = 1) { return data_.at(of).inc(name, step); }
  double inc_sub(category of, key name, key sub, double step = 1) {
    return data_.at(of).inc_sub(name, sub, step);
  }

private:
  const app_files& files_;
  std::map<category, c_settings> data_;
};

}  // namespace quorvane
