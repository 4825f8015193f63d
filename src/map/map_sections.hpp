// How each edition spreads the levels over the sections of its world map.
#pragma once

#include <string_view>
#include <vector>

#include "quorvane/ui/map/c_mapview.hpp"

namespace app {

/// From the bottom of the map upwards. None for an edition that is not known.
std::vector<quorvane::grid_levels> map_sections(std::string_view edition);

}  // namespace app
