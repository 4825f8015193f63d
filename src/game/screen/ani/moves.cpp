// Pieces that change places: swaps and falls.
#include <algorithm>

#include "game/screen/ani/cls_m3_game_ani.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using quorvane::track;

/// Wide and deep enough for any fall from any generator.
constexpr platform::size entry_clip_size{16 * grid_size, 10 * grid_size};

}  // namespace

// The board's cells are exchanged at once, before anything moves on screen, so whatever looks up a
// cell from here on finds the piece that belongs there after the swap. The tracks below then only
// show the change. The clock is not moved on here.
void cls_m3_game_ani::ani_action_move(const move_record& record) {
  const tui_node pulled = board_.get_element(record.from);
  const tui_node pushed = board_.get_element(record.to);
  board_.set_element(record.from, pushed);
  board_.set_element(record.to, pulled);
  if (pulled) pulled->to_front();

  const platform::point from = centre_of(record.from);
  const platform::point to = centre_of(record.to);
  const ms end = cur_time_ + timing_.move_step_time;
  timeline_.add_obj_ani(pulled, {track::position({{cur_time_, from}, {end, to}})});
  timeline_.add_obj_ani(pushed, {track::position({{cur_time_, to}, {end, from}})});
  sound_at(0ms, "pieces_swap");

  if (record.moves_warnning) {
    at(0ms, [this] { play_and_remove(effects_.load(hud_.get_moves_warnning_grp(), "moves_warnning")); });
  }
}

// A refused swap leaves the board's cells as they are, because both pieces end where they began.
// Each piece takes two legs, so the whole thing lasts twice move_step_time.
void cls_m3_game_ani::ani_action_moveback(const moveback_record& record) {
  const auto there_and_back = [this](cell home, cell away) {
    const ms leg = timing_.move_step_time;
    timeline_.add_obj_ani(board_.get_element(home),
                          {track::position({{cur_time_, centre_of(home)},
                                            {cur_time_ + leg, centre_of(away)},
                                            {cur_time_ + 2 * leg, centre_of(home)}})});
  };

  if (const tui_node pulled = board_.get_element(record.from)) pulled->to_front();
  there_and_back(record.from, record.to);
  there_and_back(record.to, record.from);
  sound_at(0ms, "pieces_swap");
}

void cls_m3_game_ani::ani_action_down(const down_record& record) {
  // Every piece leaves its cell before any arrives, as most land where another one started.
  std::vector<tui_node> pieces;
  pieces.reserve(record.paths.size());
  for (const fall_path& path : record.paths) {
    // A positive new_element marks a piece that is not on the board yet, so it is made at its
    // generator. Any other piece is lifted out of the first cell of its path.
    pieces.push_back(path.new_element > 0 ? enter_board(path) : board_.take_element(path.p.front()));
  }

  // Starting from the current time means that a record without paths leaves the clock unchanged.
  ms last_landing = cur_time_;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const fall_path& path = record.paths[i];
    board_.set_element(path.p.back(), pieces[i]);

    quorvane::pair_keys way;
    // The loop adds a step before it writes each key. With start 2 and a path of three cells the
    // keys lie 3, 4 and 5 steps after cur_time_, and time is left at 5 steps, which is the landing
    // that the call below uses.
    ms time = cur_time_ + timing_.down_step_time * path.start;
    for (const cell step : path.p) way.emplace_back(time += timing_.down_step_time, centre_of(step));

    // A new piece was made inside its generator's clip, so landing has to move it into the layer
    // for its kind. The callback keeps a reference to that layer, which belongs to the board and
    // not to this loop.
    platform::group& layer = path.new_element > 0 ? board_.layer_for(path.new_element) : board_.grp_element;
    timeline_.add_obj_ani(pieces[i],
                          {track::position(way), track::call(time, [this, &layer](const tui_node& piece) {
                             layer.insert(*piece);
                             piece.play("down", 1);
                             play_effect_sound("pieces_down");
                           })});
    last_landing = std::max(last_landing, time);
  }
  // The clock moves to the latest landing, so what is planned next starts when the whole board has
  // come down.
  cur_time_ = last_landing;
}

/// A new piece waits in the cell above its generator, where a clip hides it. That cell is not the piece's
/// own.
quorvane::tui_node cls_m3_game_ani::enter_board(const fall_path& path) {
  const cell entry = path.p.front();
  // The clip is kept by entry cell: the first piece from a generator builds it, and later ones
  // share it.
  tui_node& clip = containers_[entry];
  if (!clip) {
    auto& window = board_.add<platform::container>(entry_clip_size);
    // The window's centre lies 5.5 cells below that of the entry cell. As the window is 10 cells
    // high, its top edge falls half a cell below that centre, exactly on the border to the next
    // cell.
    window.set_position(centre_of(entry) + platform::point{0, (grid_size + entry_clip_size.height) / 2});
    window.add().set_position(window.position() * -1);  // In here, board units hold again.
    clip = window;
  }
  return board_.create_element(*clip.as_group()->child(0).as_group(), path.new_element, centre_of(entry));
}

}  // namespace game
