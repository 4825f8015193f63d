/*
 * Turns each edition's table of level counts into sections that know their first level and their
 * number of levels.
 */
#include "map/map_sections.hpp"

#include <array>

namespace app {
namespace {

struct edition_map {
  std::string_view edition;
  /// The last section is the horizon, and has no levels.
  std::array<int, 18> levels_per_section;
};

constexpr std::array maps{
    edition_map{"gloamfinch", {11, 13, 13, 12, 13, 12, 10, 12, 12, 11, 12, 11, 12, 12, 12, 12, 10, 0}},
    edition_map{"tarnwhistle", {11, 12, 11, 13, 11, 11, 11, 10, 12, 12, 12, 12, 12, 12, 12, 14, 12, 0}},
};

}  // namespace

std::vector<quorvane::grid_levels> map_sections(std::string_view edition) {
  std::vector<quorvane::grid_levels> sections;
  for (const edition_map& map : maps) {
    if (map.edition != edition) continue;
    int begin = 1;
    for (const int count : map.levels_per_section) {
      // The starts add up: for gloamfinch they are 1, 12 and 25, and the horizon gets 201 with a
      // count of 0. It is still added, so the map has a row for it.
      sections.push_back({begin, count});
      begin += count;
    }
  }
  return sections;
}

}  // namespace app
