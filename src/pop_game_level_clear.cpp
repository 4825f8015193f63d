/*
 * Shows the result of a won level and leads the player on. on_create books the win before anything
 * is shown, on_enter plays the stars one after another, and the buttons restart the level or go to
 * the map. Whether this was the first clear is settled once, at booking, and steers the way out.
 */
#include "pop_game_level_clear.hpp"

#include <string>

#include <fmt/core.h>

namespace app {
namespace {

using namespace std::chrono_literals;
using quorvane::track;
using quorvane::tui_node;

constexpr auto time_per_star = 800ms;
constexpr float unborn_scale = 0.01F;
constexpr const char* level_end_tag = "levelend";

/// 1234567 gives "1,234,567".
std::string grouped_digits(int number) {
  std::string text = std::to_string(number);
  // For "1234567" the commas go in at 4 and then at 1. The signed size lets the loop end at once
  // for three digits or fewer.
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
  return text;
}

}  // namespace

void pop_game_level_clear::on_create(const platform::scene_event& event) {
  // The back key stays dead until half a second after on_enter().
  ignores_back_key_ = true;
  result_ = record_of<level_result>(event);
  gamelevel_ = result_.level;
  load_layout("ccb/pop_game_level_clear.tui");
  stage_icon_ = stage_icon(game_, layout_, gamelevel_);

  book_win();
  show_result();
  game_.audio.stopMusic();
  show_friends();
  game_.audio.playMusic("level_pass", 1);
  game_.shell.track_level_end(quorvane::level_outcome::won);
}

void pop_game_level_clear::book_win() {
  // A suspend during the bonus may have booked this win already.
  is_first_clear_ = !game_.shell.book_win(result_);
}

void pop_game_level_clear::show_result() {
  layout_.set_child_text("lbl_score", "Score :     " + grouped_digits(result_.score));
  layout_.set_child_text("lbl_title", game_.lang.getString("setLeveupTitle", gamelevel_));
  layout_.set_child_text("lbl_subtitle",
                         game_.lang.getString("setLeveupSubTitle", game_.levels.get_level_name(gamelevel_)));
}

void pop_game_level_clear::on_enter(const platform::scene_event& /*event*/) {
  layout_.play_autoplay(1);
  play_stars();
  game_.runtime.timers.after(500ms, life(), [this] { ignores_back_key_ = false; });
  // Bound to the game's life and free of this, so it still runs if the popup closes within the
  // half second.
  game_.runtime.timers.after(500ms, game_.life,
                             [&facade = game_.facade] { facade.ad_screen_show(level_end_tag); });
}

void pop_game_level_clear::play_stars() {
  const tui_node row = layout_.tui_all("grp_star");
  // Holds its own copy of the row, since the timeline calls it after play_stars() has returned.
  const auto burst = [this, row](const tui_node& star) {
    star.set_visible(true);
    game_.tui.loadtui(row, "ccb/lonely_effects/level_clear_star_fx.tui").set_position(star.position());
  };

  stars_ = quorvane::c_timeline(*this);
  for (int number = 1; number <= result_.stars; ++number) {
    const tui_node star = row.tui_all(fmt::format("star{}_ani", number));
    // Each star starts as the one before it lands: the third runs from 1600 to 2400 ms.
    const auto start = time_per_star * (number - 1);
    star.set_scale(unborn_scale);
    stars_.add_obj_ani(
        star, {track::call(start, burst),
               track::scale({{start, unborn_scale}, {start + time_per_star, 1, platform::easing::outBack}})});
  }
  // The click lock is lifted only when the timeline has completed.
  stars_.play(1, quorvane::on_completed(life(), [this] { b_click_disable_ = false; }));
}

void pop_game_level_clear::on_press(std::string_view id) {
  if (id == "btn_next" || id == "btn_go") {
    offer_level_end_ads();
    // The next level's start is offered only after a first clear; a replay just returns to the
    // map.
    leave_to_map(is_first_clear_);
  } else if (id == "btn_map" || id == "btn_close") {
    leave_to_map(false);
  } else if (id == "btn_restart") {
    restart_level();
  } else {
    level_popup::on_press(id);
  }
}

/// The reward rate prompt after a level with a hint, else the offer chain. Either may outlast this popup.
void pop_game_level_clear::offer_level_end_ads() const {
  // Captures the facade alone, as this may be gone by the time it is called.
  const auto offer_chain = [&facade = game_.facade] { facade.show_rate_mssage_screen_ad(level_end_tag); };
  game_.facade.show_rate_levelend_use(quorvane::mod_ad_rate::hint_tag,
                                      {.call_back_func = {game_.life, offer_chain}, .cancel_noads = true});
}

void pop_game_level_clear::on_back() {
  // The back key may come while the stars still play, so their timeline is stopped first.
  stars_.cancel();
  leave_to_map(false);
}

void pop_game_level_clear::leave_to_map(bool show_level_start) {
  game_.audio.stopMusic();
  // Replaying an old level leaves the current level where it is. The map still gets gamelevel_,
  // the level just won, and not the new current one.
  if (is_first_clear_) game_.levels.set_current_levelid_to_next();
  game_.shell.travel_to_map(
      {.level = gamelevel_, .show_anim = is_first_clear_, .show_level_start = show_level_start});
  close();
}

}  // namespace app
