/*
 * Plays one match step. Crossing lines are merged into groups, the waves they set off add groups
 * of one cell, and the groups are then resolved one after another against the map, the goals and
 * the shared entries. A group either sinks whole in mud or goes through multipliers, jars,
 * clearing and neighbours, in that order. Emptying full jars and sending off bees wait until the
 * last group is done. An entry keeps the value its cell had when first touched, while the map
 * changes underneath.
 */
#include "game/model/rules/clearing.hpp"

#include <algorithm>
#include <utility>

#include "game/model/rules/bees.hpp"
#include "game/model/rules/grid_entries.hpp"
#include "game/model/rules/waves.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

/// Resolves one group. The groups of a step share their entries, so that a block or a hive is touched once.
class group_resolver {
public:
  group_resolver(play_state& state, grid_entries& entries, const match_group& group)
      : state_(state),
        map_(state.map),
        entries_(entries),
        group_(group),
        side_grids_(map_.get_side_grids(group.grids)) {}

  /// Adds the jars that it fills up to `full_jars`.
  void resolve(cell_set& full_jars) {
    // One cell in upright mud takes the whole group down: no multiplier, jar or neighbour is
    // touched and nothing is collected.
    if (touches_mud()) {
      for (const cell at : group_.grids) sink_in_mud(at);
      return;
    }
    apply_multipliers();
    // Pouring reads the group's cells from the map and needs the final multiplier, so it stands
    // after the multipliers and before clear_cell() changes those cells.
    fill_jars(full_jars);
    const cell combine_point = choose_combine_point();
    for (const cell at : group_.grids) clear_cell(at, combine_point);
    hit_neighbours();
  }

