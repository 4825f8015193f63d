/*
 * Converts JSON values to numbers, giving an empty result for an unsuitable value.
 */
#include "game/model/json_number.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "quorvane/core/json_value.hpp"

namespace game {

std::optional<double> number_or_numeric_text(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return {};
  return quorvane::parse_number(value.get_ref<const std::string&>());
}

std::optional<int> whole_number(const nlohmann::json& value) {
  if (!value.is_number()) return {};
  const double number = value.get<double>();
  // 7.0 passes as 7 and 7.5 does not. The range is tested before the cast, which is undefined for
  // a double that int cannot hold.
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) return {};
  return static_cast<int>(number);
}

}  // namespace game
