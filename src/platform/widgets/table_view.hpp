// A scrolling list of rows, without lines or background.
#pragma once

#include "platform/widgets/scroll_view.hpp"

namespace platform {

class table_view : public scroll_view {
public:
  table_view(platform::stage& stage, const rect& box);

  /// A tap on a row, but not on a button in it. Rows count from 0.
  signal<std::size_t> row_released;

  /// Appends a row and returns its group, whose origin is the row's top-left corner.
  group& insert_row(float row_height);
  std::size_t row_count() const { return content().child_count(); }

private:
  float next_top_ = 0;
};

}  // namespace platform
