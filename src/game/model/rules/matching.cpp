/*
 * Scans each row and column for runs of one type and turns each long enough run into a group. A
 * cell where two lines cross is then in two groups, until combine_matches() joins them.
 */
#include "game/model/rules/matching.hpp"

#include <algorithm>
#include <utility>

namespace game::rules {
namespace {

using namespace mod_grid;

match_group group_of(const link& line, int type) {
  match_group group{.links = {line}, .element_type = type};
  for (int i = 0; i < line.link_count; ++i) group.grids.insert(line.at(i));
  return group;
}

/// Walks a whole row or column and adds a group for each line in it.
void find_links(const cls_m3_map& map, const link& lane, std::vector<match_group>& groups) {
  int run_start = 0;
  int run_type = element_type(map.get(lane.first));
  for (int i = 1; i <= lane.link_count; ++i) {
    // One step past the end, OFF_BOARD closes the last run. In 1 2 2 2 3 the run of 2s starts at 1
    // and closes at i = 4, giving a length of 3.
    const int type = i < lane.link_count ? element_type(map.get(lane.at(i))) : OFF_BOARD;
    if (type == run_type) continue;
    if (i - run_start >= shortest_link && element_can_match(run_type)) {
      groups.push_back(group_of({lane.at(run_start), lane.step, i - run_start}, run_type));
    }
    run_start = i;
    run_type = type;
  }
}

std::vector<match_group> merge_once(std::vector<match_group> groups) {
  std::vector<match_group> kept;
  for (match_group& group : groups) {
    const auto crossed = std::ranges::find_if(
        kept, [&](const match_group& other) { return other.grids.intersects(group.grids); });
    if (crossed == kept.end()) {
      kept.push_back(std::move(group));
      continue;
    }
    // The earlier group keeps its type and gains the cells and links, which may now overlap
    // another kept group.
    crossed->grids.merge(group.grids);
    crossed->links.insert(crossed->links.end(), group.links.begin(), group.links.end());
  }
  return kept;
}

}  // namespace

std::vector<match_group> get_matches(const cls_m3_map& map) {
  std::vector<match_group> groups;
  for (int y = 1; y <= map.rows(); ++y) find_links(map, {{1, y}, towards::right, map.cols()}, groups);
  for (int x = 1; x <= map.cols(); ++x) find_links(map, {{x, 1}, towards::down, map.rows()}, groups);
  return groups;
}

std::vector<match_group> combine_matches(std::vector<match_group> groups) {
  // Repeats until a pass merges nothing. When a column crosses two rows, the first pass joins it
  // to the upper row and the second adds the lower: 3, 2, 1 groups.
  for (std::size_t before = 0; groups.size() > 1 && groups.size() != before;) {
    before = groups.size();
    groups = merge_once(std::move(groups));
  }
  return groups;
}

}  // namespace game::rules
