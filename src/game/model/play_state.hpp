// Everything that changes while a level is played. The rules in rules/ are functions over it; a copy is an
// independent game.
#pragma once

#include <memory>
#include <optional>

#include "game/model/cls_m3_map.hpp"
#include "game/model/gamecore_log.hpp"
#include "game/model/goal_progress.hpp"
#include "game/model/level_obj.hpp"
#include "quorvane/core/mod_random.hpp"

namespace game {

enum class play_status { playing = 0, success = 1, out_of_moves = 2 };

struct cell_swap {
  cell from;
  cell to;

  friend bool operator==(const cell_swap&, const cell_swap&) = default;
};

/// Steps of each kind since the last legal swap.
struct step_counts {
  int down = 0;
  int match = 0;
  int chance = 0;
};

/// The value of `moves` when mud last came back and when a weed last grew: each happens once a move.
struct restore_marks {
  int mud = 0;
  int weed = 0;
};

struct play_state {
  /// The level as it is laid out, its placeholders not yet filled.
  explicit play_state(level_obj source)
      : level(std::make_shared<const level_obj>(std::move(source))),
        map(level->layout_map),
        goals(level->challenge),
        moves(level->moves_limited),
        check_restore_moves{.mud = moves, .weed = moves} {}

  int full_moves() const { return level->moves_limited; }

  std::shared_ptr<const level_obj> level;
  cls_m3_map map;
  goal_progress goals;
  quorvane::RandomObj obj_random{0};  ///< Every random decision of the rules is drawn from it.
  double fortune = 0;                 ///< Luck: tilts new elements towards the goal colours.

  int moves;
  play_status level_status = play_status::playing;
  int star_count = 0;    ///< The match meter: cells cleared since it was last emptied.
  int bubble_clear = 0;  ///< Bubbles popped so far.

  std::optional<cell_swap> last_move_grids;  ///< The last swap, until its first clear.
  step_counts count_in_this_move;
  /// For each cell where a barrel 28 has landed since the last clear, the length of its path; else 0.
  cell_table<int> element28_down;

  restore_marks check_restore_moves;
  std::optional<int> use_arrow_in_this_move;  ///< The value of `moves` at the last arrow.
  bool weed_cleaned_flag = false;             ///< A weed was destroyed during this move.

  /// Filled by check_type_1 alone, which the game never calls; emptied by every legal swap.
  cell_set grid_element_type_1;

  /// Where the rules write their lines, shared with every copy. Null: nowhere.
  gamecore_log* log = nullptr;
};

}  // namespace game
