/*
 * Turns one record into timed tracks and calls, then starts them. playani passes the record to
 * lay, whose handlers fill the timelines at offsets from cur_time_ and push that cursor forward
 * phase by phase. The main timeline decides when the caller's callback comes, while goal flights
 * sit on a second timeline that nobody waits for. The cursor, the set of played sounds and the
 * flight counters only grow and are not reset here, which is why a player serves a single record.
 */
#include "game/screen/ani/cls_m3_game_ani.hpp"

#include <algorithm>

#include "context.hpp"
#include "game/model/mod_grid.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using quorvane::track;

// Even without a record the callback comes from a timer and not from inside playani, so the caller
// has returned from the call before it is told.
constexpr auto empty_record_time = 10ms;

}  // namespace

// life_ is declared ahead of timeline_ in the class, so it exists when timeline_ takes it; members
// are built in that order, not in the order of this list. timeline_collection_ stays empty until
// the first goal flight.
cls_m3_game_ani::cls_m3_game_ani(const app::context& context, board_sprites& board, game_hud& hud)
    : context_(context),
      timing_(timing_of(context.facade.get_app_info("gametype").text_or())),
      board_(board),
      hud_(hud),
      effects_(context.tui, board),
      timeline_(board.stage(), life_) {}

void cls_m3_game_ani::playani(const ani_record* record, std::function<void()> callback) {
  if (!record) {
    board_.stage().timers().after(empty_record_time, life_, std::move(callback));
    return;
  }

  context_.log.debug("playani", record->action());
  lay(*record);
  // Stretches the main timeline to the cursor. Some waits have no track of their own at their end,
  // such as the one collection_anim returns, and without this call the completion could come
  // before they are over.
  timeline_.add_call(cur_time_);
  timeline_.play(1, quorvane::on_completed(life_, [this, callback = std::move(callback)] {
                   for (const auto& [entry, clip] : containers_) clip.tui_removeSelf();
                   context_.calls.scall(callback);
                 }));
  // Started together with the main timeline because flights are timed from the same zero. Its
  // completion is not tied to the callback.
  timeline_collection_.play(1);
}

void cls_m3_game_ani::lay(const ani_record& record) {
  // Params is deduced from the handler's parameter, and as gives null for a record of another
  // type, so a handler runs only for its own kind. A new record type needs a line below, or it is
  // passed over silently.
  const auto offer_to = [&]<class Params>(void (cls_m3_game_ani::*handler)(const Params&)) {
    if (const Params* params = record.as<Params>()) (this->*handler)(*params);
  };
  offer_to(&cls_m3_game_ani::ani_action_move);
  offer_to(&cls_m3_game_ani::ani_action_moveback);
  offer_to(&cls_m3_game_ani::ani_action_down);
  offer_to(&cls_m3_game_ani::ani_action_clear);
  offer_to(&cls_m3_game_ani::ani_action_arrow);
  offer_to(&cls_m3_game_ani::ani_action_restore);
  offer_to(&cls_m3_game_ani::ani_action_reshelf);
  offer_to(&cls_m3_game_ani::ani_action_star);
  offer_to(&cls_m3_game_ani::ani_action_lightall);
  offer_to(&cls_m3_game_ani::ani_action_success);
  offer_to(&cls_m3_game_ani::ani_action_failed);
  offer_to(&cls_m3_game_ani::ani_action_bomb);
}

// The cursor is read now, while laying, so moving it later does not shift a call that is already
// placed.
void cls_m3_game_ani::at(ms delay, std::function<void()> action) {
  timeline_.add_call(cur_time_ + delay, std::move(action));
}

void cls_m3_game_ani::sound_at(ms delay, std::string name) {
  at(delay, [this, name = std::move(name)] { play_effect_sound(name); });
}

// The name is entered even when the sound is forced, because the insertion is evaluated first. A
// later unforced request for it therefore stays silent.
void cls_m3_game_ani::play_effect_sound(const std::string& name, bool force) {
  if (played_sounds_.insert(name).second || force) context_.audio.playSound(name);
}

