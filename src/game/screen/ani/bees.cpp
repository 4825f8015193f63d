// A bee moves from its hive to a free one, while the hive it left tosses new pieces onto the board.
#include <algorithm>
#include <cmath>

#include "game/screen/ani/cls_m3_game_ani.hpp"
#include "game/screen/view/element_sprite.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::easing;
using platform::point;
using quorvane::track;

// Only lengthens the returned time, not the flight itself. With 534 ms for the landing it gives
// 1034 ms after take-off, just longer than the 1000 ms of a drop.
constexpr auto least_flight_time = 500ms;
constexpr auto drop_time = 1000ms;
constexpr point toss{0, -300};
/// Where the bee vanishes into the sky, its drops start above the hive.
constexpr point hive_top{0, -80};

}  // namespace

// Schedules the bee and its drops, and returns a time counted from cur_time_, or zero when the
// entry has no bee. Without a free hive the bee lands at home if `may_stay_home` allows it, and
// otherwise fades out.
platform::milliseconds cls_m3_game_ani::ani_action_clear_bee(const grid_info& entry, bool may_stay_home) {
  if (!entry.flags.bee) return {};
  const bee_flight& plan = *entry.flags.bee;
  const cell destination = plan.dest_grid.value_or(entry);
  const point from = centre_of(entry);
  const point to = centre_of(destination);
  // Distance in cells times the time for one cell: three cells at 100 ms take 300 ms.
  const ms flight{
      std::lround(length(to - from) / grid_size * static_cast<float>(timing_.bee_fly_speed.count()))};

  const ms delay = cell_delay(entry.t);
  const ms airborne = delay + timing_.bee_play_time_start;
  const ms sets_off = airborne + timing_.bee_play_wait_time;
  // When things do not travel, the bee lands at its goal the moment it is airborne, and the
  // waiting time serves as its landing. When they do, a delay of 0 and three cells give take-off
  // at 700, departure at 1200, arrival at 1500 and home at 2034 ms.
  const ms arrives = timing_.things_travel ? sets_off + flight : airborne;
  const ms home = timing_.things_travel ? arrives + timing_.bee_play_time_end : sets_off;

  const tui_node bee = bee_of(board_.get_element(entry));
  std::vector tracks{track::call(cur_time_ + delay, [this, from](const tui_node& flier) {
    // The bee changes its parent here, so its position must be set again in the new group.
    board_.grp_effect_front.insert(*flier);
    flier.set_position(from);
    flier.play("start", 1);
  })};
  if (plan.dest_grid || may_stay_home) {
    if (timing_.things_travel) {
      tracks.push_back(track::position({{cur_time_ + sets_off, from}, {cur_time_ + arrives, to}}));
    }
    tracks.push_back(track::call(cur_time_ + arrives, [this, to](const tui_node& flier) {
      flier.set_position(to);
      play_effect_sound("bee_land");
      flier.play("end", 1);
    }));
    tracks.push_back(track::call(cur_time_ + home,
                                 [perch = perch_of(board_.get_element(destination))](const tui_node& flier) {
                                   if (perch) perch.as_group()->insert(*flier);
                                   // The bee now belongs to the perch, so its place is the perch's
                                   // origin.
                                   flier.set_position({});
                                 }));
  } else {
    tracks.push_back(track::alpha({{cur_time_ + airborne, 1}, {cur_time_ + sets_off, 0}}));
    tracks.push_back(track::remove(cur_time_ + sets_off));
  }
  timeline_.add_obj_ani(bee, std::move(tracks));

  for (const cell target : plan.drop_grids) {
    drop_from_hive(entry, target, plan.drop_element_int_value, airborne);
  }
  return airborne + timing_.bee_play_time_end + std::max(flight, least_flight_time);
}

// Tosses one new piece up from the hive and down onto `target`. The replacement is prepared at
// once but carried out on landing, 1000 ms after the start.
void cls_m3_game_ani::drop_from_hive(cell hive, cell target, int element_int_value, ms delay) {
  const ms start = cur_time_ + delay;
  const ms peak = start + drop_time / 2;
  const ms end = start + drop_time;
  const point from = centre_of(hive) + (timing_.things_travel ? point{} : hive_top);
  const replacement change = replace_element(target, element_int_value);

  std::vector tracks{
      track::call(start,
                  [this](const tui_node& drop) {
                    board_.grp_effect_front.insert(*drop);
                    drop.set_visible(true);
                    play_effect_sound("15_shoot");
                  }),
      track::position(
          {{start, from}, {peak, from + toss, easing::outCubic}, {end, centre_of(target), easing::inSine}}),
      track::call(end, [this, change, &layer = board_.layer_for(element_int_value)](const tui_node& drop) {
        change.carry_out();
        // The piece flew in the front group; from here on it lies in the layer meant for its
        // element.
        layer.insert(*drop);
        play_effect_sound("15_land");
        drop.play("down", 1);
      })};
  // Pieces that appear in the sky start narrow, tall and transparent; they are opaque at the peak
  // and reach normal shape on landing.
  if (!timing_.things_travel) {
    tracks.push_back(track::scale({{start, {0.2, 2}}, {end, 1}}));
    tracks.push_back(track::alpha({{start, 0}, {peak, 1}}));
  }
  timeline_.add_obj_ani(change.fresh, std::move(tracks));
}

}  // namespace game
