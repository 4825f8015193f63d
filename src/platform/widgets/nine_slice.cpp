/*
 * Stretches a picture while its corners keep their size. The same division into nine cells serves
 * twice: once on the picture to cut its frames, and once on the wanted size to place the images
 * that show them. Both go row by row from the top left, and piece, frame and cell are matched by
 * that order alone.
 */
#include "platform/widgets/nine_slice.hpp"

#include <algorithm>

namespace platform {
namespace {

/// The nine cells of a box, row by row.
std::array<rect, 9> cells_of(const rect& box, const insets& margins) {
  // A box 100 wide with margins of 20 and 30 gives widths of 20, 50 and 30. In a box narrower than
  // its margins the middle becomes 0 instead of negative, and the corners overlap.
  const std::array widths{margins.left, std::max(0.0F, box.width - margins.left - margins.right),
                          margins.right};
  const std::array heights{margins.top, std::max(0.0F, box.height - margins.top - margins.bottom),
                           margins.bottom};
  const std::array lefts{box.left, box.left + margins.left, box.right() - margins.right};
  const std::array tops{box.top, box.top + margins.top, box.bottom() - margins.bottom};

  std::array<rect, 9> cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Cell 5, for example, is column 2 of row 1: the middle of the right edge.
    cells[i] = {lefts[i % 3], tops[i / 3], widths[i % 3], heights[i / 3]};
  }
  return cells;
}

sheet_ptr sheet_of(texture_ptr picture, size picture_size, const insets& margins) {
  sheet_options options{.content_size = picture_size};
  cut_in_nine({0, 0, picture_size.width, picture_size.height}, margins, options.frames);
  return std::make_shared<image_sheet>(std::move(picture), std::move(options));
}

}  // namespace

void cut_in_nine(const rect& area, const insets& margins, std::vector<sheet_frame>& frames) {
  // Appends nine frames and keeps those already there, so one sheet can hold several cut areas.
  for (const rect& cell : cells_of(area, margins)) frames.push_back(sheet_frame::untrimmed(cell));
}

nine_slice::nine_slice(platform::stage& stage, const sheet_ptr& sheet, int first_frame, size extent)
    : group(stage) {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // Needs nine frames in a row, in the order in which `cut_in_nine` adds them.
    pieces_[i] = &add<image>(sheet, first_frame + static_cast<int>(i));
  }
  // The top left piece gives the left and top margins, the bottom right one the other two. This
  // has to be read before `set_size` changes the pieces.
  margins_ = {pieces_.front()->width(), pieces_.front()->height(), pieces_.back()->width(),
              pieces_.back()->height()};
  set_size(extent);
}

nine_slice::nine_slice(platform::stage& stage, texture_ptr picture, size picture_size, const insets& margins,
                       size extent)
    : nine_slice(stage, sheet_of(std::move(picture), picture_size, margins), 1, extent) {}

void nine_slice::set_size(size extent) {
  // The cells lie around the origin, so the group's position is the centre of the box.
  const auto cells = cells_of(rect::around({}, extent), margins_);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    pieces_[i]->set_size({cells[i].width, cells[i].height});
    pieces_[i]->set_position(cells[i].center());
  }
}

}  // namespace platform
