/*
 * Takes a level from its opening banner to its end as a chain of callbacks. The constructor
 * arranges the banner, and the banner's end leads to the tutorial and the first check. From then
 * on each move, booster or check changes the engine and must be followed by deal_ani, which plays
 * the resulting record and comes back through ani_callback. is_busy_ starts as true and is
 * released only there, once the engine needs no further check. Timers and popup callbacks are tied
 * to life_, so that they die with the level.
 */
#include "game/screen/cls_game.hpp"

#include <algorithm>
#include <limits>

#include "context.hpp"
#include "game/mod_fortune.hpp"
#include "game/screen/popups/pop_level_start.hpp"
#include "quorvane/core/text_utils.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto banner_delay = 2000ms;
constexpr auto banner_fade_time = 100ms;
constexpr auto first_step_delay = 1000ms;
constexpr auto settings_fade_time = 200ms;

// The engine keeps a reference to the context in its callback and a pointer to the context's log,
// so the context must outlive it.
gamecore_params engine_params(const app::context& context, int level, level_obj leveldata) {
  return {.level_data = std::move(leveldata),
          .level = level,
          .thresholds = context.info.get_level_thresholds(level),
          .last_level_without_bombs = context.info.config.game__not_show_boom_until_pass__level,
          .level_start_handle_level_fortune =
              [&context](int number, const fortune_tuning& tuning) {
                return context.fortune.level_start_handle_level_fortune(number, tuning);
              },
          .log = &context.engine_log};
}

}  // namespace

// The members are built in the order of their declaration, and each needs those before it: the
// engine reads the level from params_, which has already taken over the argument, and the view is
// built from the engine's data. The layout's grp_game must be a group, as the view is added to it.
cls_game::cls_game(const app::context& context, game_params params, const level_obj& leveldata)
    : context_(context),
      params_(std::move(params)),
      obj_m3_gamecore_(engine_params(context, params_.level, leveldata), context.random),
      obj_game_view_(
          params_.grp_game.as_group()->add<cls_m3_game_view>(context, params_, obj_m3_gamecore_.get_data())) {
  show_background(leveldata.bg);
  obj_game_view_.onGameAction.connect(life_, [this](const game_action& action) { onGameAction(action); });
  obj_game_view_.hud().play_ccb_ani("default", quorvane::forever);
  context_.runtime.timers.after(banner_delay, life_, [this] { show_pop_level_start(); });
}

void cls_game::remove() {
  // The lifetime ends first, so that no timer or callback tied to it can reach the nodes removed
  // below.
  life_.end();
  obj_game_view_.remove_self();
  mask_prop_.tui_removeSelf();
  platform::remove(tutorial_);
}

// The way to the first move

void cls_game::show_background(const std::string& bg) const {
  platform::group* holder = params_.grp_bg.as_group();
  const std::string bg_id = "bg" + bg;
  // The picture's id tells which background is showing. If it is already the right one, as when a
  // level is played again, nothing is loaded.
  if (!holder || holder->find(bg_id)) return;

  holder->remove_children();
  platform::image& picture = context_.res.newImage(*holder, "images/bg/" + bg_id + ".jpg");
  picture.id = bg_id;
  picture.set_position({picture.width() / 2, picture.height() / 2});
}

void cls_game::show_pop_level_start() {
  // The popup keeps this callback and may call it after the level has been removed, so it is bound
  // to life_.
  const auto begin_play = app::while_alive(life_, [this] {
    context_.runtime.timers.after(first_step_delay, life_, [this] {
      show_tutorial();
      call_check();
    });
  });
  context_.popups.show(context_.shell.in_game_folder(pop_level_start::name),
                       {.params = goal_banner_params{params_.level, begin_play},
                        .time = banner_fade_time,
                        .effect = quorvane::popup_effect::fade,
                        .isModal = true});
}

