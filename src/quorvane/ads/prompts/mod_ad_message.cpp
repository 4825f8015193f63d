/*
 * Shows a message ad in two steps: prepare_show_message() stores the list and asks the gate, then
 * show() picks from the stored list, so the preparation has to come first.
 */
#include "quorvane/ads/prompts/mod_ad_message.hpp"

namespace quorvane {

bool mod_ad_message::prepare_show_message(const std::string& tag) {
  data_ = ads_.utils.get_ad_data(ad_kind::message);
  return data_ && !data_->empty() && ads_.utils.ad_tag_should_show(ad_kind::message, tag);
}

void mod_ad_message::show(const std::string& tag) {
  const auto ad = ads_.utils.get_random_ad(data_);
  // A record without a message box ends the showing here, and it is not noted as shown.
  if (!ad || !ad->msg) return;
  ads_.actions.run_action(ad->attributed(*ad->msg, tag));
  ads_.utils.note_shown(ad_kind::message);
}

}  // namespace quorvane