// Cells count from 1: t of 1 starts at once and t of 3 waits two wave_grid_time. The clamp lets t
// of 0 start at once too, not before the cursor.
platform::milliseconds cls_m3_game_ani::cell_delay(int t) const {
  return timing_.wave_grid_time * std::max(t - 1, 0);
}

// Braced initialisers run left to right, so the old piece is out of the cell before the new one
// goes in. The old sprite stays on screen until carry_out swaps the two, which the caller has to
// schedule.
cls_m3_game_ani::replacement cls_m3_game_ani::replace_element(cell where, int element_int_value) {
  replacement change{.old = board_.take_element(where),
                     .fresh = board_.put_element(where, element_int_value)};
  change.fresh.set_visible(false);
  return change;
}

cls_m3_game_ani::replacement cls_m3_game_ani::light_up(cell where, int int_value) {
  return replace_element(where, mod_grid::make_element_int_value(1, mod_grid::element_type(int_value)));
}

// Does not touch the cell map, so the caller must have taken the piece out already. A delay of 100
// ms gives 100 ms plus clear_step_time.
platform::milliseconds cls_m3_game_ani::vanish(const tui_node& sprite, ms delay) {
  const ms start = cur_time_ + delay;
  const ms end = start + timing_.clear_step_time;
  timeline_.add_obj_ani(sprite, {track::scale({{start, 1}, {end, 0.01}}), track::remove(end)});
  return end - cur_time_;
}

void cls_m3_game_ani::replacement::carry_out() const {
  old.tui_removeSelf();
  fresh.set_visible(true);
}

platform::milliseconds cls_m3_game_ani::collection_anim(const goal_flight& flight) {
  // Made with the board and not with life_, unlike the main timeline, so ending the player's life
  // does not stop the flights.
  if (!timeline_collection_) timeline_collection_ = quorvane::c_timeline(board_);

  // A new key starts at 0, so the first flight of a type lands without extra time and the third
  // lands two collect_follow_time later. Only the landing is put off, not the take-off, so later
  // pieces fly more slowly and arrive in a row.
  const int earlier = collections_index_[mod_grid::element_type(flight.element_int_value)]++;
  const ms start = cur_time_ + flight.time;
  const ms take_off = start + timing_.collect_ex_time;
  const ms landing = take_off + timing_.collect_fly_time + timing_.collect_follow_time * earlier;
  const platform::point from = centre_of(flight.from);
  const platform::point to = board_.content_to_local(hud_.goals().slot_position(flight.share.index));
  std::vector tracks{track::position({{start, from}, {take_off, from}, {landing, to}}),
                     track::scale({{start, 1}, {take_off, 1.2}, {landing, 0.5}}), track::remove(landing)};

  const tui_node old = board_.take_element(flight.from);
  if (flight.move_obj) {
    board_.grp_effect_front.insert(*flight.move_obj, 0);
    timeline_collection_.add_obj_ani(flight.move_obj, std::move(tracks));
  } else {
    // The old sprite stays in place until the flier is made at the same spot, and goes in that
    // same step, so the piece is not seen twice.
    timeline_collection_.add_obj_ani(
        [&board = board_, old, from, value = flight.element_int_value] {
          old.tui_removeSelf();
          tui_node flier = board.create_element(board.grp_effect_front, value, from);
          if (flier) flier->to_back();
          return flier;
        },
        std::move(tracks));
  }
  // The goal's count rises when the piece lands, not when the record is laid.
  timeline_collection_.add_call(landing,
                                [&goals = hud_.goals(), code = flight.goal_code, share = flight.share] {
                                  goals.add_challenge_count(code, share.points);
                                });
  return timing_.collect_ex_time / 2;
}

void cls_m3_game_ani::count_goal(const grid_info& entry, int goal_code) {
  if (entry.collections.contains(goal_code)) {
    hud_.goals().add_challenge_count(goal_code, entry.points_for(goal_code));
  }
}

// The timer starts while laying and hangs on the board's life, with the effects copied into it, so
// a label needs nothing of the player.
void cls_m3_game_ani::update_plus_num(platform::point where, int points, ms delay) const {
  board_.stage().timers().after(delay, board_.life(),
                                [effects = effects_, where, points] { effects.show_plus(where, points); });
}

}  // namespace game
