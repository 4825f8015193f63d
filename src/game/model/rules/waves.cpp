/*
 * Works out which waves a set of matches sends and which cells they light or clear. Each group
 * yields its own waves; these are then walked to the board's edge together, and each cell reached
 * is judged once. The play state is only read, so a cell lit by one wave is not cleared by another
 * in the same call.
 */
#include "game/model/rules/waves.hpp"

#include <algorithm>

namespace game::rules {
namespace {

using namespace mod_grid;

/// From this length on, a line also sends waves sideways from its inner cells.
constexpr int long_link = 5;

/// Adds the wave that leaves `start`, unless it would meet nothing or the group already sends it.
void send_wave(const cls_m3_map& map, const match_group& group, cell start, cell step,
               std::vector<wave>& waves) {
  // Skips the group's own cells and holes, so the wave starts at the last cell skipped and `first`
  // is the first one it meets.
  cell first = start;
  while (group.grids.contains(first) || map.get_grid(first) == HOLE) first = first + step;
  if (!map.is_pos_in_range(first)) return;

  const cell origin = first - step;
  const auto is_same = [&](const wave& sent) { return origin == sent && step == cell{sent.xdir, sent.ydir}; };
  // A row through the middle of a column of five sends the same sideways waves as the column's
  // inner cell, hence the check.
  if (std::ranges::none_of(waves, is_same)) waves.push_back({origin, step.x, step.y});
}

std::vector<wave> waves_of(const cls_m3_map& map, const match_group& group) {
  std::vector<wave> waves;
  for (const link& line : group.links) {
    // A lone line of the shortest length sends nothing, but the same line in a group of several
    // does.
    if (line.link_count == shortest_link && group.links.size() == 1) continue;
    send_wave(map, group, line.first, cell{} - line.step, waves);
    send_wave(map, group, line.last(), line.step, waves);
    if (line.link_count < long_link) continue;

    const cell across{line.step.y, line.step.x};
    // The ends are left out. A line of five has three inner cells, so it sends up to 2 + 6 = 8
    // waves.
    for (int i = 1; i < line.link_count - 1; ++i) {
      send_wave(map, group, line.at(i), cell{} - across, waves);
      send_wave(map, group, line.at(i), across, waves);
    }
  }
  return waves;
}

bool wave_clears(const goal_progress& goals, int v) {
  if (element_is_barrel(v)) return true;
  if (!element_is_basic(v) || !is_lit(v)) return false;
  const int type = element_type(v);
  // A lit element on a field also counts towards the goal whose number is its type plus the sprout
  // offset.
  return goals.has_goal(type) || (is_field(v) && goals.has_goal(type + ELEMENT_TYPE_ADD_TO_SPROUT));
}

/// Every cell outside `matched` that a wave passes, by time and then in cell order.
std::vector<wave_target> cells_reached(const cls_m3_map& map, const std::vector<wave>& waves,
                                       cell_set matched) {
  cell_set reached;
  cell_table<int> earliest;
  for (const wave& sent : waves) {
    const cell step{sent.xdir, sent.ydir};
    int t = 1;
    for (cell at = sent + step; map.is_pos_in_range(at); at = at + step, ++t) {
      // Time runs on over matched cells: with one at t = 2, the cell behind it is still reached at
      // 3.
      if (matched.contains(at)) continue;
      earliest[at] = reached.contains(at) ? std::min(earliest[at], t) : t;
      reached.insert(at);
    }
  }

  std::vector<wave_target> targets;
  for (const cell at : reached) targets.push_back({at, earliest[at]});
  std::ranges::stable_sort(targets, {}, &wave_target::t);
  return targets;
}

}  // namespace

wave_effects get_match_waves(const play_state& state, const std::vector<match_group>& groups) {
  wave_effects effects;
  cell_set matched;
  for (const match_group& group : groups) {
    // The cells of all groups must be merged before the walk, or one group's wave could target
    // another group's match.
    matched.merge(group.grids);
    for (const wave& sent : waves_of(state.map, group)) effects.waves.push_back(sent);
  }
  if (effects.waves.empty()) return effects;

  for (const wave_target& target : cells_reached(state.map, effects.waves, matched)) {
    const int v = state.map.get(target);
    if (state.goals.can_be_lit(v)) effects.light_targets.push_back(target);
    if (wave_clears(state.goals, v)) effects.clear_targets.push_back(target);
  }
  return effects;
}

}  // namespace game::rules
