/*
 * Ties each category to its files, with some names built from the store target and, for the ads,
 * the device class too. As add_setting keeps what it already has, a second init with another
 * target changes nothing.
 */
#include "quorvane/core/mod_data.hpp"

namespace quorvane {

void mod_data::init(const std::string& target, const std::string& device) {
  using platform::folder;
  // One name serves twice: target "x" gives "appcfg_x.jsn" in the caches and
  // "quorvane_app/dat/appcfg_x.jsn" as shipped.
  const auto over_defaults = [](const std::string& shipped_in, const std::string& name) {
    return settings_files{name, folder::caches, shipped_in + name};
  };

  add_setting(category::ads, over_defaults("quorvane_app/ads/", "ads_" + target + "_" + device + ".jsn"));
  add_setting(category::achievement, {.filenamedef = "quorvane_app/dat/achievement.jsn"});
  add_setting(category::sys, {"sys.jsn", folder::caches});
  add_setting(category::app, {"app.jsn", folder::documents});
  add_setting(category::levels, {"levels.jsn", folder::documents});
  add_setting(category::appcfg, over_defaults("quorvane_app/dat/", "appcfg_" + target + ".jsn"));
  add_setting(category::appparams, over_defaults("quorvane_app/dat/", "appparams_" + target + ".jsn"));
}

}  // namespace quorvane
