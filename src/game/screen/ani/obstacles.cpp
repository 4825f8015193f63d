// What a clear does to the obstacles on a cell and beside it.
#include <array>

#include "game/model/mod_grid.hpp"
#include "game/screen/ani/cls_m3_game_ani.hpp"

namespace game {
namespace {

using namespace mod_grid;
using namespace std::chrono_literals;
using platform::easing;
using quorvane::track;

constexpr float recoil_distance = 60;
// Covers the way out and the way back. Half of it in whole milliseconds is 166, so the return
// takes 167.
constexpr auto recoil_time = 333ms;

/// The way that a multiplier is knocked by the match at those sides.
platform::point recoil_of(const touched_sides& sides) {
  // clang-format off
  static constexpr std::array<platform::point, 16> by_key{{
      {0, 0},  {-1, 0}, {1, 0},  {1, 0},
      {0, -1}, {0, -1}, {0, -1}, {0, -1},
      {0, 1},  {0, 1},  {0, 1},  {0, 1},
      {0, 1},  {-1, 0}, {1, 0},  {0, 1},
  }};
  // clang-format on
  return by_key.at((sides.up ? 8 : 0) + (sides.down ? 4 : 0) + (sides.left ? 2 : 0) + (sides.right ? 1 : 0));
}

}  // namespace

// The cell keeps an obstacle of the same type if some status is left or if the caller asks for
// remains; otherwise it becomes empty. Like the other methods here, this one plans everything up
// front and returns how long it takes, counted from cur_time_ and with the cell's own delay
// included.
platform::milliseconds cls_m3_game_ani::ani_action_clear_block(const grid_info& entry, bool leaves_remains) {
  const int type = element_type(entry.int_value);
  const int status = entry.element_status;
  const bool stays = status > 0 || leaves_remains;
  const ms delay = cell_delay(entry.t);

  const replacement change =
      replace_element(entry, stays ? make_element_int_value(status, type) : ELEMENT_TYPE_EMPTY);
  // The callback runs long after this method has returned, so it holds copies of all it needs.
  at(delay, [this, change, where = centre_of(entry), name = sub_name(type, status)] {
    change.old.tui_removeSelf();
    play_effect_sound(name);
    // The old piece goes as the effect begins, and the replacement waits for the effect's end, so
    // the effect has the cell to itself in between.
    play_and_remove(effects_.front(name, where), [change] { change.carry_out(); });
  });
  count_goal(entry, type);
  return delay + timing_.block_ani_time;
}

platform::milliseconds cls_m3_game_ani::ani_action_clear_light(const grid_info& entry) {
  const ms delay = cell_delay(entry.t);
  const replacement change = light_up(entry, entry.int_value);
  // light_up may give no fresh node, hence the test. A new light goes to the back so that it does
  // not cover what shares its layer.
  if (change.fresh) change.fresh->to_back();
  at(delay, [change] { change.carry_out(); });
  return delay + timing_.clear_step_time;
}

platform::milliseconds cls_m3_game_ani::ani_action_clear_grid_multiplier(const grid_info& entry) {
  const ms delay = cell_delay(entry.t);
  const ms start = cur_time_ + delay;
  const platform::point home = centre_of(entry);
  // recoil_of gives a direction of length 1 or 0, so this is 60 units away or no way at all. A
  // match on the left alone has the key 2, which gives {1, 0}: the multiplier is pushed to the
  // right. With no side set, away equals home and it stays put.
  const platform::point away = home + recoil_of(entry.direction) * recoil_distance;

  // The track is given a function instead of a node, so the effect is made when the recoil starts.
  // The real sprite stays in its cell, hidden, until the effect that stands in for it has ended.
  timeline_.add_obj_ani(
      [this, home, sprite = board_.get_element(entry)] {
        tui_node effect = effects_.front("multiplier", home);
        sprite.set_visible(false);
        play_effect_sound("multipier");
        play_and_remove(effect, [sprite] { sprite.set_visible(true); });
        return effect;
      },
      {track::position({{start, home}, {start + recoil_time / 2, away}, {start + recoil_time, home}})});
  return delay + timing_.multiplier_time;
}

platform::milliseconds cls_m3_game_ani::grid_clear_net(cell where, ms delay) {
  const frame_sprites frame = board_.get_frame(where);
  // The cell's frame loses its front at once but keeps its back. The net's node stays on screen
  // until the delay has passed, which is why the callback holds it.
  board_.set_frame(where, {.back = frame.back});
  at(delay, [this, where, net = frame.front] {
    const tui_node behind = effects_.front("net_back", centre_of(where));
    net.tui_removeSelf();
    play_effect_sound("net_break");
    play_once(behind);
    // The back half is only played and does not remove itself. The end of the front half takes it
    // away, so it must be created first.
    play_and_remove(effects_.front("net_front", centre_of(where)), [behind] { behind.tui_removeSelf(); });
  });
  return delay + timing_.net_break_time;
}

platform::milliseconds cls_m3_game_ani::grid_clear_grow(const grid_info& entry) {
  const int field = frame_type(entry.int_value);
  // A bubble on the cell has to burst before anything can sprout, so its time is put in front.
  const ms burst = has_bubble(entry.int_value) ? timing_.bubble_collection_time : 0ms;
  const ms sprouting = cell_delay(entry.t) + burst + timing_.clear_step_time;
  const ms grown = sprouting + timing_.each_grow_time;

  // The sprout is made now because collection_anim below needs the node as the object to move. It
  // stays hidden until its turn comes.
  const tui_node sprout =
      effects_.front(sub_name(field, element_status_b(entry.int_value)), centre_of(entry));
  sprout.set_visible(false);
  // The board gives up the piece while the step is being planned, but its node stays visible until
  // the sprout takes its place.
  at(sprouting, [this, sprout, field, piece = board_.take_element(entry)] {
    piece.tui_removeSelf();
    sprout.set_visible(true);
    play_effect_sound(std::to_string(field));
    play_once(sprout);
  });

  const collected share = entry.collections.at(field);
  collection_anim({.from = entry,
                   .time = grown,
                   .element_int_value = field,
                   .goal_code = field,
                   .share = share,
                   .move_obj = sprout});
  sound_at(grown, "match_target");
  // This call takes a time on the timeline, whereas sound_at and the returned length count from
  // cur_time_.
  update_plus_num(centre_of(entry), share.points, cur_time_ + grown);
  return grown;
}

// The piece itself survives: only its "bb" child is hidden, and its cell is not changed.
platform::milliseconds cls_m3_game_ani::grid_clear_bubble(const grid_info& entry, ms delay) {
  const tui_node piece = board_.get_element(entry);
  at(delay, [this, piece, entry] {
    piece.set_child_visible("bb", false);
    play_effect_sound("90");
    effects_.burst_bubble(centre_of(entry));
    count_goal(entry, ELEMENT_TYPE_BUBBLE);
  });

  // The piece shrinks to 0.8 in 133 ms and is back at full size after another 99 ms, in step with
  // the burst above.
  const ms start = cur_time_ + delay;
  timeline_.add_obj_ani(
      piece, {track::scale({{start, 1}, {start + 133ms, 0.8}, {start + 232ms, 1, easing::outSine}})});
  return delay + timing_.bubble_collection_time;
}

platform::milliseconds cls_m3_game_ani::grid_clear_merge(const grid_info& entry) {
  const ms delay = cell_delay(entry.t);
  const ms joined = delay + timing_.merge_time;
  const platform::point home = centre_of(entry);

  // An entry with combinesrc flies to the cell named there and vanishes on arrival. One without it
  // stays and turns into a basic piece of its colour at the same moment, joined, so the arrival
  // and the change meet.
  if (entry.flags.combinesrc) {
    const ms end = cur_time_ + joined;
    // The barrel that flies is a copy in the front effect group, so it passes above the pieces on
    // its way. The board has already given up the original, which is removed as the copy appears.
    timeline_.add_obj_ani(
        [this, home, value = element_int_value(entry.int_value), barrel = board_.take_element(entry)] {
          barrel.tui_removeSelf();
          return board_.create_element(board_.grp_effect_front, value, home);
        },
        {track::position({{cur_time_ + delay, home}, {end, centre_of(*entry.flags.combinesrc)}}),
         track::remove(end)});
  } else {
    at(joined, [this, home, change = replace_element(entry, basic_of_colour(entry.int_value))] {
      change.old.tui_removeSelf();
      play_effect_sound("barrel");
      play_and_remove(effects_.front("barrel", home), [change] { change.carry_out(); });
    });
  }

  // Barrels never fly to the goal panel, though a level may ask for them.
  at(joined, [this, entry] { count_goal(entry, element_type(entry.int_value)); });
  // The time for the boom is counted for both roles, so entries with the same delay report the
  // same length.
  return timing_.clear_step_time + joined + timing_.merge_boom_time;
}

platform::milliseconds cls_m3_game_ani::grid_clear_mud(const grid_info& entry) {
  const ms delay = cell_delay(entry.t);
  const replacement smeared = replace_element(entry, element_int_value(entry.int_value));
  // The goo is loaded onto the fresh piece before that piece is brought in, so both appear
  // together.
  effects_.load(smeared.fresh, "mud_goo");
  at(delay, [smeared] { smeared.carry_out(); });

  if (entry.flags.mud_hide) {
    // The mud is looked up now and hidden later. It is not taken out of the cell's frame.
    at(delay, [this, where = centre_of(entry), mud = board_.get_frame(entry).back] {
      mud.set_visible(false);
      play_effect_sound("1_boom");
      play_and_remove(effects_.front("mud_boom", where));
    });
  }
  return delay + timing_.mud_boom_time;
}

platform::milliseconds cls_m3_game_ani::grid_clear_multiple(const grid_info& entry, ms delay) {
  at(delay, [this, where = centre_of(entry)] { play_and_remove(effects_.back("multiple_element", where)); });
  return timing_.clear_step_time + delay + timing_.multiple_element_time;
}

platform::milliseconds cls_m3_game_ani::grid_clear_pool(const grid_info& entry) {
  const ms delay = cell_delay(entry.t);
  // The length includes the wait, and the turn lies halfway through it. With a delay of 100 ms and
  // a pool_time of 500 the length is 600 and the turn comes at 300. With a delay of 700 the length
  // is 1200, but half of that, 600, is before the start, so the turn is held at 700.
  const ms length = delay + timing_.pool_time;
  const ms start = cur_time_ + delay;
  // A wave that comes very late would put the turn before the start.
  const ms sunk = std::max(start, cur_time_ + length / 2);
  const ms end = cur_time_ + length;

  const replacement change =
      replace_element(entry, make_element_int_value(ELEMENT_STATUS_BUBBLED, element_type(entry.int_value)));
  // Old and fresh piece meet at scale 0.5 and alpha 0.8 at the turn, so the one can give way to
  // the other there without a visible jump.
  timeline_.add_obj_ani(change.old, {track::scale({{start, 1}, {sunk, 0.5, easing::inExpo}}),
                                     track::alpha({{start, 1}, {sunk, 0.8}})});
  timeline_.add_obj_ani(change.fresh, {track::scale({{start, 0.01}, {sunk, 0.5}, {end, 1, easing::outBack}}),
                                       track::alpha({{start, 0.8}, {sunk, 0.8}, {end, 1}})});
  timeline_.add_call(sunk, [this, change, where = centre_of(entry)] {
    change.carry_out();
    play_effect_sound("pool");
    play_and_remove(effects_.back("pool", where));
  });
  return length;
}

}  // namespace game
