// The app info (who this app is) and the app parameters (how the server has tuned it).
#pragma once

#include "quorvane/core/mod_data.hpp"

namespace quorvane {

class mod_appinfo {
public:
  explicit mod_appinfo(const mod_data& data) : data_(data) {}

  json_value get_appinfo(std::string_view key) const { return data_.get(category::appcfg, key); }
  json_value get_appparams(std::string_view key) const { return data_.get(category::appparams, key); }

private:
  const mod_data& data_;
};

}  // namespace quorvane
