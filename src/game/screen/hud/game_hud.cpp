/*
 * Keeps the labels, the star meter and the score dial of the play screen in step with the game.
 * set_up puts everything at its starting point, and follow then picks out of each record what
 * concerns the display. The meter and the dial each hold their own timeline: a new value cancels
 * the run in progress and starts from where the display stands, so nothing jumps. Timelines are
 * tied to life_ and end with it.
 */
#include "game/screen/hud/game_hud.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "context.hpp"
#include "game/info_game.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using quorvane::track;
using quorvane::tui_node;

constexpr int meter_range = 50;
// Counted per unit of the mask's way, not per star. Draining is five times as fast as filling.
constexpr float meter_fill_ms_per_unit = 5;
constexpr float meter_drain_ms_per_unit = 1;

constexpr float dial_start = 140;
/// The dial turns down past these angles, one for each star.
constexpr std::array<float, 3> star_marks{80, 55, 30};
// From the start at 140 down to the first mark at 80 the hand takes 600 ms.
constexpr float dial_ms_per_degree = 10;
constexpr auto star_pop_time = 300ms;

/// On a shorter screen the board would cut the mascot in half.
constexpr float least_height_for_mascot = 1110;

// A negative time becomes 0. The dial relies on this for marks that the hand has already passed:
// from 70 the mark at 80 would give -100 ms, and its star comes at once instead.
platform::milliseconds whole_ms(float time) {
  return platform::milliseconds{std::lround(std::max(time, 0.F))};
}

}  // namespace

game_hud::game_hud(const app::context& context, game_params params, platform::tie life)
    : context_(context),
      params_(std::move(params)),
      life_(std::move(life)),
      goals_(context.audio, params_.itm_challenge) {}

void game_hud::set_up(const board_snapshot& snapshot) {
  node("lbl_level").setText(context_.lang.getString("setLevel", params_.level));
  node("grp_mascot").set_visible(context_.runtime.stage.content_size().height >= least_height_for_mascot);
  goals_.set_goals(snapshot.challenge, snapshot.collections);
  update_moves(snapshot.moves);
  // No value means that the meter is emptied without an animation, and the stars below are reset
  // in the same way by an empty result.
  update_meter({});
  update_boost_count_and_visible();
  play_ccb_ani("moves_empty");
  update_stars_and_score();
}

void game_hud::follow(const ani_record& record) {
  // Once the level is won, the bombs count the moves down.
  if (const auto* clear = record.as<clear_record>()) {
    if (!record.already_success) update_moves(clear->moves);
    update_meter(clear->star_count);
  } else if (const auto* more = record.as<moremoves_record>()) {
    if (!record.already_success) update_moves(more->moves);
  } else if (record.is<star_record>()) {
    node("match_meter").set_visible(true);
    play_ccb_ani("send_stars");
    // A real 0 lets the meter drain visibly, unlike the empty value in set_up.
    update_meter(0);
  }
  warn_of_few_moves(record.static_moves_warnning);
}

void game_hud::warn_of_few_moves(bool are_few) {
  // The stored timeline doubles as the flag for a warning that is on, so a record that changes
  // nothing does not restart the animation.
  if (are_few == static_cast<bool>(timeline_moves_warnning_)) return;
  if (are_few) {
    timeline_moves_warnning_ = play_ccb_ani("moves_static", quorvane::forever);
  } else {
    // The member is emptied as the timeline is cancelled, so the next call sees that the warning
    // is off.
    std::exchange(timeline_moves_warnning_, {}).cancel();
    play_ccb_ani("moves_empty");
  }
}

void game_hud::update_boost_count_and_visible() const {
  const auto show = [this](boost kind, bool is_unlocked, std::string_view placeholder) {
    const std::string name = boost_name(kind);
    const tui_node badge = node(fmt::format("grp_boost_{}", name));
    badge.set_child_visible(fmt::format("spr_{}_count", name), is_unlocked);
    node(placeholder).set_visible(!is_unlocked);
    // A locked booster shows its placeholder alone. What follows matters only for an unlocked one,
    // where a count of 0 brings up the plus sign.
    if (!is_unlocked) return;

    const int count = context_.info.get_boost_count(kind);
    badge.set_child_visible(fmt::format("boost_plus_{}", name), count == 0);
    badge.set_child_text(fmt::format("lbl_{}_count", name), count);
  };

  const auto unlocked = context_.info.is_boost_show();
  show(boost::arrow, unlocked.arrow, "spr_boost_1");
  show(boost::enchanter, unlocked.enchanter, "spr_boost_2");
}

