// What the toolkit needs of the platform and of the framework's core.
#pragma once

#include "platform/runtime.hpp"

namespace quorvane {

class log;
class mgr_audio;
class mgr_lang;
class mgr_res;
class mod_utils;
class syscfg;

struct ui_modules {
  platform::runtime& runtime;
  const quorvane::syscfg& syscfg;
  quorvane::log& log;
  mod_utils& utils;
  mgr_res& res;
  mgr_lang& lang;
  mgr_audio& audio;
};

}  // namespace quorvane
