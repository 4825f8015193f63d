/*
 * Leads the game through a series of named stops and hands the steps of each to the watcher. The
 * public tours are put together from private legs, and a leg begins where the one before left the
 * game, so their order matters: full_map, for one, taps the play button of the scene that start
 * ends in. Closing popups and setting progress happen between stops, outside what the watcher
 * gets.
 */
#include "drive/tour.hpp"

#include <utility>

#include "map/scn_map.hpp"
#include "screen_names.hpp"

namespace tools {
namespace {

using namespace std::chrono_literals;
namespace popup_name = app::popup_name;
namespace scene_name = app::scene_name;

}  // namespace

// The context is kept by reference and must outlive the tour.
tour::tour(platform::headless& host, const app::context& game, watcher watch)
    : game_(game), player_(host, game), watch_(std::move(watch)) {}

void tour::as_a_new_player() {
  first_level();
  // Comes last, so that first_level is played before the progress is filled in.
  player_.reach_level(game_.levels.get_total_level_count());
}

// Unlike over_the_full_map, this does not fill in the progress itself; it has to be there already,
// as as_a_new_player leaves it.
void tour::with_every_level_reached() {
  start();
  full_map();
  popups_of_the_map();
  late_level();
}

void tour::over_the_full_map() {
  player_.reach_level(game_.levels.get_total_level_count());
  start();
  full_map();
}

void tour::start() {
  player_.wait(platform::headless::frame_time);  // the first frame is a stop of its own
  watch_("title", [&] { player_.wait(2500ms); });
  watch_("main menu", [&] { enter(scene_name::map); });
}

void tour::first_level() {
  start();
  watch_("loading, level 1, tutorial", [&] {
    player_.tap("btn_play");
    // Returns at a tutorial step too, not just at a free turn.
    player_.wait_for_turn();
    player_.wait(1s);
  });
  watch_("playing level 1, and its win", [&] {
    player_.play_level();
    player_.wait(3s);
  });
  watch_("loading, map, next level's popup", [&] { open(popup_name::level_start, "btn_next"); });
  close();
}

void tour::full_map() {
  watch_("full map", [&] {
    player_.tap("btn_play");
    player_.wait(1s);
  });
  watch_("scrolling the map end to end", [&] {
    // The cast to a reference throws std::bad_cast if another scene is current. The wait below
    // equals the scroll's duration, so the stop covers the whole way.
    dynamic_cast<app::scn_map&>(*game_.runtime.scenes.current()).trail()->view().scroll_to_level(1, 15s);
    player_.wait(15s);
  });
}

void tour::popups_of_the_map() {
  for (const auto name :
       {popup_name::settings, popup_name::get_lives, popup_name::rate, popup_name::congratulations,
        popup_name::facebook_login, popup_name::facebook_logout, popup_name::facebook_conn_fail,
        popup_name::send_lives, popup_name::message}) {
    // The steps hold name by reference, which is enough if the watcher runs them before it
    // returns.
    watch_(std::string(name), [&] { show(name); });
    close();
  }
  watch_("points shop", [&] { open(quorvane::mod_point::shop_name, "btn_get_gold"); });
  close();
}

void tour::late_level() {
  constexpr int level = 120;
  game_.levels.set_current_levelid(level);
  watch_("level's popup", [&] { show(popup_name::level_start, app::level_start_params{level}); });
  watch_("loading, level 120", [&] {
    player_.tap("btn_play");
    player_.wait_for_turn();
  });
  watch_("pause", [&] {
    game_.shell.clicked_paused_button();
    player_.wait_for_popup(popup_name::paused);
  });
  close();
  watch_("booster shop", [&] { show(popup_name::buy_item, app::buy_item_params{game::boost::arrow}); });
  close();
  watch_("quit", [&] {
    player_.back();
    player_.wait(1s);
  });
  close();
  // play_level ends at a win as well, but the next stop taps btn_giveup and so relies on the moves
  // having run out.
  watch_("playing level 120, out of moves", [&] { player_.play_level(tools::random_player); });
  watch_("level lost", [&] { open(popup_name::level_failed, "btn_giveup"); });
  watch_("loading, full map", [&] {
    player_.tap("btn_close");
    enter(scene_name::map);
  });
  watch_("a late win", [&] {
    // Reports a made-up result for the last level straight to the shell, so the win is shown
    // without that level being played.
    game_.shell.level_clear({.stars = 3, .score = 100'000}, game_.levels.get_total_level_count());
    player_.wait(3s);
  });
}

void tour::enter(std::string_view scene) {
  player_.wait_for_scene(scene);
  player_.wait(400ms);
}

// Goes through a button, as a player would, and waits for the popup by name. show asks the shell
// directly and waits a fixed second instead.
void tour::open(std::string_view popup, std::string_view button) {
  player_.tap(button);
  player_.wait_for_popup(popup);
}

void tour::show(std::string_view popup, std::any params) {
  game_.shell.show_popup(popup, std::move(params));
  player_.wait(1s);
}

void tour::close() {
  player_.back();
  // Waits until no popup is left, so that the next stop begins on the bare scene.
  player_.wait_for_no_popup();
}

}  // namespace tools
