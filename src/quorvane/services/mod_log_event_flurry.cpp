#include "quorvane/services/mod_log_event_flurry.hpp"

namespace quorvane {

void mod_log_event_flurry::init() {
  if (!is_muted()) core_.runtime.services.analytics.init(core_.appinfo.get_appparams("flurry_id").text_or());
}

void mod_log_event_flurry::log_event(const std::string& name, const platform::text_fields& params) {
  if (!is_muted()) core_.runtime.services.analytics.log_event(name, params);
}

}  // namespace quorvane
