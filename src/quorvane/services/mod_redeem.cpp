#include "quorvane/services/mod_redeem.hpp"

#include "quorvane/services/text_prompt.hpp"

namespace quorvane {

void mod_redeem::show() {
  event_log_.log_event("Redeem");
  show_text_prompt(popups_,
                   {"Redeem", "Enter redeem code", [this](const std::string& code) { check_redeem(code); }});
}

void mod_redeem::check_redeem(const std::string& code) {
  api_.post_json(core_.constants.redeem_url(), get_base_params().with("redeem_code", code), life_,
                 [this](const json_value& reply) {
                   if (const auto message = reply["message"].text()) {
                     core_.alerts.showAlert({"Redeem response", *message, {"OK"}});
                   } else if (reply.has_value()) {
                     core_.log.error("Request failed. The redeem reply has no message");
                   }
                 });
}

json_value mod_redeem::get_base_params() const {
  return json_value::object({{"aid", core_.appinfo.get_appinfo("aid")},
                             {"did", core_.device.get_device_id()},
                             {"target", core_.device.get_target_type()},
                             {"model", core_.runtime.device.model},
                             {"device_type", core_.device.get_device_type()}});
}

}  // namespace quorvane
