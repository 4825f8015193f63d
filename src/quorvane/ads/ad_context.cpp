/*
 * Gathers the fields of ad events, drops the empty ones and passes the rest to the event log.
 */
#include "quorvane/ads/ad_context.hpp"

namespace quorvane {
namespace {

platform::text_fields without_blanks(platform::text_fields fields) {
  // Only empty text counts as blank; a value such as "0" stays.
  std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
  return fields;
}

}  // namespace

void ad_context::log_click(const std::string& event, const ad_record& ad, std::string_view tag) const {
  event_log.log_event(
      event,
      without_blanks(
          {{"adid", ad.adid}, {"ad_tag", std::string(tag)}, {"ad_method", ad.ad_method}, {"aid", ad.aid}}));
}

void ad_context::click_through(const std::string& event, const ad_record& ad, std::string_view tag) const {
  // The click is logged before the link is opened.
  log_click(event, ad, tag);
  utils.open_ad_url(ad.link());
}

void ad_context::log_opening(const std::string& event, platform::text_fields fields) const {
  // Replaces any max_level that the caller has put into the fields.
  fields["max_level"] = std::to_string(core.stats.get_max_level());
  event_log.log_event(event, without_blanks(std::move(fields)));
}

}  // namespace quorvane
