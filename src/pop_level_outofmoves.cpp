/*
 * Offers more moves for points and holds back the verdict on the level until the popup is
 * destroyed. Paying starts in pay_for_moves(), but its outcome arrives as a point event in
 * quorvaneEvent(), which either plays on or frees the buttons again. Giving up only sets a flag,
 * and on_destroy() turns that flag into a lost level.
 */
#include "pop_level_outofmoves.hpp"

#include "game/screen/cls_challenge.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr int price = 10;
constexpr const char* item_name = "moves+5";
constexpr int countdown_seconds = 15;

}  // namespace

void pop_level_outofmoves::on_create(const platform::scene_event& event) {
  params_ = record_of<outofmoves_params>(event);
  load_layout("ccb/pop_level_outofmoves.tui");
  stage_icon_ = stage_icon(game_, layout_, params_.level);
  game::cls_challenge(game_, {.level = params_.level,
                              .collection_data = params_.collection_data,
                              .challenge_view = layout_.tui_all("challenge_view")})
      .show("pop_level_outofmoves");
}

void pop_level_outofmoves::on_will_enter(const platform::scene_event& event) {
  game_popup::on_will_enter(event);
  game_.audio.playSound("out_of_moves");
}

void pop_level_outofmoves::on_enter(const platform::scene_event& event) {
  game_popup::on_enter(event);
  // The count is lowered before it is shown: it starts at 15, so the first tick, after one second,
  // writes 14.
  const auto tick = [this, left = countdown_seconds]() mutable {
    layout_.set_child_text("lbl_time", --left);
  };
  countdown_ = game_.runtime.timers.every(1s, life(), tick, countdown_seconds);
}

void pop_level_outofmoves::on_press(std::string_view id) {
  if (id == "btn_playon") {
    pay_for_moves();
  } else if (id == "btn_giveup" || id == "btn_close") {
    give_up();
  }
}

void pop_level_outofmoves::pay_for_moves() {
  b_click_disable_ = true;
  // function_overlay() sets the countdown going again.
  countdown_.pause();
  auto shop = quorvane::mod_point::default_shop_options();
  shop.bgalpha = 0.5F;
  game_.facade.spend_point(price, {.point_list_params = shop});
}

void pop_level_outofmoves::quorvaneEvent(const quorvane::framework_event& event) {
  const auto* spent = std::get_if<quorvane::point_event>(&event);
  // Once the popup is closing, a further point event must not hand out the moves a second time.
  if (!spent || is_closing()) return;
  if (spent->is_succeed) {
    play_on();
  } else {
    b_click_disable_ = false;
  }
}

void pop_level_outofmoves::play_on() {
  game_.calls.scall(params_.fun_moremoves);
  game_.tracker.trackevent_coin_use(price);
  // The item is logged as got and as used together, since the moves go straight into the running
  // level.
  game_.tracker.trackevent_item_got(item_name, 1, quorvane::item_source::bought);
  game_.tracker.trackevent_item_use(item_name);
  close();
}

void pop_level_outofmoves::give_up() {
  clicked_giveup_ = true;
  close();
}

void pop_level_outofmoves::on_destroy() {
  // Without a press on give up the level goes on, so nothing is reported as lost.
  if (!clicked_giveup_) return;
  game_.shell.track_level_end(quorvane::level_outcome::out_of_moves);
  game_.shell.level_failed({.collection_data = params_.collection_data}, params_.level);
}

}  // namespace app
