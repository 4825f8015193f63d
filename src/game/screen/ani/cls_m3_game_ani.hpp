// The animation player: turns one record of the rules engine into tracks, effects and sounds.
//
// All of a record is laid before anything moves, at times counted from the cursor. The board's cell map is
// brought up to date right then, so it always says what the engine says; the tracks only hide, show, move and
// remove the sprites until the picture agrees. A step returns its length from the cursor, its delay included.
//
// Calls on the main timeline may use the player. Goal flights and effects go on after the next record's
// player has replaced it, so their callbacks never do.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/model/ani_record.hpp"
#include "game/screen/ani/ani_timing.hpp"
#include "game/screen/ani/board_effects.hpp"
#include "game/screen/hud/game_hud.hpp"
#include "game/screen/view/board_geometry.hpp"

namespace game {

class cls_m3_game_ani {
public:
  cls_m3_game_ani(const app::context& context, board_sprites& board, game_hud& hud);

  /// Once for each player. Without a record it only calls back, a moment later.
  void playani(const ani_record* record, std::function<void()> callback);
  /// The callback never comes. Goal flights and plus labels go on.
  void cancel() { life_.end(); }

private:
  using ms = platform::milliseconds;
  using tui_node = quorvane::tui_node;

  struct goal_flight {
    cell from;
    ms time{0};
    /// What flies, unless there is a `move_obj`. Flights of one element type follow each other.
    int element_int_value = 0;
    int goal_code = 0;
    collected share;
    tui_node move_obj;
  };

  struct replacement {
    tui_node old;
    /// Hidden, and already the cell's.
    tui_node fresh;

    void carry_out() const;
  };

  struct open_jar {
    cell at;
    tui_node back;
    tui_node front;
    int room = 0;
  };

  // cls_m3_game_ani.cpp: what all steps share
  void at(ms delay, std::function<void()> action);
  void sound_at(ms delay, std::string name);
  /// Each sound plays once in a record, however many cells ask for it, unless it is forced.
  void play_effect_sound(const std::string& name, bool force = false);
  ms cell_delay(int t) const;
  replacement replace_element(cell where, int element_int_value);
  /// Replaces the piece of that value by its lit form.
  replacement light_up(cell where, int int_value);
  /// The sprite shrinks to nothing and is removed. Gives the step's length.
  ms vanish(const tui_node& sprite, ms delay);
  /// Gives what the main timeline waits for beyond the flight's start, which is only part of the swelling.
  ms collection_anim(const goal_flight& flight);
  /// Counts what the entry collected for that goal, without a flight.
  void count_goal(const grid_info& entry, int goal_code);
  /// The delay counts from the record's start.
  void update_plus_num(platform::point where, int points, ms delay) const;
  /// Hands the record to its handler. One that has none lays nothing.
  void lay(const ani_record& record);

  // moves.cpp
  void ani_action_move(const move_record& record);
  void ani_action_moveback(const moveback_record& record);
  void ani_action_down(const down_record& record);
  tui_node enter_board(const fall_path& path);

  // clearing.cpp
  void ani_action_clear(const clear_record& record);
  void ani_action_arrow(const arrow_record& record);
  ms ani_action_clear_wave(const wave& front);
  ms shoot_arrow(const arrow_record::target& target);
  ms clear_special(const grid_info& entry, ms flag_delay);
  ms ani_action_clear_grid_clear(const grid_info& entry, ms delay);
  /// Nothing else has become of the entry's piece, so it vanishes or flies to its goal.
  static bool is_ordinary(const grid_info& entry);
  ms ani_action_clear_section2(const grid_info& entry, ms delay, int match_times = 0);

  // obstacles.cpp
  ms ani_action_clear_block(const grid_info& entry, bool leaves_remains);
  ms ani_action_clear_light(const grid_info& entry);
  ms ani_action_clear_grid_multiplier(const grid_info& entry);
  ms grid_clear_net(cell where, ms delay);
  ms grid_clear_grow(const grid_info& entry);
  ms grid_clear_bubble(const grid_info& entry, ms delay);
  ms grid_clear_merge(const grid_info& entry);
  ms grid_clear_mud(const grid_info& entry);
  ms grid_clear_multiple(const grid_info& entry, ms delay);
  ms grid_clear_pool(const grid_info& entry);

  // jars.cpp
  ms ani_action_clear_jar(const grid_info& entry);
  ms ani_action_clear_jar_without_ani(const grid_info& entry);
  ms drop_into_jar(const open_jar& jar, const jar_fill::piece& piece, ms start, int place);
  ms retire_jar(const grid_info& entry, ms delay);

  // bees.cpp
  ms ani_action_clear_bee(const grid_info& entry, bool may_stay_home);
  void drop_from_hive(cell hive, cell target, int element_int_value, ms delay);

  // boosters.cpp
  void ani_action_restore(const restore_record& record);
  void ani_action_reshelf(const reshelf_record& record);
  void ani_action_star(const star_record& record);
  void ani_action_lightall(const lightall_record& record);
  void grow_weed(const restore_record::weed_growth& weed);
  void send_star(const std::string& effect, platform::point from, platform::point to, ms delay, ms flight);

  // level_end.cpp
  void ani_action_success(const level_success_record& record);
  void ani_action_failed(const outofmoves_record& record);
  void ani_action_bomb(const bomb_record& record);
  ms ani_action_bomb_down_and_clear(const bomb_entry& bomb, int place, int moves_left);
  void ani_action_bomb_boom_ani(const bomb_entry& entry);
  ms bomb_clears(const bomb_record& record);

  const app::context& context_;
  const ani_timing& timing_;
  board_sprites& board_;
  game_hud& hud_;
  const board_effects effects_;
  platform::lifetime life_;
  quorvane::c_timeline timeline_;
  quorvane::c_timeline timeline_collection_;
  ms cur_time_{0};
  std::set<std::string> played_sounds_;
  /// The goal flights laid so far, by element type.
  std::map<int, int> collections_index_;
  /// The clips through which new pieces enter, by the cell above their generator.
  std::map<cell, tui_node> containers_;
  /// What burns on the board between the bombs' landing and their going off.
  std::vector<tui_node> bomb_loops_;
};

}  // namespace game
