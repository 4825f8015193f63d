/*
 * Moves the player between scenes, opens popups with shared default options, and carries a level
 * through its start, pause, win and loss. Scene changes go through travel_to or jump_to, and
 * popups start from popup_defaults. Level steps are announced through one dispatch function, which
 * tells the current play scene and then the global listeners. Nearly all state lives in the
 * services of the context, so most methods are const. init has to run before names in the game
 * folder are built, or they use the default folder.
 */
#include "tessarune.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "context.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using phase = shell_event::kind;
using quorvane::popup_effect;

constexpr int default_hint_count = 5;

platform::scene_options from_top(std::any params) {
  return {.effect = platform::scene_effect::fromTop, .time = 0ms, .params = std::move(params)};
}

}  // namespace

void tessarune::init() {
  // The present value serves as the fallback, so the folder stays "game" when the app info names
  // none.
  game_path_ = game_.facade.get_app_info("game_path").text_or(game_path_);
  game_.res.priority_path = game_path_;
}

std::string tessarune::in_game_folder(std::string_view name) const {
  return fmt::format("{}.{}", game_path_, name);
}

game_scene* tessarune::current_game_scene() const {
  return dynamic_cast<game_scene*>(game_.runtime.scenes.current());
}

// Getting about

void tessarune::travel_to(std::string_view scene, platform::scene_options options) const {
  // Without the loading scene the target is entered directly with its own options. With it, the
  // target and its options travel inside the loading request, and the from_top options apply to
  // the loading scene itself.
  if (!game_.info.config.global__is_use_scn_loading) {
    game_.runtime.scenes.goto_scene(std::string(scene), std::move(options));
    return;
  }
  jump_to(scene_name::loading, loading_request{.is_pre_load_scene = true,
                                               .gotoscene = std::string(scene),
                                               .gotoscene_params = std::move(options)});
}

void tessarune::travel_to_map(const map_entry_params& entry) const {
  travel_to(scene_name::map, from_top(entry));
}

void tessarune::travel_to_level(const game_entry_params& entry) const {
  travel_to(game_scene_name(), from_top(entry));
}

void tessarune::jump_to(std::string_view scene, std::any params) const {
  game_.runtime.scenes.goto_scene(std::string(scene), from_top(std::move(params)));
}

void tessarune::enter_preloaded(const platform::scene& scene, const preload_request& request) const {
  // The request is captured by value because the caller's reference may be gone when the delayed
  // call runs. The call is bound to the life of the scene passed in.
  game_.calls.delay_scall(scene.life(), [this, request] {
    game_.runtime.scenes.goto_scene(request.gotoscene, request.gotoscene_params);
  });
}

quorvane::popup_options tessarune::popup_defaults(std::any params) const {
  return game::info_game::get_popup_default_params(std::move(params));
}

void tessarune::show_popup(std::string_view name, std::any params) const {
  game_.popups.show(name, popup_defaults(std::move(params)));
}

void tessarune::show_popup_at_once(std::string_view name, std::any params) const {
  auto options = popup_defaults(std::move(params));
  options.time = 0ms;
  game_.popups.show(name, options);
}

void tessarune::show_popup_without_ads(std::string_view name, std::any params) const {
  auto options = popup_defaults(std::move(params));
  options.is_noads = true;
  game_.popups.show(name, options);
}

// The course of a level

void tessarune::dispatch_event_to_all_scene_and_popup(const shell_event& event) const {
  // The play scene hears the event before the global listeners do. With another scene current,
  // only the listeners hear it.
  if (game_scene* scene = current_game_scene()) scene->tessaruneEvent(event);
  tessaruneEvent.emit(event);
}

void tessarune::load_level() const {
  // The level begins before the event goes out, so whoever handles load_level finds it already
  // begun.
  game_.levels.level_begin();
  dispatch_event_to_all_scene_and_popup({.phase = phase::load_level});
}

void tessarune::level_clear(level_result result, std::optional<int> level) const {
  // This overwrites whatever level the caller put in the result. The number is settled now and not
  // in the timer, so a change of the current level within the 50 ms cannot alter it.
  result.level = level.value_or(game_.levels.get_current_levelid());
  game_.runtime.timers.after(50ms, life_, [this, result] {
    dispatch_event_to_all_scene_and_popup({.phase = phase::level_clear});
    auto options = popup_defaults(result);
    options.time = 0ms;
    // The popup is asked for 50 ms after the call, with a further delay of 100 ms, so it is due
    // about 150 ms after the win.
    options.delay = 100ms;
    game_.popups.show(popup_name::level_clear, options);
  });
}

