// What the social network says about users and the requests between them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quorvane/core/json_value.hpp"

namespace quorvane {

struct friend_names {
  std::string full_name;
  std::string first_name;
  std::string middle_name;
  std::string last_name;
};

struct social_user {
  std::string id;
  friend_names names;

  /// Nothing without an id.
  static std::optional<social_user> from_json(const json_value& record);
};

/// The users of a friends reply; nothing when it has no list of them.
std::optional<std::vector<social_user>> read_friends(const json_value& reply);

/// An entry of the player's inbox.
struct apprequest {
  enum class kind {
    /// A life was sent.
    send,
    /// One is asked for.
    askfor
  };

  std::string id;
  kind action_type = kind::send;
  std::string application_id;
  std::string to_id;
  std::string from_id;
  std::string from_name;
  std::string data;
  std::string message;
  std::string object_id;
  std::string created_time;

  /// Nothing without an id, or when it is not about a life.
  static std::optional<apprequest> from_json(const json_value& record);
};

struct top_score_entry {
  std::string id;
  /// Nothing when the store has no number for this user.
  std::optional<std::int64_t> score;
  /// Only the player's own entry has a name.
  std::string name;
  bool is_you = false;
};

}  // namespace quorvane
