/*
 * Runs the show after a win as a chain: prepare_show sets the scene, run_show starts the stars,
 * and decide ends the show there or sends the avatar on through walk to arrive. The two levels are
 * fixed in prepare_show, and the later steps rely on them. The input mask goes up at the same
 * time, and every way out has to take it down: decide when there is no walk, arrive, and
 * interrupt_show.
 */
#include "map/map_avatar.hpp"

#include <utility>

#include <fmt/core.h>

namespace app {
namespace {

using namespace std::chrono_literals;
using platform::easing;
using quorvane::track;
using quorvane::tui_node;

constexpr auto star_growth = 300ms;
constexpr auto star_interval = 100ms;
// With three stars the last one starts at 200 ms and is full at 500 ms, just when decide is
// called. Slower growth or wider gaps need a longer time here too.
constexpr auto reveal_time = 500ms;
constexpr platform::point hop{0, -50};

}  // namespace

map_avatar::map_avatar(const context& game, const level_trail& trail, tui_node input_mask)
    : game_(game),
      trail_(trail),
      input_mask_(std::move(input_mask)),
      itm_man_(game.tui.loadtui(trail.view().map_content(), avatar_layout)) {
  idle();
}

void map_avatar::idle() {
  itm_man_.play("loop", quorvane::forever);
}

void map_avatar::place_on(int level) {
  if (const auto place = trail_.place_of(level)) itm_man_.set_position(*place);
}

void map_avatar::stand_on(int level) {
  place_on(level);
  trail_.light(level);
}

void map_avatar::prepare_show(int won_level) {
  is_prepared_ = true;
  won_level_ = won_level;
  next_level_ = game_.levels.get_current_levelid();
  place_on(won_level_);
  trail_.put_out(won_level_);
  trail_.show_stars(won_level_, 0);
  // When there is no next level to walk to, both numbers are the same, and the disguise would lock
  // the button of the level just won.
  if (next_level_ != won_level_) trail_.disguise(next_level_);
  set_mask_visible(true);
}

void map_avatar::run_show(std::function<void()> on_arrival) {
  // The flag is used up here, so one preparation allows one show. Without it the call does
  // nothing, and on_arrival is dropped unheard.
  if (!std::exchange(is_prepared_, false)) return;
  on_arrival_ = std::move(on_arrival);
  itm_man_.cancel();
  reveal_stars();
}

void map_avatar::interrupt_show() {
  is_prepared_ = false;
  reveal_.cancel();
  walk_.cancel();
  // Cancelling can leave a star at any size from 0.01 upwards. This comes after the cancel, so
  // that the timeline does not scale them again.
  set_stars_scale_to_one();
  set_mask_visible(false);
  idle();
}

void map_avatar::reveal_stars() {
  const int stars = game_.levels.get_level_star_count(won_level_);
  game_.audio.playSound(fmt::format("map_{}stars", stars));
  trail_.show_stars(won_level_, stars);

  reveal_ = quorvane::c_timeline(trail_.view());
  const tui_node group = trail_.button(won_level_).tui_all(fmt::format("grp_star_{}", stars));
  for (int index = 0; index < stars; ++index) {
    const tui_node star = revealed_stars_.emplace_back(group.tui_all(fmt::format("star{}", index + 1)));
    const auto start = star_interval * index;
    // Set at once because the later stars wait for their turn: the third starts only after 200 ms
    // and should not be seen full-sized before.
    star.set_scale(0.01F);
    reveal_.add_obj_ani(star, {track::scale({{start, 0.01}, {start + star_growth, 1, easing::outBack}})});
  }
  reveal_.add_call(reveal_time, [this] { decide(); });
  reveal_.play(1);
}

void map_avatar::set_stars_scale_to_one() {
  for (const tui_node& star : revealed_stars_) star.set_scale(1);
}

void map_avatar::decide() {
  // When the shell already asks for congratulations, the check is not made and its stored mark is
  // not written.
  const bool congratulate = game_.shell.show_congratulation || check_congratulation_show();
  if (!congratulate && next_level_ != won_level_) {
    walk();
    return;
  }
  if (congratulate) game_.shell.show_popup(popup_name::congratulations);
  trail_.light(next_level_);
  idle();
  set_mask_visible(false);
}

bool map_avatar::check_congratulation_show() {
  if (game_.facade.get_app_value("congratulation_show").has_value()) return false;
  // The frontier is a cleared level only when all levels are cleared. The mark is stored before
  // the answer is given, so this check says yes once.
  if (!game_.levels.get_level_clear(find_frontier(game_.levels))) return false;
  game_.facade.set_app_value("congratulation_show", 1);
  return true;
}

void map_avatar::walk() {
  const platform::point start = itm_man_.position();
  // If the next level has no place on the map, the avatar hops where it stands and the show still
  // runs to its end.
  const platform::point target = trail_.place_of(next_level_).value_or(start);

  walk_ = quorvane::c_timeline(trail_.view());
  // The avatar reaches the level at 1000 ms, is off it by the hop at 1100 ms and has landed by
  // 1400 ms. The level lights up at the top of the hop, and idling resumes a second after the
  // landing.
  walk_.add_obj_ani(itm_man_, {track::position({{0ms, start},
                                                {1000ms, target, easing::inBack},
                                                {1100ms, target + hop},
                                                {1400ms, target, easing::outBounce}})});
  walk_.add_call(100ms, [this] { game_.audio.playSound("whoosh"); });
  walk_.add_call(1100ms, [this] {
    game_.audio.playSound("map_level_activate");
    trail_.light(next_level_);
  });
  walk_.add_call(2400ms, [this] { idle(); });
  walk_.play(1, quorvane::on_completed(trail_.view().life(), [this] { arrive(); }));
}

void map_avatar::arrive() {
  // The rating popup takes the place of on_arrival_, which is then not called. It is due after the
  // configured level, as long as no rating is recorded.
  if (won_level_ == game_.info.config.map__pop_rate__level &&
      !game_.facade.get_sys_value("rated").has_value()) {
    game_.shell.show_popup(popup_name::rate);
  } else if (on_arrival_) {
    on_arrival_();
  }
  set_mask_visible(false);
}

}  // namespace app
