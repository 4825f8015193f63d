// An action that the maker's server asks for, or that the ads build from their catalogue: a message box whose
// buttons carry commands.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "quorvane/core/json_value.hpp"

namespace quorvane {

struct action_button {
  /// Without a title there is no such button.
  std::optional<std::string> title;
  /// "noshow", "updateapp", "installapp,<app id>", "rate", "reward,<count>" or "callback".
  std::string cmd;
  /// What "callback" calls. Only code sets it.
  std::function<void()> func;
};

struct server_action {
  static constexpr std::string_view msgbox = "msgbox";

  std::string type{msgbox};
  /// No two actions of one type and name wait in the queue.
  std::optional<std::string> name;
  /// What "noshow" remembers.
  std::optional<std::string> id;
  std::string title;
  std::string content;
  std::array<action_button, 3> buttons;

  /// The ad behind it, and where that was offered.
  std::string adid;
  std::string ad_method;
  std::string ad_tag;

  std::optional<int> reward_count;
  std::optional<std::string> reward_name;
  /// The item counter that receives the reward.
  std::optional<std::string> reward_var;

  /// Nothing when the record is no object or one of its fields is of the wrong type.
  static std::optional<server_action> from_json(const json_value& record);
};

/// A click-through to an app's store page.
struct ad_link {
  std::string adid;
  std::string aid;
  std::string ad_method;
};

}  // namespace quorvane
