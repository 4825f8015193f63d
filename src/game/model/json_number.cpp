#include "game/model/json_number.hpp"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include <nlohmann/json.hpp>

namespace game {

std::optional<double> number_or_numeric_text(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return {};

  std::istringstream text(value.get<std::string>());
  text.imbue(std::locale::classic());
  double number = 0;
  char rest = 0;
  if (!(text >> number) || text >> rest) return {};
  return number;
}

std::optional<int> whole_number(const nlohmann::json& value) {
  if (!value.is_number()) return {};
  const double number = value.get<double>();
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) return {};
  return static_cast<int>(number);
}

}  // namespace game
