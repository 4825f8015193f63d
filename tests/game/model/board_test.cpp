/*
 * Tests how cls_m3_map packs a cell into one decimal number and in which order it returns cells.
 * Setters are applied to a one-cell board and the whole number is compared; scans and neighbour
 * sets run on a small fixed board.
 */
#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"

namespace game {
namespace {

using namespace fixtures;
using testing::ElementsAre;

TEST(board, a_setter_changes_only_its_own_digits) {
  const struct {
    void (cls_m3_map::*setter)(cell, int);
    int value;
    int expected;
  } cases[] = {
      {&cls_m3_map::set_grid_element_int_value, 1, 12'81'0001},
      {&cls_m3_map::set_grid_element_status, 7, 12'81'0770},
      {&cls_m3_map::set_grid_element_status_a, 5, 12'81'5170},
      {&cls_m3_map::set_grid_element_status_b, 0, 12'81'3070},
      {&cls_m3_map::set_grid_frame_type, 3, 12'03'3170},
      {&cls_m3_map::set_grid_frame_flag, 0, 10'81'3170},
      {&cls_m3_map::set_grid_frame_status, 2, 22'81'3170},
  };
  for (const auto& [setter, value, expected] : cases) {
    // The second call aims at column 2, outside this one-cell board, and must be ignored. In the
    // table, status 7 turns 3170 into 0770: it replaces the thousands and hundreds together, while
    // status_a and status_b replace one of them each.
    cls_m3_map map(layout_rows{{12'81'3170}});
    (map.*setter)({1, 1}, value);
    (map.*setter)({2, 1}, value);
    EXPECT_EQ(map.get({1, 1}), expected);
  }
}

TEST(board, scans_go_by_row_and_sets_by_column) {
  const cls_m3_map map({{10, bubble + 12, bubble + 18}, {net + 13, bubble + 2, 0}});
  EXPECT_THAT(map.get_grids_of_basic_element(), ElementsAre(cell{2, 1}, cell{3, 1}, cell{1, 2}));
  EXPECT_THAT(change_xy_key_table(map.get_side_grids({{2, 1}, {2, 2}})),
              ElementsAre(cell{1, 1}, cell{1, 2}, cell{3, 1}, cell{3, 2}));
  EXPECT_EQ(map.get_side_8_grids({1, 1}), (cell_set{{1, 2}, {2, 1}, {2, 2}}));
  // Keys run down the columns: with two rows, cell (3, 1) is (3 - 1) * 2 + 1 = 5. Sets are ordered
  // by these keys, scans by row.
  EXPECT_EQ(map.make_xy_key({3, 1}), 5);
  EXPECT_EQ(map.get_bubble_count(), 2);
  // Reading outside the board gives -1, which differs from the 0 of a hole.
  EXPECT_EQ(map.get_grid({0, 1}, mod_grid::element_type), -1);
}

}  // namespace
}  // namespace game
