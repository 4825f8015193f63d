#include "playtest/players.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "game/model/rules/clearing.hpp"
#include "game/model/rules/random_pick.hpp"
#include "game/model/rules/swaps.hpp"

namespace tools {
namespace {

using namespace game;
using namespace game::mod_grid;

/// What it is worth, in goal items, to prepare one: lighting, hatching or dropping it, or trapping a bubble.
constexpr double prepared_item = 0.4;
// These are in whole goals.
constexpr double obstacle_hit = 0.015;
/// A clear low on the board stirs more of it.
constexpr double cleared_cell_per_row = 0.0002;

std::vector<cell_swap> distinct_swaps(const cls_m3_gamecore& engine) {
  std::vector<cell_swap> swaps;
  for (const move_chance& chance : engine.move_chances()) {
    if (std::ranges::find(swaps, cell_swap{chance.to, chance.from}) == swaps.end()) {
      swaps.push_back({chance.from, chance.to});
    }
  }
  return swaps;
}

/// Adds up what one clear does for each goal, counting work begun as part of an item.
class clear_appraisal {
public:
  explicit clear_appraisal(const clear_record& record) {
    for (const grid_info& entry : record.grids) add(entry);
  }

  /// Goals that lag behind weigh more; what goes beyond a goal is worth nothing.
  double value(const goal_progress& goals) const {
    double total = side_benefits_;
    for (const goal& wanted : goals.challenge()) {
      const auto gained = progress_.find(wanted.element);
      const auto missing = static_cast<double>(goals.missing(wanted));
      if (gained == progress_.end() || wanted.count <= 0) continue;
      total += std::min(gained->second, missing) / wanted.count * (0.5 + missing / wanted.count);
    }
    return total;
  }

private:
  void add(const grid_info& entry) {
    const int type = element_type(entry.int_value);
    for (const auto& [code, gain] : entry.collections) progress_[code] += gain.points;

    switch (entry.method) {
      case grid_method::clear: add_cleared(entry); break;
      case grid_method::light: prepare_colour(type); break;
      case grid_method::beedrop: prepare_colour(entry.change_to_element_int_value); break;
      case grid_method::block: add_wear(entry, 1); break;
      case grid_method::jar: add_wear(entry, points_poured(entry)); break;
      default: break;
    }
  }

  void add_cleared(const grid_info& entry) {
    side_benefits_ += cleared_cell_per_row * entry.y + (entry.flags.net ? obstacle_hit : 0);
    if (entry.flags.pool) progress_[ELEMENT_TYPE_BUBBLE] += prepared_item;
    if (entry.flags.combinedest) prepare_colour(basic_of_colour(entry.int_value));
  }

  void prepare_colour(int type) {
    progress_[type] += prepared_item;
    progress_[type + ELEMENT_TYPE_ADD_TO_SPROUT] += prepared_item / 2;
  }

  void add_wear(const grid_info& entry, int amount) {
    side_benefits_ += obstacle_hit;
    const int status = element_status(entry.int_value);
    if (amount < status) progress_[element_type(entry.int_value)] += static_cast<double>(amount) / status;
  }

  static int points_poured(const grid_info& jar) {
    int points = 0;
    for (const jar_fill& fill : jar.fills) {
      for (const jar_fill::piece& piece : fill.grids) points += piece.points;
    }
    return points;
  }

  std::map<int, double> progress_;
  double side_benefits_ = 0;
};

}  // namespace

cell_swap random_player(const cls_m3_gamecore& engine, quorvane::RandomObj& random) {
  return rules::pick_one(random, distinct_swaps(engine));
}

cell_swap careful_player(const cls_m3_gamecore& engine, quorvane::RandomObj& random) {
  const auto swaps = distinct_swaps(engine);
  play_state imagined = engine.state();
  cell_swap best = swaps.front();
  double best_value = -1;
  // Shuffled, so that ties do not favour one corner of the board.
  for (const cell_swap& swap : rules::table_random_pick(random, swaps, static_cast<int>(swaps.size()))) {
    imagined = engine.state();
    imagined.obj_random = random;
    rules::make_swap(imagined, swap);
    const clear_record record = rules::deal_matches(imagined, rules::get_matches(imagined.map));
    if (const double value = clear_appraisal(record).value(engine.state().goals); value > best_value) {
      best = swap;
      best_value = value;
    }
  }
  return best;
}

}  // namespace tools
