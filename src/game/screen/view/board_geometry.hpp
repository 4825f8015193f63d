// Where cells lie in the board's own units. The board is drawn at half scale.
#pragma once

#include "game/model/cell.hpp"
#include "platform/geometry.hpp"

namespace game {

/// The side of a cell in board units.
inline constexpr float grid_size = 156;
inline constexpr float board_scale = 0.5F;
/// The side, in content units, of the room that is kept for a board of any size.
inline constexpr float board_area = max_board_side * grid_size * board_scale;

/// Holds for positions between cells and off the board too.
constexpr platform::point centre_of(double x, double y) {
  return {static_cast<float>(x - 0.5) * grid_size, static_cast<float>(y - 0.5) * grid_size};
}

constexpr platform::point centre_of(cell at) {
  return centre_of(at.x, at.y);
}

constexpr bool is_within(cell at, board_size size) {
  return at.x >= 1 && at.x <= size.cols && at.y >= 1 && at.y <= size.rows;
}

}  // namespace game