void game_hud::update_meter(std::optional<int> value) {
  const tui_node bar = node("container");
  if (!bar) return;
  const float width = bar->width();
  // The mask is loaded on the first call only. The exchange reads the flag and sets it in one
  // step.
  if (!std::exchange(has_meter_mask_, true)) {
    bar->set_mask(
        context_.res.picture("images/game/cant_list/meter_bar_mask.png", platform::picture_use::mask));
    bar->maskY = bar->height() / 2;
  }

  const int shown = std::min(value.value_or(0), meter_range);
  // The mask's centre runs from half the bar's width when empty to one and a half widths when
  // full. With a width of 200, a value of 25 gives 25 * 200 / 50 + 100 = 200. Values above 50 have
  // been cut to 50.
  const float target = static_cast<float>(shown) * width / meter_range + width / 2;
  node("match_meter_full").set_visible(shown == meter_range);
  const tui_node label = node("lbl_dbg");
  label.set_visible(context_.info.config.game__show_star_count);
  if (label.is_visible()) label.setText(shown);

  timeline_update_meter_.cancel();
  if (!value) {
    bar->maskX = target;
    return;
  }
  // The sign tells filling from draining, and the way left sets the time: from 100 to 200 takes
  // 500 ms, and back again 100 ms.
  const float way = target - bar->maskX;
  const auto time = whole_ms(way > 0 ? way * meter_fill_ms_per_unit : -way * meter_drain_ms_per_unit);
  timeline_update_meter_ = new_timeline();
  timeline_update_meter_.add_obj_ani(bar, {track::maskX({{0ms, bar->maskX}, {time, target}})});
  timeline_update_meter_.play(1);
}

void game_hud::update_stars_and_score(stars_and_score result, std::function<void()> callback) {
  const tui_node dial = node("grp_stars");
  const tui_node hand = dial.tui_all("spr_progress");
  const auto star = [&dial](std::size_t index) { return dial.tui_all(fmt::format("star{}", index + 1)); };

  timeline_update_stars_.cancel();
  // An empty result hides the stars and puts the hand back without a turn. The callback is still
  // called, as the caller may be waiting for it to go on.
  if (!hand || (result.stars == 0 && result.score == 0)) {
    for (std::size_t index = 0; index < star_marks.size(); ++index) star(index).set_visible(false);
    if (hand) hand->rotation = dial_start;
    context_.calls.scall(callback);
    return;
  }

  const float from = hand->rotation;
  // The hand turns towards smaller angles, so the time grows with the way down from where it
  // stands. From 140 to 50 takes 900 ms, and two stars come up on the way, at 600 and 850 ms.
  const auto time_to = [from](float angle) { return whole_ms((from - angle) * dial_ms_per_degree); };
  const auto to =
      static_cast<float>(context_.info.get_level_rotation(result.stars, result.score, params_.level));
  timeline_update_stars_ = new_timeline();
  timeline_update_stars_.add_obj_ani(hand, {track::rotation({{0ms, from}, {time_to(to), to}})});
  for (std::size_t index = 0; index < static_cast<std::size_t>(result.stars); ++index) {
    // Stars won earlier are scheduled again on each turn, and award_star skips them. There are
    // three marks, so a higher number of stars would make at() throw.
    timeline_update_stars_.add_call(time_to(star_marks.at(index)),
                                    [this, won = star(index)] { award_star(won); });
  }
  timeline_update_stars_.play(1, quorvane::on_completed(life_, [this, callback = std::move(callback)] {
                                context_.calls.scall(callback);
                              }));
}

void game_hud::award_star(const tui_node& star) const {
  // A star that is already showing is left alone, so it neither pops nor sounds twice.
  if (!star || star.is_visible()) return;
  star.set_visible(true);
  // The transition runs from the small scale to the one the star has now, so the full size must be
  // set first.
  star.set_scale(1);
  context_.runtime.transitions.from(
      *star,
      {.time = star_pop_time, .transition = platform::easing::outBack, .xScale = 0.01F, .yScale = 0.01F});
  context_.audio.playSound("star_score_milestone");
}

quorvane::c_timeline game_hud::play_ccb_ani(std::string_view name, int loops,
                                            quorvane::timeline_callback done) const {
  const auto sequence = params_.tuiScene.getSequenceId(name);
  // Without such a sequence the result is an empty timeline, and done is not called.
  if (!sequence) return {};
  quorvane::c_timeline timeline = new_timeline();
  params_.tuiScene.fillTimeLineSet(timeline, *sequence);
  timeline.play(loops, std::move(done));
  // The caller may keep the timeline to cancel it later, which an endless one needs.
  return timeline;
}

platform::point game_hud::get_send_star_pos(star_source kind) const {
  // The position is given in screen coordinates, since the two possible sources may sit in
  // different groups of the layout.
  return content_position(kind == star_source::moves ? params_.lbl_moves : node("star_body"));
}

quorvane::c_timeline game_hud::new_timeline() const {
  return {context_.runtime.stage, life_};
}

}  // namespace game
