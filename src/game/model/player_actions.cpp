// What the player does to the engine: swaps and boosters.
#include <algorithm>

#include "game/model/cls_m3_gamecore.hpp"
#include "game/model/rules/boosters.hpp"
#include "game/model/rules/swaps.hpp"

namespace game {

// A chance names the element that makes the line as `from`, but a swap is the same from either
// end, so both directions are compared.
bool cls_m3_gamecore::can_move_match(cell from, cell to) const {
  return std::ranges::any_of(move_chances_, [&](const move_chance& chance) {
    return (chance.from == from && chance.to == to) || (chance.from == to && chance.to == from);
  });
}

// A pair that cannot move at all leaves no record; a pair that makes no line leaves only a
// move-back. Neither changes the board or counts as a valid move.
bool cls_m3_gamecore::move(cell from, cell to) {
  clear_ani_data();
  if (!rules::is_movable(state_.map, from, to)) return false;
  if (!can_move_match(from, to)) {
    add_ani_data(moveback_record{from, to});
    return false;
  }

  add_ani_data(move_record{from, to});
  rules::make_swap(state_, {from, to});
  ++valid_moves_;
  begin_settling();
  return true;
}

bool cls_m3_gamecore::arrow_can_use(cell at) const {
  return rules::arrow_can_hit(state_.map.get_grid(at));
}

// `at` matters to the arrow alone, and a refused arrow returns before the state is touched.
bool cls_m3_gamecore::use_item(item name, cell at) {
  clear_ani_data();
  if (name == item::arrow && !arrow_can_use(at)) return false;

  log_collections();
  state_.element28_down = {};
  switch (name) {
    case item::lightall: add_ani_data(rules::light_all(state_)); break;
    case item::arrow: add_ani_data(rules::shoot_arrow(state_, at)); break;
    case item::moremoves: add_ani_data(rules::add_more_moves(state_)); break;
  }
  log_collections();
  begin_settling();
  return true;
}

}  // namespace game