bool tessarune::book_win(const level_result& result) const {
  game_scene* play = current_game_scene();
  std::optional<booked_win> unkept;
  // The booking is kept in the play scene. Without one it goes into a local that is dropped on
  // return, so each such call counts as a first win.
  std::optional<booked_win>& booked = play ? play->booked : unkept;
  // Stars and score improve separately. After a win with 2 stars and 500 points, one with 1 star
  // and 800 points stores only the score, and the booking then holds 2 stars and 800. A win of
  // another level falls through and replaces the booking.
  if (booked && booked->level == result.level) {
    if (result.stars > booked->stars) game_.levels.set_level_stars(result.level, result.stars);
    if (result.score > booked->score) game_.info.set_level_score(result.level, result.score);
    booked->stars = std::max(booked->stars, result.stars);
    booked->score = std::max(booked->score, result.score);
    return booked->was_cleared;
  }

  // The old clear state must be read here, before set_level_clear below changes it. Both the
  // return value and the social score depend on it.
  booked = {.level = result.level,
            .was_cleared = game_.levels.get_level_clear(result.level),
            .stars = result.stars,
            .score = result.score};
  // The luck only answers a win that has not been stored yet.
  game_.fortune.level_clear(result.level);
  game_.levels.set_level_clear(result.level, result.stars);
  game_.lives.add_lives(1);
  game_.info.set_level_score(result.level, result.score);
  // The social score is sent only when the level had not been cleared before this play.
  if (!booked->was_cleared) game_.facebook.set_score("level", result.level, true);
  return booked->was_cleared;
}

void tessarune::level_failed(fail_data failure, std::optional<int> level) const {
  // Listeners learn of the failure before the popup is opened.
  dispatch_event_to_all_scene_and_popup({.phase = phase::level_failed});
  show_popup_at_once(
      popup_name::level_failed,
      level_failed_params{level.value_or(game_.levels.get_current_levelid()), std::move(failure)});
}

void tessarune::clicked_paused_button(game::collection_map collection_data) const {
  dispatch_event_to_all_scene_and_popup({.phase = phase::pause, .paused = true});
  const level_params paused{game_.levels.get_current_levelid(), std::move(collection_data)};
  game_.popups.show(popup_name::paused,
                    {.params = paused, .time = 100ms, .effect = popup_effect::fade, .isModal = true});
}

void tessarune::clicked_resume_button(quorvane::dlgScene* popup) const {
  // A null popup only skips the hiding; the event that ends the pause goes out either way.
  if (popup) game_.popups.hide(*popup, {.time = 500ms, .effect = popup_effect::fromTop});
  dispatch_event_to_all_scene_and_popup({.phase = phase::pause, .paused = false});
}

void tessarune::clicked_restart_button(quorvane::dlgScene* popup) const {
  if (popup) game_.popups.hide(*popup);
  dispatch_event_to_all_scene_and_popup({.phase = phase::restart});
}

void tessarune::track_level_end(quorvane::level_outcome outcome) const {
  const game_scene* scene = current_game_scene();
  if (!scene) return;
  // A scene that gives no difficulty is recorded with 0.
  game_.tracker.trackevent_level_end(outcome, scene->get_level_difficult_num().value_or(0),
                                     scene->get_level_try_num(), scene->get_level_score_num());
}

std::string tessarune::get_level_title(std::string_view extra) const {
  // Stage name "3" and index 7 give "3-7", which is passed to the text "setLevel" ahead of the
  // extra part.
  const auto number =
      fmt::format("{}-{}", game_.levels.get_stage_name(), game_.levels.get_stage_levelid_index());
  return game_.lang.getString("setLevel", number, extra);
}

// Hints

void tessarune::clicked_hint_button() const {
  game_.facade.log_event("Use", {{"itemname", "hint"}});
  const bool can_hint = get_hint() != 0;
  // The event goes out even with no hints left. can_hint then tells the listeners that none can be
  // shown, and the popup that sells hints opens below.
  dispatch_event_to_all_scene_and_popup(
      {.phase = phase::show_hint, .can_hint = can_hint, .need_update_hint = true});
  if (can_hint) {
    game_.levels.click_hint();
  } else {
    show_popup(popup_name::buy_hint, level_params{game_.levels.get_current_levelid()});
  }
}

int tessarune::get_hint() const {
  // The stored count comes first, then the app info, then 5. A stored 0 stays 0, because the
  // fallback applies only when nothing is stored.
  return game_.facade.iap_get_var("hint").value_or(
      game_.facade.get_app_info("hint").int_or(default_hint_count));
}

void tessarune::set_hint(int count) const {
  // A negative count is stored as 0, so -2 becomes 0.
  game_.facade.iap_set_var("hint", std::max(count, 0));
}

}  // namespace app
