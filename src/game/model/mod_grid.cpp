/*
 * Turns one cell value into readable debug text by passing it through the header's decoders, one
 * line for each field.
 */
#include "game/model/mod_grid.hpp"

#include <string_view>

#include <fmt/core.h>

namespace game::mod_grid {

std::string get_info_str(int v) {
  std::string text;
  // Takes any value type, so fmt prints the flags as true or false and the numbers as digits.
  const auto add = [&text](std::string_view name, auto value) {
    text += fmt::format("\n{:>30}={}", name, value);
  };
  add("int_value", v);
  add("valid", valid(v));
  add("frame_int_value", frame_int_value(v));
  add("frame_status", frame_status(v));
  add("frame_flag", frame_flag(v));
  add("frame_type", frame_type(v));
  add("element_int_value", element_int_value(v));
  add("element_type", element_type(v));
  add("element_status", element_status(v));
  add("element_can_match", element_can_match(v));
  add("element_can_move", element_can_move(v));
  add("can_move", can_move(v));
  return text;
}

}  // namespace game::mod_grid
