// Finding lines of three or more equal elements, and merging those that cross into groups.
#pragma once

#include <vector>

#include "game/model/cls_m3_map.hpp"

namespace game::rules {

inline constexpr int shortest_link = 3;

/// One straight line of equal elements.
struct link {
  cell first;  ///< Its left or top end.
  cell step;   ///< towards::right or towards::down.
  int link_count = 0;

  /// Its cell number `i`, from 0.
  cell at(int i) const { return {first.x + i * step.x, first.y + i * step.y}; }
  cell last() const { return at(link_count - 1); }
};

struct match_group {
  cell_set grids;
  std::vector<link> links;  ///< None when a wave made the group.
  int element_type = 0;
  int t = 0;  ///< When the wave reached it; 0 for a line.

  bool from_wave() const { return links.empty(); }
};

/// One group for each line: those in rows first, from the top; then those in columns, from the left.
std::vector<match_group> get_matches(const cls_m3_map& map);

/// Merges groups that share a cell. A merged group stands where its earliest member stood.
std::vector<match_group> combine_matches(std::vector<match_group> groups);

}  // namespace game::rules