void cls_game::show_tutorial() {
  if (params_.is_restart) return;
  const quorvane::json_value steps = context_.info.get_tutorial_data(params_.level);
  if (!steps.has_value()) return;

  tutorial_ = quorvane::mod_tutorial::start(
      context_.tui, steps,
      {.root_obj = params_.tuiScene,
       .level = params_.level,
       .owner = life_,
       .anchor_func = [this](std::string_view id) { return tutorial_anchor(id); },
       .command_func =
           [this](const std::string& cmd, const quorvane::json_value& cmd_params) {
             // A tutorial's command takes the same path as a touch, including the tests for a busy
             // board. A command that is not an action is passed over.
             if (const auto action = action_of_command(cmd, cmd_params)) onGameAction(*action);
           }});
}

// "grid_3_5" leads to the cell {3, 5} and "challenge_2" to the goal number 2. The board's own name
// also contains underscores, so it is compared whole before the split. An unknown name or one with
// too few parts gives no anchor.
std::optional<quorvane::anchor_record> cls_game::tutorial_anchor(std::string_view anchor_id) const {
  if (anchor_id == "board_bg_view") return obj_game_view_.get_board_bg_anchor();

  const auto parts = quorvane::split("_", anchor_id);
  const auto number = [&parts](std::size_t index) { return quorvane::json_value(parts[index]).int_or(0); };
  if (parts.size() >= 3 && parts[0] == "grid") {
    return obj_game_view_.get_tour_grid_anchor({number(1), number(2)});
  }
  if (parts.size() >= 2 && parts[0] == "challenge") {
    return obj_game_view_.get_tour_challenge_anchor(number(1));
  }
  return {};
}

// Input

void cls_game::onGameAction(const game_action& action) {
  if (const auto* move = std::get_if<move_action>(&action)) {
    // The variant has just two kinds, so what is not a move must be a click and std::get cannot
    // throw. A click without the arrow has no effect.
    game_action_move(*move);
  } else if (const auto& click = std::get<click_action>(action); click.is_used_arrow) {
    fire_arrow(click.grid);
  }
}

void cls_game::game_action_move(const move_action& move) {
  // A swipe on a busy board is dropped before it is counted or reaches the engine.
  if (is_busy_) return;
  obj_game_view_.hint_ani_cancel();
  obj_m3_gamecore_.move(move.from, move.to);
  ++total_moves_;
  deal_ani();
}

void cls_game::use_boost_arrow() {
  // Nothing is playing yet, but the board counts as busy from here so that swipes are refused
  // while the player aims. fire_arrow does not look at this flag, and the record it starts clears
  // it in the end.
  is_busy_ = true;
  hide_settings(true);
  obj_game_view_.hint_ani_cancel();
  obj_game_view_.use_arrow_1();
}

// A target that the engine refuses changes nothing: the arrow stays armed, and another cell can be
// chosen.
void cls_game::fire_arrow(cell target) {
  // A tutorial's command may come when no arrow is armed, even in the middle of a record.
  if (!obj_game_view_.is_arrow_armed() || !obj_m3_gamecore_.arrow_can_use(target)) return;
  obj_game_view_.use_arrow_2();
  hide_settings(false);
  obj_m3_gamecore_.use_item(item::arrow, target);
  deal_ani();
}

void cls_game::use_boost_enchanter() {
  // The dimmer stays until the booster's record has been played, when the callback in deal_ani
  // removes it.
  if (!mask_prop_) mask_prop_ = add_dimmer(params_.grp_mask);
  obj_game_view_.hint_ani_cancel();
  obj_m3_gamecore_.use_item(item::lightall);
  deal_ani();
}

void cls_game::show_hint() {
  if (!is_busy_) obj_game_view_.hint_ani(obj_m3_gamecore_.get_hint(), true);
}

