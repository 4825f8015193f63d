// A picture that stretches without distorting its corners. The nine pieces lie around the group's origin.
#pragma once

#include <array>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace platform {

struct insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// Appends the nine pieces of an area to a list of frames, row by row from the top-left.
void cut_in_nine(const rect& area, const insets& margins, std::vector<sheet_frame>& frames);

class nine_slice : public group {
public:
  /// From nine frames in a row of the sheet.
  nine_slice(platform::stage& stage, const sheet_ptr& sheet, int first_frame, size extent);
  /// From a whole picture, which counts as `picture_size` units.
  nine_slice(platform::stage& stage, texture_ptr picture, size picture_size, const insets& margins,
             size extent);

  void set_size(size extent);
  /// Row by row from the top-left, 0 to 8.
  image& piece(std::size_t index) const { return *pieces_.at(index); }

private:
  std::array<image*, 9> pieces_{};
  insets margins_;
};

}  // namespace platform
