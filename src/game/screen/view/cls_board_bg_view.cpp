/*
 * Draws a board of any shape from one texture. The constructor walks the grid and a margin of one
 * cell around it: a cell of the board gets a checker tile, any other cell gets up to four quarter
 * pieces. piece_name() spells out which neighbours belong to the board, and add_piece() looks that
 * name up in the frame table, so the table alone decides which corners are drawn.
 */
#include "game/screen/view/cls_board_bg_view.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "game/screen/view/board_geometry.hpp"
#include "platform/display/image.hpp"

namespace game {
namespace {

constexpr float half_cell = grid_size / 2;
constexpr float sheet_side = 5 * grid_size;

/// In half cells. A border piece is named by its quadrant and by which of the four cells that meet at the
/// quadrant's outer corner belong to the board, in reading order.
struct named_frame {
  std::string_view name;
  float x;
  float y;
  float side = 1;
};

// clang-format off
constexpr std::array<named_frame, 30> frames{{
    {"GRID1", 2, 2, 2}, {"GRID2", 4, 2, 2},
    {"LT0010", 8, 2}, {"RT0001", 1, 2}, {"LB0001", 2, 1}, {"RB0001", 1, 1},
    {"LT0100", 2, 8}, {"RT0100", 1, 8}, {"LB0010", 8, 1}, {"RB0010", 7, 1},
    {"LT0110", 4, 4}, {"RT0101", 1, 4}, {"LB0011", 4, 1}, {"RB0011", 3, 1},
    {"LT1000", 8, 8}, {"RT1000", 7, 8}, {"LB1000", 8, 7}, {"RB0100", 1, 7},
    {"LT1010", 8, 4}, {"RT1001", 5, 4}, {"LB1001", 4, 5}, {"RB0101", 1, 2},
    {"LT1100", 4, 8}, {"RT1100", 3, 8}, {"LB1010", 8, 3}, {"RB0110", 5, 5},
    {"LT1110", 4, 4}, {"RT1101", 5, 4}, {"LB1011", 4, 5}, {"RB0111", 5, 5},
}};
// clang-format on

struct quadrant {
  std::string_view name;
  cell side;
};

constexpr std::array<quadrant, 4> quadrants{
    {{"LT", {-1, -1}}, {"RT", {1, -1}}, {"LB", {-1, 1}}, {"RB", {1, 1}}}};

platform::sheet_ptr cut_sheet(platform::texture_ptr image) {
  platform::sheet_options options{.content_size = platform::size{sheet_side, sheet_side}};
  // The sheet's frames keep the order of the table, and add_piece() relies on that for its frame
  // numbers.
  for (const named_frame& frame : frames) {
    const float side = frame.side * half_cell;
    options.frames.push_back(
        platform::sheet_frame::untrimmed({frame.x * half_cell, frame.y * half_cell, side, side}));
  }
  return std::make_shared<platform::image_sheet>(std::move(image), std::move(options));
}

std::string piece_name(cell_set board_map, cell at, const quadrant& corner) {
  // For the cell {0, 3} and RT the four cells start at {0, 2}. If only column 1 is filled, the
  // name becomes RT0101. The digit of the cell itself is 0, as borders are made for cells off the
  // board.
  const cell top_left{std::min(at.x, at.x + corner.side.x), std::min(at.y, at.y + corner.side.y)};
  std::string name(corner.name);
  for (const cell step : {cell{0, 0}, cell{1, 0}, cell{0, 1}, cell{1, 1}}) {
    name += board_map.contains(top_left + step) ? '1' : '0';
  }
  return name;
}

}  // namespace

cls_board_bg_view::cls_board_bg_view(platform::stage& stage, cell_set board_map, board_size map_size,
                                     platform::texture_ptr image)
    : group(stage), sheet_(cut_sheet(std::move(image))) {
  // Added first, so that the border lies over the tiles.
  group& tiles = add();
  group& border = add();
  // The margin from 0 to cols + 1 and rows + 1 gives the outermost cells of the board their outer
  // border.
  for (int x = 0; x <= map_size.cols + 1; ++x) {
    for (int y = 0; y <= map_size.rows + 1; ++y) {
      if (board_map.contains({x, y})) {
        add_piece(tiles, (x + y) % 2 == 0 ? "GRID1" : "GRID2", centre_of(x, y));
      } else {
        add_border(border, board_map, {x, y});
      }
    }
  }
}

void cls_board_bg_view::add_border(group& border, cell_set board_map, cell at) const {
  for (const quadrant& corner : quadrants) {
    // A piece is half a cell wide, so its centre lies a quarter of a cell from the cell's centre
    // on both axes.
    add_piece(border, piece_name(board_map, at, corner),
              centre_of(at.x + corner.side.x / 4.0, at.y + corner.side.y / 4.0));
  }
}

void cls_board_bg_view::add_piece(group& layer, std::string_view name, platform::point at) const {
  const auto* frame = std::ranges::find(frames, name, &named_frame::name);
  if (frame == frames.end()) return;  // A corner that no cell touches.

  // Frame numbers start at 1, table positions at 0.
  auto& piece = layer.add<platform::image>(sheet_, static_cast<int>(frame - frames.begin()) + 1);
  piece.id = name;
  piece.set_position(at);
}

}  // namespace game
