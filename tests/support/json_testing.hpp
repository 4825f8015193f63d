// JSON values in tests: written as literals, and printed as JSON when an expectation fails.
#pragma once

#include <ostream>

#include "quorvane/core/json_value.hpp"

namespace quorvane {

inline void PrintTo(const json_value& value, std::ostream* out) {
  *out << value.dump();
}

}  // namespace quorvane

namespace support {

inline quorvane::json_value json(std::string_view text) {
  return quorvane::json_value::parse(text);
}

}  // namespace support
