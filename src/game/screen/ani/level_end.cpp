// The end of a level: the banner, and the bombs that the moves left over turn into.
#include <algorithm>

#include "context.hpp"
#include "game/model/mod_grid.hpp"
#include "game/screen/ani/cls_m3_game_ani.hpp"

namespace game {
namespace {

using namespace mod_grid;
using namespace std::chrono_literals;
using quorvane::track;

constexpr auto lost_pause = 1000ms;
constexpr auto bomb_interval = 300ms;
constexpr auto bomb_fall_time = 500ms;
constexpr auto fuse_time = 500ms;
/// The pieces linger this long in the blast before they go.
constexpr auto blast_time = 500ms;

// In order of index, whatever their order in the record. The pointers lead into record.grids, so
// they are good only as long as the record and must not be kept in a call that runs later.
std::vector<const bomb_entry*> bombs_in_turn(const bomb_record& record) {
  std::vector<const bomb_entry*> bombs;
  for (const bomb_entry& entry : record.grids) {
    if (entry.is_bomb) bombs.push_back(&entry);
  }
  std::ranges::sort(bombs, {}, &bomb_entry::index);
  return bombs;
}

}  // namespace

// The cursor stays where it is; the banner's removal is the last thing on the timeline and so sets
// its length. The empty call does no work of its own and only marks the start.
void cls_m3_game_ani::ani_action_success(const level_success_record&) {
  const ms start = cur_time_ + timing_.clear_step_time;
  timeline_.add_obj_ani(
      [this] {
        play_effect_sound("success");
        return context_.tui.loadtui(board_.parent(), "ccb/itm_success.tui", {}, {.auto_play = 1});
      },
      {track::call(start, [] {}), track::remove(start + timing_.success_autoplay_time)});
}

// Nothing moves. The empty call holds the main timeline open, so the callback comes after the
// pause.
void cls_m3_game_ani::ani_action_failed(const outofmoves_record&) {
  at(lost_pause, {});
}

// Four stretches follow each other: the bombs come down, the fuse burns, obstacles and nets go,
// then the plain pieces. The replacements laid for barrels in the second must precede the last,
// which takes pieces out of the same cells.
void cls_m3_game_ani::ani_action_bomb(const bomb_record& record) {
  ms phase = 0ms;
  int place = 0;
  for (const bomb_entry* bomb : bombs_in_turn(record)) {
    ++place;
    // Overwritten and not compared, because each bomb lands later than the one before. Three bombs
    // land at 800, 1100 and 1400 ms, so the phase is 1400; with ani_moves at 3 the counter shows
    // 2, 1 and 0.
    phase = ani_action_bomb_down_and_clear(*bomb, place, record.ani_moves - place);
  }
  cur_time_ += phase;

  // The list is read when the call runs, as the loops are added only when the bombs land; while
  // laying it is still empty. They go at the same moment as the big blast is drawn.
  at(fuse_time, [this] {
    for (const tui_node& loop : std::exchange(bomb_loops_, {})) loop.tui_removeSelf();
  });
  for (const bomb_entry& entry : record.grids) ani_action_bomb_boom_ani(entry);
  cur_time_ += fuse_time;

  cur_time_ += bomb_clears(record);

  phase = 0ms;
  for (const bomb_entry& entry : record.grids) {
    // One delay for all pieces, not cell_delay, since the blast takes them together.
    if (is_ordinary(entry)) phase = std::max(phase, ani_action_clear_section2(entry, blast_time));
  }
  cur_time_ += phase;
}

// place counts from 1, so even the first bomb waits one bomb_interval. The result is the landing
// time, with that wait included.
platform::milliseconds cls_m3_game_ani::ani_action_bomb_down_and_clear(const bomb_entry& bomb, int place,
                                                                       int moves_left) {
  const platform::point target = centre_of(bomb);
  const ms leaves = bomb_interval * place;
  const ms lands = leaves + bomb_fall_time;

  // The counter drops when a star sets off, or on landing where nothing travels. The sound is
  // forced so that each bomb is heard.
  at(timing_.things_travel ? leaves : lands, [this, moves_left] {
    hud_.update_moves(moves_left);
    play_effect_sound("moves_star_shoot", true);
  });
  if (timing_.things_travel) {
    const platform::point moves = board_.content_to_local(hud_.get_send_star_pos(star_source::moves));
    send_star("moves_star_fly", moves, target, leaves, bomb_fall_time);
  } else {
    // The piece is looked up while laying, because later steps of the same record may have taken
    // it from its cell by the time this call runs.
    at(lands, [this, target, piece = board_.get_element(bomb)] {
      play_once(bomb_loops_.emplace_back(effects_.front("moves_star_fly", target)),
                [piece] { piece.tui_removeSelf(); });
    });
  }

  at(lands, [this, target] {
    play_and_remove(effects_.front("star_fly_boom", target));
    bomb_loops_.emplace_back(effects_.back("bomb_down_boom_back", target)).play_autoplay(quorvane::forever);
    bomb_loops_.emplace_back(effects_.front("bomb_down_boom_front", target)).play_autoplay(quorvane::forever);
  });
  return lands;
}

// Bombs get a first burst as the fuse starts; every entry gets the big one with its total points
// when the fuse is out.
void cls_m3_game_ani::ani_action_bomb_boom_ani(const bomb_entry& entry) {
  const platform::point where = centre_of(entry);
  if (entry.is_bomb) {
    at(0ms, [this, where] {
      play_effect_sound("bomb_boom");
      play_and_remove(effects_.front("bomb_boom", where));
    });
  }

  // The entry is copied, as this call runs after laying and the player does not keep the record
  // alive.
  at(fuse_time, [this, where, entry] {
    play_and_remove(effects_.front("bomb_big_boom", where));
    effects_.show_plus(where, entry.total_points);
    if (entry.is_bomb && entry.flags.bubble) {
      play_effect_sound("90");
      effects_.burst_bubble(where);
    }
  });

  if (element_is_barrel(entry.int_value)) {
    // The cell gets the basic piece now, hidden, so a later ani_action_clear_section2 takes that
    // one and not the barrel. On screen the two change places when the blast comes, and the goal
    // is counted then.
    at(fuse_time, [this, entry, change = replace_element(entry, basic_of_colour(entry.int_value))] {
      change.carry_out();
      count_goal(entry, ELEMENT_TYPE_BUBBLE);
    });
  }
}

// Everything starts at the cursor and the longest step counts. Unlike clear_special, this tells
// every block to leave remains, and entries of other methods get no step here.
platform::milliseconds cls_m3_game_ani::bomb_clears(const bomb_record& record) {
  ms length = 0ms;
  for (const bomb_entry& entry : record.grids) {
    if (entry.method == grid_method::clear) {
      length = std::max(length, ani_action_clear_grid_clear(entry, 0ms));
    }
    if (entry.method == grid_method::block) length = std::max(length, ani_action_clear_block(entry, true));
  }

  // A blast tears every net in its reach, also over things that it leaves alone and that have no entry.
  for (const bomb_entry* bomb : bombs_in_turn(record)) {
    for (int x = bomb->x - 1; x <= bomb->x + 1; ++x) {
      for (int y = bomb->y - 1; y <= bomb->y + 1; ++y) {
        // Neighbouring bombs share cells, six of nine when they are side by side, so this relies
        // on grid_clear_net having dropped a torn net from the cell map. The square is not
        // clipped: a bomb at x 0 also asks get_frame about x -1.
        if (board_.get_frame({x, y}).front) length = std::max(length, grid_clear_net({x, y}, 0ms));
      }
    }
  }
  return length;
}

}  // namespace game
