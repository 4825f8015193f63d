// A legal swap and the line it would make.
#pragma once

#include <vector>

#include "game/model/cell.hpp"

namespace game {

struct move_chance {
  cell from;  ///< The element that makes the line.
  cell to;    ///< Where it lands.
  /// Where the line's elements stand now: `from`, the rest of the row, then the rest of the column.
  std::vector<cell> match_grids;
};

}  // namespace game
