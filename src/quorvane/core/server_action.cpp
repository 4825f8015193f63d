/*
 * Reads the record field by field through one helper, which notes a field of the wrong type in a
 * shared flag; the verdict falls only after the last field has been read.
 */
#include "quorvane/core/server_action.hpp"

namespace quorvane {

std::optional<server_action> server_action::from_json(const json_value& record) {
  bool is_sound = record.is_object();
  const auto text = [&](const std::string& key) {
    auto value = record[key].text();
    // A missing field is no error and falls to its default; a value that is there but gives no
    // text spoils the whole record.
    if (!value && record[key].has_value()) is_sound = false;
    return value;
  };

  server_action action{.type = text("type").value_or(""),
                       .name = text("name"),
                       .id = text("id"),
                       .title = text("title").value_or(""),
                       .content = text("content").value_or(""),
                       .adid = text("adid").value_or(""),
                       .ad_method = text("ad_method").value_or(""),
                       .ad_tag = text("ad_tag").value_or(""),
                       .reward_count = json_value(text("reward_count")).as_int(),
                       .reward_name = text("reward_name"),
                       .reward_var = text("reward_var")};
  // The keys count from 1: buttons[0] takes "button1_title" and "button1_cmd".
  for (std::size_t i = 0; i < action.buttons.size(); ++i) {
    const std::string button = "button" + std::to_string(i + 1);
    action.buttons[i] = {.title = text(button + "_title"), .cmd = text(button + "_cmd").value_or("")};
  }
  if (!is_sound) return std::nullopt;
  return action;
}

}  // namespace quorvane
