// What a clear, an arrow or the end-of-level bombs did to one cell.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/model/cell.hpp"

namespace game {

enum class grid_method {
  none,             ///< Only in a bomb's reach.
  clear,            ///< The element was matched or hit; the flags say what became of it.
  light,            ///< A wave lit the element.
  multiplier,       ///< The multiplier raised a match beside it.
  jar,              ///< Matches beside the jar went into it.
  jar_without_ani,  ///< The arrow took one off the jar's room.
  block,            ///< The block took a hit.
  bee,              ///< The bee left this hive.
  beedest,          ///< A bee landed in this hive.
  beedrop,          ///< A bee dropped a new element here.
};

/// What one cell added to one goal.
struct collected {
  int index = 0;  ///< The goal's slot, from 1.
  int points = 0;

  friend bool operator==(const collected&, const collected&) = default;
};

struct bee_flight {
  std::optional<cell> dest_grid;  ///< Absent when no hive was free.
  int drop_element_int_value = 0;
  std::vector<cell> drop_grids;  ///< Up to three, in the order they were drawn.
};

struct grid_flags {
  bool mud_splash = false;         ///< The element's match touched upright mud.
  bool mud_hide = false;           ///< The mud on this very cell was splashed.
  bool net = false;                ///< A net was removed.
  bool bubble = false;             ///< A bubble popped.
  bool jar = false;                ///< The element went into a jar.
  bool grow = false;               ///< The cell's field took the points.
  bool pool = false;               ///< The element stays, trapped in a bubble.
  bool combinedest = false;        ///< The barrel becomes a basic element here.
  std::optional<cell> combinesrc;  ///< The barrel merges into that cell.
  int multiplier = 1;  ///< The match's factor; for the arrow, that of the last multiplier beside it.
  std::optional<bee_flight> bee;  ///< On the hive that the bee left.
};

/// The sides of a multiplier on which the match lay.
struct touched_sides {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;

  friend bool operator==(const touched_sides&, const touched_sides&) = default;
};

/// The elements of one match that go into a jar.
struct jar_fill {
  struct piece : cell {
    int element_int_value = 0;
    int points = 0;
  };

  int t = 0;
  std::vector<piece> grids;
};

struct grid_info : cell {
  int int_value = 0;  ///< The cell before the step.
  grid_method method = grid_method::none;
  int t = 0;  ///< When a wave reached the cell, from 1; 0 without a wave.
  bool from_wave = false;
  grid_flags flags;
  std::map<int, collected> collections;  ///< By goal code.

  touched_sides direction;              ///< Multipliers.
  std::vector<jar_fill> fills;          ///< Jars: one for each match that fed it.
  int element_status = 0;               ///< Blocks: the hits left after this one.
  int change_to_element_int_value = 0;  ///< Bee drops.

  /// What the cell added to the goal `code`; 0 when nothing.
  int points_for(int code) const {
    const auto found = collections.find(code);
    return found == collections.end() ? 0 : found->second.points;
  }
};

}  // namespace game
