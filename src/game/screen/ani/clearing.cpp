// Matches and the arrow clear cells in two phases: first the waves and the obstacles, then the plain pieces.
#include <algorithm>

#include <fmt/format.h>

#include "game/model/mod_grid.hpp"
#include "game/screen/ani/cls_m3_game_ani.hpp"

namespace game {
namespace {

using namespace mod_grid;
using namespace std::chrono_literals;
using platform::easing;
using quorvane::track;

// The wave's alpha keys stay in time order only while a wave lasts at least twice this long, once
// to fade in and once to fade out.
constexpr auto wave_fade_time = 75ms;
/// The goal sound climbs a note with each clear of a cascade, and starts over after this many.
constexpr int goal_notes = 5;
/// Where the arrow comes from, in cells from its target.
constexpr cell arrow_approach{8, 3};

// In degrees: a wave with xdir 1 gives 0, xdir -1 gives 180, and with xdir 0 a ydir of 1 gives 90.
// Every remaining case falls to 270, so ydir is not checked for zero.
float heading_of(const wave& front) {
  if (front.xdir != 0) return front.xdir > 0 ? 0 : 180;
  return front.ydir > 0 ? 90 : 270;
}

// Counts from 1 and wraps: match_times 1 gives increment1, 5 gives increment5 and 6 gives
// increment1 again. Zero or less gives the plain sound, which is what the arrow gets, since it
// passes no match_times.
std::string goal_sound(int match_times) {
  if (match_times <= 0) return "match_target";
  return fmt::format("match_target_increment{}", (match_times - 1) % goal_notes + 1);
}

// Both ani_action_clear_grid_clear and is_ordinary ask this, so that a pooled piece goes to
// grid_clear_pool and not to ani_action_clear_section2 as well. A bubble on the entry cancels the
// pool case in both.
bool is_trapped_by_pool(const grid_info& entry) {
  return entry.flags.pool && !entry.flags.bubble;
}

}  // namespace

// All waves start together at the cursor and the longest one sets the delay for nets, bubbles and
// multipliers. The cursor moves only after a whole phase is laid, because every step reads it as
// its own zero; moving it inside a loop would play the entries one after another.
void cls_m3_game_ani::ani_action_clear(const clear_record& record) {
  ms waves = 0ms;
  for (const wave& front : record.waves) waves = std::max(waves, ani_action_clear_wave(front));
  ms phase = waves;
  for (const grid_info& entry : record.grids) phase = std::max(phase, clear_special(entry, waves));
  cur_time_ += phase;

  // These labels run on stage timers that count from the record's start, so the phase just added
  // to the cursor does not delay them.
  for (const score_text& match : record.matches) {
    update_plus_num(centre_of(match.text_pos.x, match.text_pos.y), match.points, cell_delay(match.t));
  }

  phase = 0ms;
  for (const grid_info& entry : record.grids) {
    if (is_ordinary(entry)) {
      phase = std::max(phase, ani_action_clear_section2(entry, cell_delay(entry.t), record.match_times));
    }
  }
  cur_time_ += phase;
}

// Three stretches follow each other: the arrow's flight, the obstacles, then the plain pieces.
// Each is laid completely before the cursor moves past it.
void cls_m3_game_ani::ani_action_arrow(const arrow_record& record) {
  cur_time_ += shoot_arrow(record.pos);

  ms phase = 0ms;
  for (const grid_info& entry : record.grids) {
    // A bee that is shot at leaves its hive even when no other is free.
    const bool is_bee = entry.method == grid_method::bee;
    // The flag delay is zero because the arrow's flight is already in the cursor, and no wave runs
    // here.
    phase = std::max(phase, is_bee ? ani_action_clear_bee(entry, false) : clear_special(entry, 0ms));
  }
  cur_time_ += phase;

  phase = 0ms;
  for (const grid_info& entry : record.grids) {
    // A net takes the hit in place of the piece: clear_special has already torn it, and the piece
    // stays in its cell without points or a vanishing step.
    if (!is_ordinary(entry) || entry.flags.net) continue;
    const int points = entry.points_for(element_type(entry.int_value));
    at(0ms, [this, where = centre_of(entry), points] { effects_.show_plus(where, points); });
    phase = std::max(phase, ani_action_clear_section2(entry, cell_delay(entry.t)));
  }
  cur_time_ += phase;
}

// The head starts on the neighbour of the wave's origin and runs until it leaves the cells that
// get_grid_pos knows. One of xdir and ydir must be non-zero, or the walk below would stay on one
// cell.
platform::milliseconds cls_m3_game_ani::ani_action_clear_wave(const wave& front) {
  const cell step{front.xdir, front.ydir};
  const cell first = front + step;
  cell beyond = first;
  ms length = 0ms;
  // Ends with beyond one step outside. With three cells ahead, the length is three times
  // wave_grid_time and the head covers three cells' distance, first to beyond, so it passes one
  // cell per wave_grid_time however long the wave is.
  for (; board_.get_grid_pos(beyond); beyond = beyond + step) length += timing_.wave_grid_time;
  // An origin at the edge has no cell ahead, so there is nothing to draw and nothing to wait for.
  if (length == 0ms) return length;

  const ms end = cur_time_ + length;
  timeline_.add_obj_ani(
      [this, first, heading = heading_of(front)] {
        tui_node head = effects_.front("arrowhead", centre_of(first));
        if (head) head->rotation = heading;
        head.play_autoplay(quorvane::forever);
        play_effect_sound("match_special");
        return head;
      },
      {track::position({{cur_time_, centre_of(first)}, {end, centre_of(beyond)}}),
       track::alpha(
           {{cur_time_, 0.1}, {cur_time_ + wave_fade_time, 1}, {end - wave_fade_time, 1}, {end, 0.1}}),
       track::remove(end)});
  return length;
}

// The sign of target.from picks the side. With -1 the arrow starts at x - 8 and y + 3, turned by
// -90 degrees, and straightens as it arrives; with 1 it starts at x + 8, turned by 90. The
// returned length runs two arrow_wait_time past the hit, so the clearing starts only when the
// arrow is removed.
platform::milliseconds cls_m3_game_ani::shoot_arrow(const arrow_record::target& target) {
  const platform::point to = centre_of(target);
  const platform::point from = centre_of(target + cell{arrow_approach.x * target.from, arrow_approach.y});
  const ms hit = cur_time_ + timing_.arrow_time;
  const ms length = timing_.arrow_time + 2 * timing_.arrow_wait_time;

  timeline_.add_obj_ani(
      [this, to, side = target.from] { return effects_.front(side < 0 ? "arrow_fly_l" : "arrow_fly_r", to); },
      {track::position({{cur_time_, from}, {hit, to, easing::inCirc}}),
       track::scale({{cur_time_, 2}, {hit, 1}}),
       track::rotation({{cur_time_, 90 * target.from}, {hit, 0, easing::outCirc}}),
       track::call(hit,
                   [this, to](const tui_node& arrow) {
                     play_effect_sound("arrow_use");
                     play_and_remove(effects_.front("arrow_fly_fx", to));
                     // The hit effect has just been added to the front, so the arrow is raised
                     // again to stay above it.
                     arrow->to_front();
                     play_once(arrow);
                   }),
       track::remove(cur_time_ + length)});
  return length;
}

// Only the clear method uses flag_delay; the other steps are given just the entry. A method that
// draws nothing here returns zero and so cannot lengthen the phase.
platform::milliseconds cls_m3_game_ani::clear_special(const grid_info& entry, ms flag_delay) {
  switch (entry.method) {
    case grid_method::clear: return ani_action_clear_grid_clear(entry, flag_delay);
    case grid_method::light: return ani_action_clear_light(entry);
    case grid_method::multiplier: return ani_action_clear_grid_multiplier(entry);
    case grid_method::jar: return ani_action_clear_jar(entry);
    case grid_method::jar_without_ani: return ani_action_clear_jar_without_ani(entry);
    case grid_method::block:
      return ani_action_clear_block(entry, element_type(entry.int_value) == ELEMENT_TYPE_BUD);
    case grid_method::bee: return ani_action_clear_bee(entry, true);
    case grid_method::beedest:  // The bee's own step draws its landing and its drops.
    case grid_method::beedrop:
    case grid_method::none: break;
  }
  return 0ms;
}

// The flags are independent and their steps run side by side from the same cursor, so the result
// is the longest and not the sum: steps of 300 ms and 200 ms give 300 ms.
platform::milliseconds cls_m3_game_ani::ani_action_clear_grid_clear(const grid_info& entry, ms delay) {
  const grid_flags& flags = entry.flags;
  // An entry can count for a goal through its piece or through its frame. A multiplier is shown
  // only if one of the two was collected.
  const bool scores = entry.collections.contains(element_type(entry.int_value)) ||
                      entry.collections.contains(frame_type(entry.int_value));

  ms length = 0ms;
  const auto add = [&length](ms step) { length = std::max(length, step); };
  if (flags.mud_splash) add(grid_clear_mud(entry));
  if (flags.net) add(grid_clear_net(entry, delay));
  if (flags.bubble && !flags.jar) add(grid_clear_bubble(entry, delay));
  if (flags.grow) add(grid_clear_grow(entry));
  if (is_trapped_by_pool(entry)) add(grid_clear_pool(entry));
  if (flags.combinedest || flags.combinesrc) add(grid_clear_merge(entry));
  if (flags.multiplier > 1 && scores) add(grid_clear_multiple(entry, delay));
  return length;
}

// The pool, grow and jar flags rule a piece out because other steps deal with it. A barrel passes
// only with mud_splash. Nets are not tested here, so a caller for whom a net protects the piece
// must check that itself, as ani_action_arrow does.
bool cls_m3_game_ani::is_ordinary(const grid_info& entry) {
  const bool is_piece =
      element_is_basic(entry.int_value) || (element_is_barrel(entry.int_value) && entry.flags.mud_splash);
  return entry.method == grid_method::clear && is_piece && !is_trapped_by_pool(entry) && !entry.flags.jar &&
         !entry.flags.grow;
}

// The piece leaves the board's cell map on either path: collection_anim takes it itself, while
// vanish is handed the sprite that take_element returns.
platform::milliseconds cls_m3_game_ani::ani_action_clear_section2(const grid_info& entry, ms delay,
                                                                  int match_times) {
  const int type = element_type(entry.int_value);
  if (element_is_basic(type)) {
    at(delay, [this, where = centre_of(entry), type] { effects_.spark(where, type); });
  }

  if (const auto share = entry.collections.find(type); share != entry.collections.end()) {
    sound_at(delay, goal_sound(match_times));
    const int uncovered = make_element_int_value(element_status_b(entry.int_value), type);
    // collection_anim leaves the delay out of its result, so it is added here; vanish below
    // already includes it.
    return delay + collection_anim({.from = entry,
                                    .time = delay,
                                    .element_int_value = uncovered,
                                    .goal_code = type,
                                    .share = share->second});
  }

  sound_at(delay, "match");
  return vanish(board_.take_element(entry), delay);
}

}  // namespace game
