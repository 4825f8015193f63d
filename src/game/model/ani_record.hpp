// What the rules engine tells the play screen: one record for each step of the game, complete enough to be
// animated without asking the engine anything.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "game/model/goal_progress.hpp"
#include "game/model/grid_info.hpp"

namespace game {

/// A cell and its whole value before the step.
struct cell_value : cell {
  int int_value = 0;
};

/// A legal swap.
struct move_record {
  static constexpr std::string_view action = "move";
  cell from;
  cell to;
  bool moves_warnning = false;  ///< Five or fewer moves were left before it.
};

/// A swap that makes no line.
struct moveback_record {
  static constexpr std::string_view action = "moveback";
  cell from;
  cell to;
};

struct fall_point : cell {
  bool scale = false;  ///< Reached by a diagonal step, or the last point.
};

struct fall_path {
  int new_element = 0;   ///< The element value of a newcomer; 0 for an element that was on the board.
  int element_type = 0;  ///< 10 for a newcomer.
  int start = 0;         ///< The pass of gravity, from 0, in which it began to move.
  /// Every cell on its way. A newcomer's first point is the one above its generator, perhaps in row 0.
  std::vector<fall_point> p;
};

struct down_record {
  static constexpr std::string_view action = "down";
  std::vector<fall_path> paths;  ///< Elements that were on the board first, then newcomers.
};

/// A wave that runs to the board's edge. Its position is the cell before the first one it reaches.
struct wave : cell {
  int xdir = 0;
  int ydir = 0;
};

/// The points that one match collected for its own colour.
struct score_text {
  /// In cells; half-way between two for a line of even length.
  struct position {
    double x = 0;
    double y = 0;
  };

  position text_pos;
  int points = 0;
  int t = 0;
};

struct clear_record {
  static constexpr std::string_view action = "clear";
  int moves = 0;
  std::vector<grid_info> grids;  ///< In cell order.
  std::vector<wave> waves;
  std::vector<score_text> matches;
  int star_count = 0;   ///< The match meter after this step.
  int match_times = 0;  ///< How many clears came before this one since the last swap.
};

struct reshelf_record {
  struct grid : cell {
    int element_int_value = 0;
  };

  static constexpr std::string_view action = "reshelf";
  std::vector<grid> grids;
};

/// Mud comes back, a weed grows.
struct restore_record {
  struct weed_growth : cell {
    int int_value = 0;  ///< Its element digits are the new weed.
    cell from;          ///< The weed it spread from, which need not be a neighbour.
  };

  static constexpr std::string_view action = "restore";
  std::vector<cell_value> mud_back_grids;
  std::vector<weed_growth> weed_back_grids;  ///< At most one.
};

/// The full match meter lights up to five elements.
struct star_record {
  static constexpr std::string_view action = "star";
  std::vector<cell_value> grids;
};

struct level_success_record {
  static constexpr std::string_view action = "level_success";
};

struct outofmoves_record {
  static constexpr std::string_view action = "outofmoves";
  collection_map collections;
};

struct bomb_entry : grid_info {
  bool is_bomb = false;  ///< A bomb lands here; the other entries are its neighbours.
  int index = 0;         ///< The bomb's turn, from 1.
  int total_points = 0;  ///< What the bomb and its neighbours collected.
};

/// The moves left over turn into bombs. All their cells go at once, without a wait.
struct bomb_record {
  static constexpr std::string_view action = "bomb";
  std::vector<bomb_entry> grids;  ///< In cell order.
  int ani_moves = 0;
};

struct level_success_final_record {
  static constexpr std::string_view action = "level_success_final";
};

/// The enchanter sweeps over the board.
struct lightall_record {
  struct grid : cell_value {
    bool light = false;
  };

  static constexpr std::string_view action = "lightall";
  cell from;
  cell to;
  std::vector<std::vector<grid>> grids;  ///< For each column, its cells but the holes.
};

struct arrow_record {
  struct target : cell {
    int from = 0;  ///< 1 in the left half of the board, else -1.
  };

  static constexpr std::string_view action = "arrow";
  target pos;
  std::vector<grid_info> grids;  ///< In cell order.
};

struct moremoves_record {
  static constexpr std::string_view action = "moremoves";
  int moves = 0;
};

using ani_params =
    std::variant<move_record, moveback_record, down_record, clear_record, reshelf_record, restore_record,
                 star_record, level_success_record, outofmoves_record, bomb_record,
                 level_success_final_record, lightall_record, arrow_record, moremoves_record>;

struct ani_record {
  ani_params params;
  bool static_moves_warnning = false;  ///< Five or fewer moves are left.
  bool already_success = false;        ///< The goals are met.

  std::string_view action() const {
    return std::visit([](const auto& record) { return record.action; }, params);
  }

  template <class Record>
  bool is() const {
    return std::holds_alternative<Record>(params);
  }

  /// The params when they are of that kind, else null.
  template <class Record>
  const Record* as() const {
    return std::get_if<Record>(&params);
  }
};

}  // namespace game
