/*
 * Translates a tutorial's command into the action that a touch would give; a coordinate that is no
 * number counts as 0, and a click without the flag as one without the arrow.
 */
#include "game/screen/game_action.hpp"

namespace game {
namespace {

cell cell_of(const quorvane::json_value& record) {
  return {record["x"].int_or(0), record["y"].int_or(0)};
}

}  // namespace

std::optional<game_action> action_of_command(std::string_view cmd, const quorvane::json_value& cmd_params) {
  if (cmd == "move") return move_action{cell_of(cmd_params["from"]), cell_of(cmd_params["to"])};
  if (cmd == "click") {
    return click_action{cell_of(cmd_params["grid"]), cmd_params["is_used_arrow"].flag().value_or(false)};
  }
  return {};
}

}  // namespace game
