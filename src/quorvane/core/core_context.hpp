// The core modules that nearly everything above them needs, as one set of references.
#pragma once

#include "platform/runtime.hpp"
#include "quorvane/core/device_info.hpp"
#include "quorvane/core/event_bus.hpp"
#include "quorvane/core/fix_alert.hpp"
#include "quorvane/core/item_counters.hpp"
#include "quorvane/core/mgr_audio.hpp"
#include "quorvane/core/mgr_lang.hpp"
#include "quorvane/core/mgr_res.hpp"
#include "quorvane/core/mod_appinfo.hpp"
#include "quorvane/core/mod_const.hpp"
#include "quorvane/core/play_stats.hpp"
#include "quorvane/core/press_protection.hpp"

namespace quorvane {

// Bundles references to the modules and owns none of them, so each must outlive every copy of this
// struct. Copies share the same modules. As all members are references, they must all be bound at
// creation and cannot be rebound later; a positional initialiser has to follow the declared order.
struct core_context {
  platform::runtime& runtime;
  const mod_const& constants;
  syscfg& flags;
  const logger& log;
  const app_files& files;
  const protected_calls& calls;
  press_protection& presses;
  event_bus& events;
  mod_data& data;
  const mod_appinfo& appinfo;
  item_counters& counters;
  const play_stats& stats;
  const device_info& device;
  mgr_res& res;
  mgr_lang& lang;
  mgr_audio& audio;
  fix_alert& alerts;
};

}  // namespace quorvane
