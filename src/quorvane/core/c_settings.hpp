// One category of the data store: a user layer, saved whole at every change, over read-only defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorvane/core/app_files.hpp"

namespace quorvane {

struct settings_files {
  /// Empty keeps the changes in memory.
  std::string filename;
  platform::folder filedir = platform::folder::caches;
  /// Among the resources; empty for no defaults.
  std::string filenamedef;
};

class c_settings {
public:
  /// Loads both layers.
  c_settings(const app_files& files, settings_files names);

  /// The user's value, else the default.
  json_value get(std::string_view key) const;
  json_value getDefault(std::string_view key) const;
  json_value get_sub(std::string_view key, std::string_view sub_key) const { return get(key)[sub_key]; }
  /// Every default, overlaid by every user value.
  json_value get_all() const;
  /// The defaults' keys, then the user layer's.
  std::vector<std::string> get_all_keys() const;

  /// Nothing takes the key out of the user layer, so that the default shows again.
  void set(std::string_view key, const json_value& value);
  /// Several keys with one save.
  void set_each(const json_value::fields& values);
  void set_sub(std::string_view key, std::string_view sub_key, const json_value& value);
  /// Replaces the user layer by the object's fields.
  void set_all(const json_value& values);
  /// These two count what is not a number as 0, and return the new value.
  double inc(std::string_view key, double step = 1);
  double inc_sub(std::string_view key, std::string_view sub_key, double step = 1);

private:
  void load();
  void save() const;

  const app_files& files_;
  settings_files names_;
  json_value::fields settings_;
  json_value::fields defsettings_;
};

}  // namespace quorvane
