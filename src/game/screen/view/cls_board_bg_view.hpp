// The board's shape behind the pieces: a checkered tile under each cell, and a border put together from
// quarter-cell pieces, so that every edge and corner of an irregular board gets its own.
#pragma once

#include <string_view>

#include "game/model/cell.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image_sheet.hpp"

namespace game {

class cls_board_bg_view : public platform::group {
public:
  /// `board_map` holds the cells that are no holes. Each piece has its frame's name as its id.
  cls_board_bg_view(platform::stage& stage, cell_set board_map, board_size map_size,
                    platform::texture_ptr image);

private:
  void add_border(group& border, cell_set board_map, cell at) const;
  void add_piece(group& layer, std::string_view name, platform::point at) const;

  platform::sheet_ptr sheet_;
};

}  // namespace game