  /// What the group collected for its own colour, and where to show it.
  score_text score() const {
    // Call this after resolve(), which opens the entry that at() dereferences for each cell.
    int points = 0;
    for (const cell at : group_.grids) points += entries_.at(at).points_for(group_.element_type);

    if (group_.from_wave()) {
      const grid_info& entry = entries_.at(group_.grids.front());
      const bool grew = entry.collections.contains(group_.element_type + ELEMENT_TYPE_ADD_TO_SPROUT);
      return {.text_pos = midpoint(entry, entry), .points = grew ? 0 : points, .t = group_.t};
    }
    // Text for lines sits halfway along the longest link: from x 2 to x 5 in a row gives x 3.5. Of
    // equally long links the first wins.
    const link& longest = *std::ranges::max_element(group_.links, {}, &link::link_count);
    return {.text_pos = midpoint(longest.first, longest.last()), .points = points, .t = 1};
  }

private:
  static score_text::position midpoint(cell a, cell b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

  // The extra point for a wave is added before multiplying: an element worth 1 beside a factor of
  // 3 gives (1 + 1) * 3 = 6.
  int points_of(int v) const { return (element_points(v) + (group_.from_wave() ? 1 : 0)) * multiplier_; }

  /// A barrel that a wave opens hatches instead.
  bool fits_in_jar() const { return element_is_basic(group_.element_type) || !group_.from_wave(); }

  template <class Test>
  bool any_cell(Test test) const {
    for (const cell at : group_.grids) {
      if (test(map_.get(at))) return true;
    }
    return false;
  }

  bool touches_mud() const { return any_cell(is_upright_mud); }

  /// Multipliers only stir for a group that serves a goal, by its colour or by a field under it.
  bool serves_a_goal() const {
    const auto counts_for = [this](int code) {
      return is_match(code, group_.element_type) && state_.goals.has_goal(code);
    };
    return counts_for(group_.element_type) || any_cell([&](int v) { return counts_for(frame_type(v)); });
  }

  void apply_multipliers() {
    for (const cell at : side_grids_) {
      if (!element_is_multiplier(map_.get(at)) || !serves_a_goal()) continue;
      // Factors compound: multipliers of status 2 and 3 beside one group give 1 * 2 * 3 = 6.
      multiplier_ = use_multiplier(entries_, at, group_.grids, group_.t, multiplier_);
    }
  }

  void fill_jars(cell_set& full_jars) {
    for (const cell at : side_grids_) {
      const int v = map_.get(at);
      if (!element_is_jar(v) || !is_match(element_type(v), group_.element_type)) continue;

      // Set even when pour_into() adds nothing, as for a barrel opened by a wave; clear_cell()
      // therefore asks fits_in_jar() again.
      jar_ = true;
      grid_info& entry = entries_.open(at, grid_method::jar, group_.t);
      // A jar of status 5 beside three cells worth 1 keeps a room of 2. With a multiplier of 2 the
      // pour is 6, so the jar is full.
      const int room = element_status(v) - pour_into(entry);
      if (room > 0) {
        map_.set_grid_element_status(at, room);
      } else {
        // The goal itself is raised in deal_matches(). The set holds a cell once, so a jar filled
        // by two groups counts once.
        full_jars.insert(at);
        note_collection(state_.goals, entry, element_type(v), 1);
      }
    }
  }

  /// Returns the points poured.
  int pour_into(grid_info& jar) const {
    if (!fits_in_jar()) return 0;
    jar_fill& fill = jar.fills.emplace_back(jar_fill{.t = group_.t});
    int poured = 0;
    for (const cell at : group_.grids) {
      const int v = map_.get(at);
      fill.grids.push_back({at, element_int_value(v), points_of(v)});
      poured += points_of(v);
    }
    return poured;
  }

  /// Barrels merge where the player swapped; after a fall, on the one that fell furthest.
  cell choose_combine_point() const {
    const auto& swap = state_.last_move_grids;
    cell furthest = group_.grids.front();
    for (const cell at : group_.grids) {
      if (swap && (at == swap->from || at == swap->to)) return at;
      // Strictly greater, so on a tie the earlier cell stays. A wave's group has a single cell,
      // which is its own combine point.
      if (state_.element28_down[at] > state_.element28_down[furthest]) furthest = at;
    }
    return furthest;
  }

  grid_info& open_cleared(cell at) {
    // The entry may exist already, for instance when a wave lit the cell. It then keeps its first
    // method, time and value.
    grid_info& entry = entries_.open(at, grid_method::clear, group_.t);
    entry.from_wave = group_.from_wave();
    entry.flags.multiplier = multiplier_;
    if (has_net(entry.int_value)) remove_net(map_, entry);
    return entry;
  }

  void sink_in_mud(cell at) {
    grid_info& entry = open_cleared(at);
    entry.flags.mud_splash = true;
    if (is_upright_mud(entry.int_value)) splash_mud(map_, entry);
    leave_remains(map_, entry);
  }

  void clear_cell(cell at, cell combine_point) {
    grid_info& entry = open_cleared(at);
    grid_flags& flags = entry.flags;
    const int v = entry.int_value;
    const int type = group_.element_type;

    flags.jar = jar_ && fits_in_jar();
    flags.bubble = has_bubble(v);
    if (flags.bubble) {
      // Counted with or without a jar, because the supply of new bubbles is worked out from this
      // number.
      ++state_.bubble_clear;
      if (!jar_) collect(state_.goals, entry, ELEMENT_TYPE_BUBBLE, 1);
    }
    if (!flags.jar) {
      flags.pool = is_pool(v) && !flags.bubble && element_is_basic(v) && type != ELEMENT_TYPE_BASIC_18;
      flags.grow = grows_goal(state_.goals, v, type);
      flags.combinedest = element_is_barrel(v) && at == combine_point;
      // Of three barrels in a line, two point to the combine point and the third hatches there in
      // leave_remains().
      if (element_is_barrel(v) && at != combine_point) flags.combinesrc = combine_point;
      // A pooled element is not collected, since leave_remains() keeps it on the board in a
      // bubble.
      if (!flags.pool) collect(state_.goals, entry, flags.grow ? frame_type(v) : type, points_of(v));
    }
    leave_remains(map_, entry);
  }

  void hit_neighbours() {
    for (const cell at : side_grids_) {
      // A cell with an entry has had its part in this step, so a block between two groups loses
      // one status, not two.
      if (entries_.contains(at)) continue;
      const int v = map_.get(at);
      if (element_is_block(v) && element_status(v) > 0) {
        wear_down(state_, entries_.open(at, grid_method::block, group_.t));
      } else if (has_bee(v)) {
        // Only marks the cell; deal_matches() lets the bee fly once all groups are resolved.
        entries_.open(at, grid_method::bee, group_.t);
      }
    }
  }

  play_state& state_;
  cls_m3_map& map_;
  grid_entries& entries_;
  const match_group& group_;
  cell_set side_grids_;
  int multiplier_ = 1;
  bool jar_ = false;  ///< The group touches a jar that accepts it.
};

/// Lights what the waves light, and adds a group of one for each cell that they clear.
std::vector<wave> run_waves(play_state& state, grid_entries& entries, std::vector<match_group>& groups) {
  wave_effects effects = get_match_waves(state, groups);
  for (const wave_target& target : effects.light_targets) {
    // Opened before the light is set, so a new entry holds the unlit value.
    entries.open(target, grid_method::light, target.t);
    state.map.set_grid_element_status_b(target, 1);
  }
  for (const wave_target& target : effects.clear_targets) {
    groups.push_back({.grids = {target}, .element_type = element_type(state.map.get(target)), .t = target.t});
  }
  return std::move(effects.waves);
}

}  // namespace

clear_record deal_matches(play_state& state, std::vector<match_group> links) {
  // Merged before the waves run, so their groups of one stay separate and follow those of the
  // lines.
  std::vector<match_group> groups = combine_matches(std::move(links));
  grid_entries entries(state.map);
  clear_record record{.moves = state.moves,
                      .waves = run_waves(state, entries, groups),
                      .match_times = state.count_in_this_move.match};

  // A full jar stays until every group has had its turn, so that all those beside it go in.
  cell_set full_jars;
  for (const match_group& group : groups) {
    group_resolver resolver(state, entries, group);
    resolver.resolve(full_jars);
    if (const score_text text = resolver.score(); text.points > 0) record.matches.push_back(text);
    state.star_count += group.grids.size();
  }
  for (const cell at : full_jars) {
    state.goals.add(element_type(state.map.get(at)), 1);
    state.map.set_grid_element_int_value(at, ELEMENT_TYPE_EMPTY);
  }
  // cells() returns a copy, so entries added during the loop are not visited.
  for (const cell at : entries.cells()) {
    if (entries.at(at).method == grid_method::bee) fly_bee(state, entries, entries.at(at));
  }

  // Without this, steps after a fall would still merge barrels at the swapped cells instead of
  // going by fall distance.
  state.last_move_grids.reset();
  record.star_count = state.star_count;
  record.grids = std::move(entries).in_cell_order();
  return record;
}

}  // namespace game::rules
