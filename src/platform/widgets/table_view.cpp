/*
 * Stacks rows downwards in a view that scrolls only vertically, and reports a tap on a row by its
 * index.
 */
#include "platform/widgets/table_view.hpp"

#include "platform/display/shapes.hpp"

namespace platform {

table_view::table_view(platform::stage& stage, const rect& box)
    : scroll_view(stage, {.box = box, .horizontal = false}) {}

group& table_view::insert_row(float row_height) {
  // Counted before the row is added, so the first one gets 0.
  const std::size_t index = row_count();
  group& row = content().add();
  row.y = next_top_;
  next_top_ += row_height;

  row.add<rectangle>(rect{0, 0, width(), row_height}, color::black(0));
  row.on_tap([this, index](const tap_event&) {
    row_released.emit(index);
    return true;
  });
  return row;
}

}  // namespace platform