void cls_game::hide_settings(bool hidden) const {
  if (!params_.itm_settings) return;
  // A fade that is still running would go on writing alpha, so it is cancelled first. Then alpha
  // is set to the value from which the new fade starts.
  context_.runtime.transitions.cancel(*params_.itm_settings);
  params_.itm_settings->alpha = hidden ? 1 : 0;
  context_.runtime.transitions.to(*params_.itm_settings,
                                  {.time = settings_fade_time, .alpha = hidden ? 0 : 1});
}

// The step loop

void cls_game::call_check() {
  obj_m3_gamecore_.check(true);
  deal_ani();
}

// Plays the engine's current record, if there is one. The two records that end play only turn the
// dial and then hand over to a popup or to the shell. They do not reach ani_callback, so the board
// stays busy behind them.
void cls_game::deal_ani() {
  is_busy_ = true;
  const ani_record* record = obj_m3_gamecore_.get_ani_data();
  const auto turn_dial = [this](bool is_final, std::function<void()> then) {
    obj_game_view_.hud().update_stars_and_score(obj_m3_gamecore_.get_levelstars_and_score(is_final),
                                                std::move(then));
  };

  if (record && record->is<outofmoves_record>()) {
    turn_dial(false, [this] { show_outofmoves(); });
  } else if (record && record->is<level_success_final_record>()) {
    turn_dial(true, [this] { finish_won_level(); });
  } else {
    // The win itself is still played like any other record, while the dial turns beside it.
    if (record && record->is<level_success_record>()) turn_dial(false, {});
    obj_game_view_.playani(record, [this] {
      mask_prop_.tui_removeSelf();
      ani_callback();
    });
  }
}

// As long as the engine wants another check, this goes back through call_check and deal_ani. The
// score, the flowers and the next hint wait until the board has settled, and input is let in last.
void cls_game::ani_callback() {
  if (obj_m3_gamecore_.need_check()) {
    call_check();
    return;
  }
  obj_game_view_.hud().update_stars_and_score(obj_m3_gamecore_.get_levelstars_and_score(false));
  obj_game_view_.rotate_flower(obj_m3_gamecore_.get_all_flowers());
  obj_game_view_.hint_ani(obj_m3_gamecore_.get_hint());
  is_busy_ = false;
}

// The level's end

void cls_game::show_outofmoves() {
  // Taking more moves resumes the step loop. The flag is still set from the record that ran out of
  // moves, so no swipe can slip in before that.
  const auto fun_moremoves = app::while_alive(life_, [this] {
    obj_m3_gamecore_.use_item(item::moremoves);
    deal_ani();
  });
  context_.shell.show_popup(
      app::popup_name::outofmoves,
      app::outofmoves_params{params_.level, obj_m3_gamecore_.collections(), fun_moremoves});
}

void cls_game::finish_won_level() {
  const app::level_result result = result_with_moves_left();
  // Stored before the shell is told, so that get_level_score_num already has the score during that
  // call.
  curr_score_ = result.score;
  context_.shell.level_clear(result, params_.level);
}

std::optional<app::level_result> cls_game::win_so_far() const {
  if (obj_m3_gamecore_.level_status() != play_status::success) return {};
  return result_with_moves_left();
}

app::level_result cls_game::result_with_moves_left() const {
  const stars_and_score result = obj_m3_gamecore_.get_levelstars_and_score(true);
  // The engine counts in 64 bits and the result in int, so a larger score is held at the limit:
  // with a 32-bit int, 3000000000 becomes 2147483647.
  return {.stars = result.stars,
          .score = static_cast<int>(std::min<std::int64_t>(result.score, std::numeric_limits<int>::max())),
          .level = params_.level};
}

void cls_game::click_quit() const {
  // The score reported here is 0 unless the win has already been finished, since curr_score_ is
  // set only then.
  context_.tracker.trackevent_level_end(quorvane::level_outcome::quit, get_level_difficult_num(),
                                        get_level_try_num(), get_level_score_num());
  context_.shell.level_failed({.collection_data = obj_m3_gamecore_.collections(), .is_click_quit = true},
                              params_.level);
}

}  // namespace game
