// Numbers as the game's data files write them.
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// A finite number, or a text that holds one and nothing else.
std::optional<double> number_or_numeric_text(const nlohmann::json& value);

/// A number without a fraction that fits an int.
std::optional<int> whole_number(const nlohmann::json& value);

}  // namespace game
