// Jars open, swallow the matches beside them piece by piece, close, and leave the board once they are full.
#include <algorithm>

#include "game/model/mod_grid.hpp"
#include "game/screen/ani/cls_m3_game_ani.hpp"

namespace game {
namespace {

using namespace mod_grid;
using namespace std::chrono_literals;
using platform::easing;
using quorvane::track;

/// A full jar shows no number.
void show_room(const quorvane::tui_node& jar, int room) {
  jar.set_child_text("lbl_count", room);
  jar.set_child_visible("lbl_count", room > 0);
}

}  // namespace

// Three stages of clips stand in for the jar's own sprite: one that opens, a back and front pair
// with the pieces dropping between them, and one that closes. The sprite returns when the closing
// clip is done. All times are worked out here, with jar.room counted down piece by piece as the
// drops are laid.
platform::milliseconds cls_m3_game_ani::ani_action_clear_jar(const grid_info& entry) {
  const int type = element_type(entry.int_value);
  const platform::point where = centre_of(entry);
  const tui_node sprite = board_.get_element(entry);
  const tui_node opening = effects_.front(sub_name(type, "open"), where);
  open_jar jar{.at = entry,
               .back = effects_.back(sub_name(type, "collect_back"), where),
               .front = effects_.front(sub_name(type, "collect_front"), where),
               .room = element_status(entry.int_value)};
  // Hidden right away, not after the delay: the opening clip is already on the board in its place.
  sprite.set_visible(false);
  jar.front.set_visible(false);
  show_room(opening, jar.room);
  show_room(jar.front, jar.room);

  const ms delay = cell_delay(entry.t);
  at(delay, [this, opening, front = jar.front] {
    play_effect_sound("jar_open");
    play_and_remove(opening, [front] { front.set_visible(true); });
  });

  // Also the closing time of a jar without fills, which then just opens and closes.
  ms filled = delay + timing_.open_jar_time;
  ms queue = 0ms;
  int points = 0;
  for (const jar_fill& fill : entry.fills) {
    // The queue holds back each match until the earlier ones are in. After a match of three pieces
    // it grows by fly_to_jar_top_time plus three drop_to_jar_time, exactly what those pieces need,
    // so a second match with the same t sets off as the last of them lands.
    const ms start = timing_.wave_grid_time * fill.t + queue + timing_.open_jar_time;
    int place = 0;
    for (const jar_fill::piece& piece : fill.grids) {
      points += piece.points;
      // Lowered before the drop is laid, and each drop keeps its own copy of the jar: with room
      // for 4, two pieces worth 1 show 3 and then 2. Points beyond the room stop at 0.
      jar.room = std::max(jar.room - piece.points, 0);
      filled = std::max(filled, drop_into_jar(jar, piece, start, place++));
    }
    queue += timing_.fly_to_jar_top_time + timing_.drop_to_jar_time * place;
  }

  // The jar is copied after the loop, so the closing clip and the sprite both get the final room.
  // The points of all fills appear as a single label.
  at(filled, [this, jar, type, where, sprite, points] {
    jar.back.tui_removeSelf();
    jar.front.tui_removeSelf();
    const tui_node closing = effects_.front(sub_name(type, "close"), where);
    show_room(closing, jar.room);
    show_room(sprite, jar.room);
    play_effect_sound("jar_close");
    play_and_remove(closing, [sprite] { sprite.set_visible(true); });
    effects_.show_plus(where, points);
  });

  const ms closed = filled + timing_.close_jar_time;
  // A full jar leaves only after it has closed, since retire_jar moves the sprite that the closing
  // clip brings back.
  return jar.room > 0 ? closed : retire_jar(entry, closed);
}

// Takes off one unit of room, whatever the entry holds, and shows it at the cursor. A status of 1
// becomes 0, so the number disappears and the jar retires at once.
platform::milliseconds cls_m3_game_ani::ani_action_clear_jar_without_ani(const grid_info& entry) {
  const int room = std::max(element_status(entry.int_value) - 1, 0);
  at(0ms, [room, sprite = board_.get_element(entry)] { show_room(sprite, room); });
  return room > 0 ? 0ms : retire_jar(entry, 0ms);
}

/// `jar.room` is what will be left once this piece is in. `place` counts the pieces of its match from 0.
platform::milliseconds cls_m3_game_ani::drop_into_jar(const open_jar& jar, const jar_fill::piece& piece,
                                                      ms start, int place) {
  // A match between two jars fills both, so the second gets copies.
  tui_node sprite = board_.take_element(piece);
  if (sprite) {
    board_.grp_effect_front.insert(*sprite);
  } else {
    sprite = board_.create_element(board_.grp_effect_front, piece.element_int_value, centre_of(piece));
  }

  const platform::point top = centre_of(jar.at + towards::up);
  const ms leaves = cur_time_ + start;
  const ms arrives = leaves + timing_.fly_to_jar_top_time;
  // The pieces of a match reach the top together and then drop in turn. Place 0 drops immediately;
  // place 2 waits two drop_to_jar_time and is in after a third.
  const ms drops = arrives + timing_.drop_to_jar_time * place;
  const ms end = drops + timing_.drop_to_jar_time;
  timeline_.add_obj_ani(
      sprite, {track::position({{leaves, centre_of(piece)},
                                {arrives, top},
                                {drops, top},
                                {end, centre_of(jar.at), easing::outBack}}),
               track::scale({{leaves, 1}, {arrives, 1}, {drops, {0.8, 1}}, {end, 0.5, easing::outBack}}),
               track::call(drops,
                           [this, jar](const tui_node& dropping) {
                             // Until now the piece flew in the front group. In the back group it
                             // can sink behind the jar's front clip.
                             board_.grp_effect_back.insert(*dropping);
                             // Only the text changes here, so a final 0 remains visible while the
                             // front clip plays; show_room hides it afterwards.
                             jar.front.set_child_text("lbl_count", jar.room);
                             // Forced, because otherwise only the first piece of the record would
                             // be heard.
                             play_effect_sound("jar_collect", true);
                             play_once(jar.back);
                             play_once(jar.front, [jar] { show_room(jar.front, jar.room); });
                           }),
               track::remove(end)});
  return end - cur_time_;
}

/// A full jar leaves its cell: for the goal panel, or for nowhere when no goal asks for it.
platform::milliseconds cls_m3_game_ani::retire_jar(const grid_info& entry, ms delay) {
  const int type = element_type(entry.int_value);
  // The cell is free as soon as this is laid, though the sprite stays on screen until the delay is
  // over.
  const tui_node sprite = board_.take_element(entry);
  if (const auto share = entry.collections.find(type); share != entry.collections.end()) {
    return delay + collection_anim({.from = entry,
                                    .time = delay,
                                    .element_int_value = type,
                                    .goal_code = type,
                                    .share = share->second,
                                    .move_obj = sprite});
  }
  return vanish(sprite, delay);
}

}  // namespace game
