// What happens to the board between two moves: regrowth, the reshuffle, the meter's stars and the enchanter.
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/model/mod_grid.hpp"
#include "game/screen/ani/cls_m3_game_ani.hpp"

namespace game {
namespace {

using namespace mod_grid;
using namespace std::chrono_literals;
using platform::point;
using quorvane::track;

// Pieces shrink for this long and grow back for as long again, 600 ms in all.
constexpr auto reshuffle_half_time = 300ms;
constexpr auto star_wait_time = 667ms;
constexpr auto star_interval = 200ms;
constexpr auto star_flight_time = 300ms;
constexpr int star_notes = 3;
constexpr auto light_pulse_half_time = 200ms;

/// Stars are drawn flying to the left.
float star_heading(point way) {
  // A way straight left gives 180 + 180 = 360 degrees, which is no turn; straight right gives 180,
  // which flips the drawing.
  return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> + 180;
}

}  // namespace

void cls_m3_game_ani::ani_action_restore(const restore_record& record) {
  for (const cell where : record.mud_back_grids) {
    const tui_node mud = board_.get_frame(where).back;
    play_effect_sound("1_restore");
    at(0ms, [this, where, mud] {
      play_and_remove(effects_.front("mud_restore", centre_of(where)));
      mud.set_visible(true);
    });
    // The fade starts at 0 as the mud is made visible, so it does not flash up at full strength.
    timeline_.add_obj_ani(mud, {track::alpha({{cur_time_, 0}, {cur_time_ + timing_.mud_restore_time, 1}})});
  }
  for (const auto& weed : record.weed_back_grids) grow_weed(weed);
}

void cls_m3_game_ani::grow_weed(const restore_record::weed_growth& weed) {
  play_effect_sound("44_restore");
  // Without travel the effect plays on the regrown cell itself rather than at the weed it grew
  // from.
  const point from = centre_of(timing_.things_travel ? weed.from : cell(weed));
  const tui_node effect = effects_.front("weed_grow", from);
  if (timing_.things_travel) {
    const ms end = cur_time_ + timing_.weed_restore_time;
    timeline_.add_obj_ani(effect, {track::position({{cur_time_, from}, {end, centre_of(weed)}})});
  }
  // The new weed is put in when the effect ends, not after weed_restore_time; without an effect it
  // appears at once.
  play_and_remove(
      effect, [change = replace_element(weed, element_int_value(weed.int_value))] { change.carry_out(); });
}

void cls_m3_game_ani::ani_action_reshelf(const reshelf_record& record) {
  at(0ms, [this] { play_and_remove(effects_.load(hud_.top_group(), "impossible_show")); });
  // Moves the clock itself, so the reshuffle below, and whatever is scheduled from cur_time_
  // later, waits until the message has had its time.
  cur_time_ += timing_.show_impossible_time;

  const ms turn = cur_time_ + reshuffle_half_time;
  for (const auto& grid : record.grids) {
    const replacement change = replace_element(grid, grid.element_int_value);
    // Old and new piece shrink in step to 0.01. The exchange is carried out at that turn, when
    // they are smallest, and only the new one grows back.
    timeline_.add_obj_ani(change.old, {track::scale({{cur_time_, 1}, {turn, 0.01}})});
    timeline_.add_obj_ani(change.fresh,
                          {track::scale({{cur_time_, 1}, {turn, 0.01}, {turn + reshuffle_half_time, 1}})});
    at(0ms, [this, change, where = centre_of(grid)] {
      change.fresh.set_visible(true);
      const tui_node sparks = effects_.front("reshelf_boom", where);
      // Each turned its own way, or a whole board of them would form a lattice.
      if (sparks) sparks->rotation = where.x * where.y;
      play_and_remove(sparks);
    });
    at(reshuffle_half_time, [change] { change.carry_out(); });
  }
}

void cls_m3_game_ani::ani_action_star(const star_record& record) {
  // The stars fly in the board's effect group, so the sun's place in the HUD is converted to the
  // board's coordinates.
  const point sun = board_.content_to_local(hud_.get_send_star_pos(star_source::sun));
  play_effect_sound("star_brust");

  int sent = 0;
  for (const cell_value& grid : record.grids) {
    // Must be computed before the next line raises `sent`. The first star leaves at 667 + 200 =
    // 867 ms with note 1; the fourth leaves at 1467 ms and starts the notes over at 1.
    const ms leaves = star_wait_time + star_interval * (sent + 1);
    const int note = sent++ % star_notes + 1;
    const point target = centre_of(grid);
    send_star("star_fly", sun, target, leaves, star_flight_time);
    at(leaves, [this, note] { play_effect_sound(fmt::format("star_impacts{}", note), true); });
    // The light changes when the star lands, 300 ms after it leaves, together with the burst.
    at(leaves + star_flight_time, [this, target, change = light_up(grid, grid.int_value)] {
      play_and_remove(effects_.front("star_fly_boom", target));
      change.carry_out();
    });
  }
}

// Sends one star effect along a straight line. It brightens over the first half of the flight and
// is removed on arrival, so a burst at the target has to be scheduled by the caller.
void cls_m3_game_ani::send_star(const std::string& effect, point from, point to, ms delay, ms flight) {
  const ms start = cur_time_ + delay;
  timeline_.add_obj_ani(
      [this, effect, from, to] {
        tui_node star = effects_.front(effect, from);
        if (star) star->rotation = star_heading(to - from);
        play_once(star);
        return star;
      },
      {track::position({{start, from}, {start + flight, to}}),
       track::alpha({{start, 0.2}, {start + flight / 2, 1}}), track::remove(start + flight)});
}

// Lights the board column by column while the enchanter crosses it. Cells in one column share a
// delay; at 500 ms a column, the third lights up after 1000 ms.
void cls_m3_game_ani::ani_action_lightall(const lightall_record& record) {
  ms delay = 0ms;
  for (const auto& column : record.grids) {
    for (const auto& grid : column) {
      at(delay, [this, where = centre_of(grid)] {
        const tui_node glow = effects_.front("light_grid", where);
        if (glow) glow->to_back();
        play_and_remove(glow);
      });
      // The glow passes over each listed cell, but only those marked `light` change their piece.
      if (!grid.light) continue;

      const replacement change = light_up(grid, grid.int_value);
      const ms start = cur_time_ + delay;
      if (change.fresh) change.fresh->to_back();
      at(delay, [change] { change.carry_out(); });
      // The pulse takes 400 ms, so it is over before the next column's turn at 500 ms.
      timeline_.add_obj_ani(change.fresh, {track::scale({{start, 1},
                                                         {start + light_pulse_half_time, 1.2},
                                                         {start + 2 * light_pulse_half_time, 1}})});
    }
    delay += timing_.light_grid_time;
  }

  // The crossing takes enchanter_time however many columns there are: 4000 ms match eight columns
  // of 500 ms. Change one time without the other and the light drifts away from the enchanter.
  const ms end = cur_time_ + timing_.enchanter_time;
  timeline_.add_obj_ani(
      [this, from = record.from] {
        play_effect_sound("light_all");
        tui_node enchanter = effects_.front("enchanter_light_all", centre_of(from));
        // The animation loops without end; the remove track is what takes the enchanter off the
        // board.
        enchanter.play_autoplay(quorvane::forever);
        return enchanter;
      },
      {track::position({{cur_time_, centre_of(record.from)}, {end, centre_of(record.to)}}),
       track::remove(end)});
}

}  // namespace game
