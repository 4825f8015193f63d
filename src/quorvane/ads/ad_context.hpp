// The modules that every ad surface works with, as one set of references, and the few things that they all
// do with them.
#pragma once

#include <string>
#include <string_view>

#include "quorvane/ads/ad_params.hpp"
#include "quorvane/ads/mod_ad_cache.hpp"
#include "quorvane/ads/mod_ads_utils.hpp"
#include "quorvane/core/mod_action.hpp"
#include "quorvane/core/mod_qvext.hpp"
#include "quorvane/services/analytics/mgr_gta.hpp"
#include "quorvane/services/mod_log_event.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {

struct ad_context {
  const core_context& core;
  mod_qvext& qvext;
  mod_action& actions;
  mgr_popup& popups;
  mgr_gta& tracker;
  mod_log_event& event_log;
  const mod_ads_utils& utils;
  mod_ad_cache& cache;

  platform::stage& stage() const { return core.runtime.stage; }
  json_value param(std::string_view name) const { return core.appinfo.get_appparams(name); }
  void play_click() const { core.audio.playSound("quorvane_click"); }

  /// The named event of a click on the ad.
  void log_click(const std::string& event, const ad_record& ad, std::string_view tag) const;
  /// The same, and then the ad's link.
  void click_through(const std::string& event, const ad_record& ad, std::string_view tag) const;
  /// The named event of a list or an offer that opens. The highest level reached is added to the fields.
  void log_opening(const std::string& event, platform::text_fields fields) const;
  std::string play_seconds() const { return std::to_string(core.stats.get_play_seconds()); }
};

}  // namespace quorvane
