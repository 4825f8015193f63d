/*
 * Connects the board, the HUD and the player for one level. Touches on the background become click
 * or move actions on onGameAction, and playani() hands a record to a fresh player that drives the
 * board and the HUD. Hints and turning flowers run beside it on timelines of their own. The dimmer
 * in mask_prop_ doubles as the flag for an armed arrow, which touch() reads to hold back moves.
 */
#include "game/screen/view/cls_m3_game_view.hpp"

#include <cstdlib>

#include "context.hpp"
#include "game/screen/ani/cls_m3_game_ani.hpp"
#include "platform/display/shapes.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using quorvane::track;
using quorvane::tui_node;

constexpr auto slide_in_delay = 500ms;
constexpr auto slide_in_time = 1000ms;
constexpr auto hint_rest_time = 5000ms;
constexpr auto hint_pulse_half_time = 200ms;
constexpr int least_flower_interval_ms = 4100;
constexpr int most_flower_interval_ms = 6000;
constexpr platform::size goal_anchor_size{132, 148};
constexpr float dimmer_alpha = 0.5F;

// True for cells that share an edge: {2, 3} and {3, 3} differ by 1. Diagonal cells differ by 2 and
// a cell from itself by 0, so neither counts.
bool are_neighbours(cell a, cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

tui_node add_dimmer(const tui_node& group) {
  if (!group.as_group()) return {};
  auto& dimmer =
      group.as_group()->add<platform::rectangle>(group->stage().content_rect(), platform::color::black());
  dimmer.alpha = dimmer_alpha;
  dimmer.swallow_input();
  return dimmer;
}

cls_m3_game_view::cls_m3_game_view(platform::stage& stage, const app::context& context, game_params params,
                                   const board_snapshot& snapshot)
    : group(stage),
      context_(context),
      params_(std::move(params)),
      grp_board_(add<board_sprites>(context.tui, context.res, snapshot)),
      hud_(context, params_, life()) {
  place_board();
  // The slide ends at the view's present place. It starts one content height above, waits 500 ms
  // and takes 1000 ms, so the board rests after 1.5 seconds.
  stage.transitions().from(
      *this, {.time = slide_in_time, .delay = slide_in_delay, .y = -stage.content_size().height});
  grp_board_.obj_board_bg_view.on_touch([this](const platform::touch_event& event) {
    touch(event);
    return false;
  });
  hud_.set_up(snapshot);
}

// Defined here because the header only declares cls_m3_game_ani, and unique_ptr needs the full
// type to delete it.
cls_m3_game_view::~cls_m3_game_view() = default;

// The dimmer and the banner hang in groups handed in with the params, not in this view, so they
// have to be removed by hand.
void cls_m3_game_view::on_removal() {
  if (ani_) ani_->cancel();
  mask_prop_.tui_removeSelf();
  item_arrow_info_.tui_removeSelf();
}

// Centres the board across the screen and between the two HUD nodes. With these at 200 and 1000
// and a board of 640, its top comes to 280, which leaves 80 on either side.
void cls_m3_game_view::place_board() {
  const float above = params_.tuiScene.tui_all("grp_match_meter").position().y;
  const float below = params_.tuiScene.tui_all("grp_down").position().y;
  grp_board_.set_position(
      {(stage().content_size().width - board_area) / 2, (above + below - board_area) / 2});
}

void cls_m3_game_view::touch(const platform::touch_event& event) {
  const auto cell_at = [this](platform::point content) {
    return grp_board_.get_grid_by_pos(grp_board_.obj_board_bg_view.content_to_local(content));
  };
  const auto start = cell_at(event.start());
  const auto now = cell_at(event.position());
  const bool is_moving = event.phase == platform::touch_phase::moved;
  // One drag gives at most one move. The flag is cleared before the return below, so a touch that
  // ends off the board clears it too.
  if (!is_moving) already_moved_and_not_ended_ = false;
  if (!start || !now) return;

  if (event.is_over() && *start == *now) {
    // The click carries whether the arrow was armed, so the receiver can tell aiming from an
    // ordinary click.
    onGameAction.emit(click_action{*now, is_arrow_armed()});
  } else if (is_moving && !is_arrow_armed() && !already_moved_and_not_ended_ &&
             are_neighbours(*start, *now)) {
    // The move goes out as soon as the finger enters a neighbour of the start cell, without
    // waiting for the release.
    already_moved_and_not_ended_ = true;
    onGameAction.emit(move_action{*start, *now});
  }
}

void cls_m3_game_view::playani(const ani_record* record, std::function<void()> callback) {
  // The new player is built before the assignment destroys the old one.
  ani_ = std::make_unique<cls_m3_game_ani>(context_, grp_board_, hud_);
  if (record) hud_.follow(*record);
  ani_->playani(record, std::move(callback));
}

void cls_m3_game_view::hint_ani(const std::optional<move_chance>& chance, bool at_once) {
  // Comes first, so that an empty chance simply clears the hint that was showing.
  hint_ani_cancel();
  if (!chance) return;

  const auto start = at_once ? 0ms : hint_rest_time;
  timeline_hint_ = quorvane::c_timeline(*this);
  // A round lasts 5400 ms and holds one pulse: from 5000 to 5400 normally, from 0 to 400 with
  // at_once. The rest between pulses is 5 seconds either way.
  timeline_hint_.set_length(hint_rest_time + 2 * hint_pulse_half_time);
  for (const cell at : chance->match_grids) {
    // The keyframe at 0 takes back what is left of a pulse whose end fell between two frames.
    timeline_hint_.add_obj_ani(hint_sprites_.emplace_back(grp_board_.get_element(at)),
                               {track::scale({{0ms, 1},
                                              {start, 1},
                                              {start + hint_pulse_half_time, 1.2},
                                              {start + 2 * hint_pulse_half_time, 1}})});
  }
  timeline_hint_.play(quorvane::forever);
}

// A cancelled pulse may leave a sprite at up to 1.2 times its size, so the scales are set back
// once the timeline can no longer change them.
void cls_m3_game_view::hint_ani_cancel() {
  std::exchange(timeline_hint_, {}).cancel();
  for (const tui_node& sprite : std::exchange(hint_sprites_, {})) sprite.set_scale(1);
}

void cls_m3_game_view::rotate_flower(std::vector<cell> flowers) {
  // An empty list leaves the old one in place, so turn_a_flower() always has a flower to pick.
  if (flowers.empty()) return;
  const bool is_first = rotate_flower_grids_.empty();
  rotate_flower_grids_ = std::move(flowers);
  // The timer already runs and reads the list at each tick, so replacing the list is enough.
  if (!is_first) return;

  // Drawn once; every later tick keeps the same interval.
  const platform::milliseconds interval{
      context_.runtime.random.between(least_flower_interval_ms, most_flower_interval_ms)};
  stage().timers().every(interval, life(), [this] { turn_a_flower(); });
}

void cls_m3_game_view::turn_a_flower() {
  // Drawn before the check, so each tick uses up one random number whether or not a flower turns.
  const auto pick = context_.runtime.random.between(0, std::ssize(rotate_flower_grids_) - 1);
  if (flower_rotating_.is_playing()) return;
  flower_rotating_ = grp_board_.get_element(rotate_flower_grids_.at(pick)).play("static", 1);
}

void cls_m3_game_view::use_arrow_1() {
  if (is_arrow_armed()) return;
  mask_prop_ = add_dimmer(params_.grp_mask);
  // An earlier banner may still be playing its "out" sequence.
  item_arrow_info_.tui_removeSelf();
  item_arrow_info_ = context_.tui.loadtui(params_.grp_game_top, "ccb/itm_arrow_banner.tui");
  item_arrow_info_.play("in", 1);
}

void cls_m3_game_view::use_arrow_2() {
  // This disarms the arrow at once, while the banner stays until its sequence has completed.
  mask_prop_.tui_removeSelf();
  item_arrow_info_.play("out", 1,
                        quorvane::on_completed(life(), [this] { item_arrow_info_.tui_removeSelf(); }));
}

quorvane::anchor_record cls_m3_game_view::get_tour_grid_anchor(cell at) const {
  const platform::point centre = grp_board_.obj_board_bg_view.local_to_content(centre_of(at));
  // The conversion scales the centre but not the size, hence the factor here.
  return {centre.x, centre.y, grid_size * board_scale, grid_size * board_scale};
}

quorvane::anchor_record cls_m3_game_view::get_tour_challenge_anchor(int slot) const {
  const platform::point centre = hud_.goals().slot_position(slot);
  return {centre.x, centre.y, goal_anchor_size.width, goal_anchor_size.height};
}

quorvane::anchor_record cls_m3_game_view::get_board_bg_anchor() const {
  return {grp_board_.x + board_area / 2, grp_board_.y + board_area / 2, board_area, board_area};
}

}  // namespace game
