/*
 * Turns an ad from the server's JSON into a record whose priority, sides and captions are kept
 * within bounds. Missing or unusable fields do not reject the ad: they become empty text, zero or
 * no value, and only a record that is no JSON object yields nothing. attributed() later stamps the
 * ad's identity onto an action, so that the action can be traced back to the ad.
 */
#include "quorvane/ads/ad_record.hpp"

#include <algorithm>

#include "platform/utf8_text.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

// Stands for a date left open; date() turns it into no date at all.
constexpr std::string_view open_date = "0000-00-00 00:00:00";

// Far beyond any real ad, and small enough for sums, coordinates and text layout to stay sound.
constexpr double highest_priority = 1e9;
constexpr double longest_side = 10'000;
constexpr std::size_t longest_caption = 200;

// A missing number counts as 0, and the rest is forced into 0 to most: a width of 20000 becomes
// 10000, a width of -5 becomes 0.
double amount(const json_value& value, double most) {
  return std::clamp(value.number().value_or(0), 0.0, most);
}

std::optional<std::string> date(const json_value& value) {
  return value.is_text() && value.text() != open_date ? value.text() : std::nullopt;
}

std::optional<std::string> caption(const json_value& value) {
  const auto text = value.text();
  if (!text) return std::nullopt;
  // Cuts by characters, not bytes, so that a UTF-8 sequence is not split in the middle.
  return std::string(platform::first_characters(*text, longest_caption));
}

}  // namespace

std::optional<ad_record> ad_record::from_json(const json_value& record) {
  if (!record.is_object()) return std::nullopt;
  // Optional fields such as price keep the difference between absent and empty, while appname and
  // display_name fall back to empty text.
  return ad_record{.adid = record["adid"].text_or(),
                   .aid = record["aid"].text_or(),
                   .ad_method = record["ad_method"].text_or(),
                   .priority = amount(record["priority"], highest_priority),
                   .begin_date = date(record["begin_date"]),
                   .end_date = date(record["end_date"]),
                   .img = record["img"].text_or(),
                   .width = static_cast<float>(amount(record["width"], longest_side)),
                   .height = static_cast<float>(amount(record["height"], longest_side)),
                   .appname = caption(record["appname"]).value_or(""),
                   .display_name = caption(record["display_name"]).value_or(""),
                   .price = caption(record["price"]),
                   .target_desc = caption(record["target_desc"]).value_or(""),
                   .reward_name = caption(record["reward_name"]),
                   .reward_var = record["reward_var"].text(),
                   .reward_count = record["reward_count"].as_int(),
                   .msg = server_action::from_json(record["msg"]),
                   .interval_hour = record["interval_hour"].number().value_or(0)};
}

// Works on its own copy of the action and overwrites whatever ad fields it already had.
server_action ad_record::attributed(server_action action, std::string_view tag) const {
  action.adid = adid;
  action.ad_method = ad_method;
  action.ad_tag = tag;
  return action;
}

}  // namespace quorvane
