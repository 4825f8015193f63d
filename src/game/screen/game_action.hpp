// What the player asks of the board, by a touch or through a tutorial's step.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "game/model/cell.hpp"
#include "quorvane/core/json_value.hpp"

namespace game {

struct move_action {
  cell from;
  cell to;
};

struct click_action {
  cell grid;
  bool is_used_arrow = false;
};

using game_action = std::variant<move_action, click_action>;

/// From a tutorial's "move" {from, to} or "click" {grid, is_used_arrow}. Nothing for any other command.
std::optional<game_action> action_of_command(std::string_view cmd, const quorvane::json_value& cmd_params);

}  // namespace game
