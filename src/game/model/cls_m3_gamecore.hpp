// The rules engine of one level: no display, no files, no clock. Each call that changes the game queues at
// most one record; the caller plays it, then calls check(true) for as long as need_check() holds. A seed and
// a list of actions replay a game exactly, and a copy of the engine is an independent game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/ani_record.hpp"
#include "game/model/gamecore_log.hpp"
#include "game/model/move_chance.hpp"
#include "game/model/play_state.hpp"
#include "game/model/star_thresholds.hpp"

namespace game {

struct gamecore_params {
  level_obj level_data;
  int level = 0;  ///< The level's number.
  star_thresholds thresholds;
  int last_level_without_bombs = 5;
  double fortune = 0;              ///< The luck of the first fill.
  std::optional<int> random_seed;  ///< Saves the first draw from the shared generator.
  /// Asked once, after the first fill, for the luck of the rest of the level.
  std::function<double(int level, const fortune_tuning&)> level_start_handle_level_fortune;
  /// Shared by every engine of the game, and outlives them. Null: the engine writes no lines.
  gamecore_log* log = nullptr;
};

struct board_snapshot {
  std::vector<int> map_data;  ///< Row by row from the top.
  board_size map_size;
  std::vector<goal> challenge;
  collection_map collections;
  int moves = 0;
};

struct stars_and_score {
  int stars = 0;
  std::int64_t score = 0;
};

enum class item { lightall, arrow, moremoves };

class cls_m3_gamecore {
public:
  /// Fills the board, with seeds drawn from the shared generator of `random`. The board is not settled yet.
  cls_m3_gamecore(gamecore_params params, quorvane::mod_random& random);

  /// Runs the settle chain. In step mode it stops at the first step that acts and returns true. It returns
  /// false once nothing is left to do, which on a won level comes with the record "level_success_final".
  bool check(bool step_mode);
  bool need_check() const { return need_check_; }

  /// The record of the last call, or null. Valid until the next call that changes the game.
  /// Throws std::logic_error, after an error line, when a check outside step mode has queued several.
  const ani_record* get_ani_data() const;
  void clear_ani_data() { ani_data_.clear(); }

  /// Swaps two neighbours. False, with a "moveback" record, when that makes no line; false without a record
  /// when one of them cannot move.
  bool move(cell from, cell to);
  bool arrow_can_use(cell at) const;
  /// Uses a booster; only the arrow needs `at`. False, changing nothing, for a cell that the arrow cannot
  /// hit.
  bool use_item(item name, cell at = {});

  board_snapshot get_data() const;
  /// One of the legal swaps, while the level is being played.
  std::optional<move_chance> get_hint() const;
  /// The buds that have bloomed.
  std::vector<cell> get_all_flowers() const;
  stars_and_score get_levelstars_and_score(bool with_moves_bonus) const;

  const play_state& state() const { return state_; }
  const cls_m3_map& map() const { return state_.map; }
  const collection_map& collections() const { return state_.goals.collections(); }
  int moves() const { return state_.moves; }
  int star_count() const { return state_.star_count; }
  play_status level_status() const { return state_.level_status; }
  /// Legal swaps made in this level.
  int valid_moves() const { return valid_moves_; }
  /// The legal swaps of the settled board. A pair appears twice when both its elements make a line.
  const std::vector<move_chance>& move_chances() const { return move_chances_; }
  /// The last hint drawn, whatever the level's status.
  const std::optional<move_chance>& hint_data() const { return hint_data_; }
  /// Whether the engine has given up on a board that allows no swap, or that never comes to rest.
  bool is_dead_board() const { return dead_board_; }

  double fortune() const { return state_.fortune; }
  void set_fortune(double fortune) { state_.fortune = fortune; }

  int get_randseed() const { return randseed_; }
  void set_randseed(int seed);
  /// Switches the debug lines of every engine on this engine's log. Errors are written either way.
  void set_log(bool on);

  /// Marks, in every column, the lowest empty cell and all the cells above it. The game has no use for it.
  void check_type_1();

  /// Settles |trials| + 1 copies, each with a seed of its own, and adopts the seed that left the lowest
  /// get_check_score() (trials < 0) or the highest.
  void fortunetest_check(int trials, quorvane::mod_random& random);
  /// 0 when no goal is missing and no obstacle stands; lower the more there is left to do.
  std::int64_t get_check_score() const;

private:
  /// Fills up to |trials| copies of the board and adopts the seed that made the fewest lines (trials < 0) or
  /// the most.
  void fortunetest_init_fill(int trials, quorvane::mod_random& random);

  // The settle chain, in its order. A step returns whether it acted.
  bool run_next_step();
  bool check_down();
  bool check_match();
  bool check_match_chance();
  bool check_restore();
  bool check_star();
  bool check_level_success();
  bool check_level_outofmoves();
  bool check_bomb();
  bool check_success_final();

  bool can_move_match(cell from, cell to) const;
  /// The player has acted: the board needs settling, with a fresh allowance of steps and reshuffles.
  void begin_settling();
  /// Whether the falls and clears since the last action have used up their allowance.
  bool never_rests() const;

  void add_ani_data(ani_params params);

  void log(std::string_view name, std::int64_t value) const;
  void log_map(std::string_view text) const;
  void log_collections() const;

  play_state state_;
  int curr_level_;
  int last_level_without_bombs_;
  star_thresholds thresholds_;

  int randseed_ = 0;
  int valid_moves_ = 0;
  bool need_check_ = true;
  bool already_bomb_ = false;
  std::vector<move_chance> move_chances_;
  std::optional<move_chance> hint_data_;
  std::vector<ani_record> ani_data_;

  int reshuffles_in_a_row_ = 0;
  int cascade_steps_ = 0;
  bool dead_board_ = false;
};

}  // namespace game
