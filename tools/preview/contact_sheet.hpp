// Pictures of one size, side by side in rows.
#pragma once

#include <vector>

#include "platform/graphics.hpp"

namespace tools {

platform::bitmap contact_sheet(const std::vector<platform::bitmap>& pictures, int columns);

}  // namespace tools
