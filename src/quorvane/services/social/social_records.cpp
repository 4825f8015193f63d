/*
 * Turns the network's JSON replies into typed records. A record without an id is refused, while
 * other missing texts become empty, so callers need to check only for the record itself.
 */
#include "quorvane/services/social/social_records.hpp"

namespace quorvane {

std::optional<social_user> social_user::from_json(const json_value& record) {
  std::string id = record["id"].text_or();
  if (id.empty()) return std::nullopt;
  return social_user{std::move(id),
                     {record["name"].text_or(), record["first_name"].text_or(),
                      record["middle_name"].text_or(), record["last_name"].text_or()}};
}

std::optional<std::vector<social_user>> read_friends(const json_value& reply) {
  // An empty list is a valid answer, a player without friends, and differs from a reply that has
  // no list.
  if (!reply["data"].is_list()) return std::nullopt;
  std::vector<social_user> users;
  for (const auto& record : reply["data"].items()) {
    // Entries without an id are left out, so three records of which one lacks it give two users.
    if (auto user = social_user::from_json(record)) users.push_back(std::move(*user));
  }
  return users;
}

std::optional<apprequest> apprequest::from_json(const json_value& record) {
  const std::string action = record["action_type"].text_or();
  // Other actions are turned away here, so the choice of kind below has just two cases to tell
  // apart.
  if (record["id"].text_or().empty() || (action != "send" && action != "askfor")) return std::nullopt;
  return apprequest{.id = record["id"].text_or(),
                    .action_type = action == "send" ? kind::send : kind::askfor,
                    .application_id = record["application"]["id"].text_or(),
                    .to_id = record["to"]["id"].text_or(),
                    .from_id = record["from"]["id"].text_or(),
                    .from_name = record["from"]["name"].text_or(),
                    .data = record["data"].text_or(),
                    .message = record["message"].text_or(),
                    .object_id = record["object"]["id"].text_or(),
                    .created_time = record["created_time"].text_or()};
}

}  // namespace quorvane
