/*
 * Runs a level on its scene: creation loads layout and images, on_will_enter() reads the entry
 * parameters, and load_level() builds a fresh controller. Touches reach onTUIEvent(), which looks
 * up an action by control id and runs it only while a controller exists and is not busy. The
 * controller can be gone while the scene lives on, so the callbacks given to popups test obj_game_
 * again when they run.
 */
#include "game/screen/scn_game.hpp"

#include "game/screen/popups/pop_level_quit.hpp"

namespace game {
namespace {

constexpr std::string_view music = "gameplay_bg";
constexpr float pressed_booster_scale = 1.2F;
constexpr platform::milliseconds map_entry_time{100};

}  // namespace

void scn_game::on_create(const platform::scene_event& event) {
  game_params_ = {context_.tui.loadtui(view(), "ccb/scn_game.tui", [this](const quorvane::tui_event& touch) {
    onTUIEvent(touch);
    return true;
  })};
  settings_.attach(layout(), [this] { change_settings(); });

  std::function<void()> on_loaded;
  if (const auto* request = event.params_as<app::preload_request>()) {
    // The request is copied into the callback, which may run after the event has gone.
    on_loaded = [this, request = *request] { context_.shell.enter_preloaded(*this, request); };
  }
  context_.res.load_imagelist(std::nullopt, life(), std::move(on_loaded));
}

void scn_game::on_will_enter(const platform::scene_event& event) {
  const auto entry = app::record_of<app::game_entry_params>(event);
  // An entry that names no level opens the current one.
  game_params_.level = entry.level.value_or(context_.levels.get_current_levelid());
  game_params_.is_restart = entry.is_restart;
  spent_life_ = entry.spent_life;
  context_.shell.load_level();
}

void scn_game::on_exit() {
  remove_controller();
  context_.facade.ad_screen_timer_resume();
}

void scn_game::load_level() {
  context_.facade.ad_screen_hide();
  // The old controller is removed before anything else is built, so a restart never has two
  // controllers on the same layout.
  remove_controller();
  app::updateSoundButton(context_, layout());
  app::updateMusicButton(context_, layout(), music);

  const auto leveldata = context_.info.get_level_data(game_params_.level);
  // Leaves before the gift and the tracking call, so an unreadable level neither hands out a
  // booster nor counts as begun.
  if (!leveldata || !game_params_.grp_game.as_group()) {
    give_up_unreadable_level();
    return;
  }
  gift_.level_loaded(game_params_.level, game_params_.is_restart);
  obj_game_ = std::make_unique<cls_game>(context_, game_params_, *leveldata);
  context_.tracker.trackevent_level_begin(obj_game_->get_level_difficult_num(), get_level_answer());
}

void scn_game::remove_controller() {
  if (obj_game_) obj_game_->remove();
  obj_game_.reset();
}

void scn_game::give_up_unreadable_level() {
  layout().set_visible(false);
  // The exchange clears the flag, so one spent life is given back once even if loading fails
  // again.
  if (std::exchange(spent_life_, false)) context_.lives.add_lives(1);
  context_.core.alerts.showAlert({.title = context_.lang.getString("setLevel", game_params_.level),
                                  .message = context_.lang.getString("txt_level_unreadable"),
                                  .buttons = {"OK"}},
                                 life(),
                                 [this](platform::alert_answer) { context_.shell.travel_to_map({}); });
}

// Controls

void scn_game::onTUIEvent(const quorvane::tui_event& event) {
  // Comes before the busy test and sees every phase, since the press effect needs the start of a
  // touch while actions wait for its end.
  if (event.id().starts_with("btn_boost")) zoomontouch(event);
  if (is_busy() || !event.ended()) return;

  // An unknown id yields an empty function, so it makes no click sound either.
  if (const auto action = action_of(event.id())) {
    context_.audio.playSound("click");
    action();
  }
}

void scn_game::zoomontouch(const quorvane::tui_event& event) const {
  // A button must shrink back even when the level has become busy during its press.
  if (event.ended() || event.phase == platform::touch_phase::cancelled) event.target.set_scale(1);
  if (event.phase == platform::touch_phase::began && !is_busy()) {
    event.target.set_scale(pressed_booster_scale);
  }
}

std::function<void()> scn_game::action_of(std::string_view id) {
  if (id == "btn_pause") return [this] { pause(); };
  if (id == "btn_back") return [this] { leave_for_map(); };
  if (id == "btn_settings") return [this] { change_settings(); };
  if (id == "btn_boost_arrow" || id == "boost_plus_arrow") return [this] { use_boost(boost::arrow); };
  if (id == "btn_boost_enchanter" || id == "boost_plus_enchanter") {
    return [this] { use_boost(boost::enchanter); };
  }
  if (id == "btn_sound_on" || id == "btn_sound_off") return [this] { app::changeSound(context_, layout()); };
  if (id == "btn_music_on" || id == "btn_music_off") {
    return [this] { app::changeMusic(context_, layout(), music); };
  }
  if (id != "btn_quit") return {};
  return [this] {
    // This toggles, so an open drawer closes before the question appears.
    change_settings();
    ask_to_quit();
  };
}

void scn_game::goBack() {
  // is_busy() is also true without a controller, so it must stay first: the second test
  // dereferences obj_game_.
  if (is_busy() || obj_game_->is_tutorialing()) return;
  if (settings_.is_shown()) {
    change_settings();
  } else {
    ask_to_quit();
  }
}

void scn_game::leave_for_map() {
  context_.shell.travel_to(app::scene_name::map, {.time = map_entry_time, .params = app::map_entry_params{}});
}

void scn_game::pause() {
  context_.shell.clicked_paused_button();
  context_.calls.delay_scall(life(), [this] { context_.facade.ad_screen_show("pause"); });
}

void scn_game::change_settings() {
  // During a tutorial the drawer stays as it is, whichever control asked for the change.
  if (obj_game_ && !obj_game_->is_tutorialing()) settings_.toggle();
}

void scn_game::use_boost(boost kind) {
  // Shared by both paths below: run at once after a booster is spent, or handed to the purchase
  // popup. That popup may still hold it when the scene or the controller has gone, hence the two
  // guards.
  const auto refresh_badges = app::while_alive(life(), [this] {
    if (obj_game_) obj_game_->view().hud().update_boost_count_and_visible();
  });
  // A true result means the booster is already spent, so from here on the controller must be told
  // to use it. On false nothing has been spent and the player is offered a purchase.
  if (!context_.info.use_boost(kind)) {
    context_.shell.show_popup(app::popup_name::buy_item, app::buy_item_params{kind, refresh_badges});
    return;
  }

  // Forgets the gift whichever kind was used, so a later suspension no longer takes one back.
  gift_.booster_used();
  if (kind == boost::arrow) {
    obj_game_->use_boost_arrow();
  } else {
    obj_game_->use_boost_enchanter();
  }
  refresh_badges();
}

void scn_game::ask_to_quit() {
  // The question can outlive the level it asks about; then the confirmation does nothing.
  const auto quit = app::while_alive(life(), [this] {
    if (obj_game_) obj_game_->click_quit();
  });
  context_.shell.show_popup(context_.shell.in_game_folder(pop_level_quit::name), quit_params{quit});
}

void scn_game::dbg_button_ctrl() const {
  for (const auto* id : {"btn_pre", "btn_next"}) layout().set_child_visible(id, context_.shell.show_dbg);
}

// What the shell, the popups and the system have to say

void scn_game::restart() {
  app::level_start_params offer{.level = game_params_.level, .is_restart = true};
  // Whoever thinks better of it goes back to a level that was only paused, and to the map from one that is
  // over.
  if (!std::exchange(is_paused_, false)) offer.gotoSceneBeforeExit = app::scene_name::map;
  context_.shell.show_popup_at_once(app::popup_name::level_start, offer);
}

void scn_game::show_hint(bool can_hint) {
  if (can_hint && obj_game_) obj_game_->show_hint();
}

void scn_game::on_overlay_began(const std::string& popup_name) {
  // Keeps the first such popup until it ends. The cast gives null if the top scene is not a
  // game_popup.
  if (!function_overlay_ && popup_name == app::popup_name::outofmoves) {
    function_overlay_ = dynamic_cast<app::game_popup*>(context_.popups.getTopScene());
  }
}

void scn_game::on_overlay_ended(const std::string& popup_name) {
  if (popup_name == app::popup_name::outofmoves) function_overlay_ = nullptr;
  // Closing the shop matters only while the out-of-moves popup is still remembered; a shop opened
  // from elsewhere changes nothing here.
  if (popup_name == quorvane::mod_point::shop_name && function_overlay_) {
    function_overlay_->function_overlay();
  }
}

void scn_game::quorvaneEvent(const quorvane::framework_event& event) {
  const auto* social = std::get_if<quorvane::facebook_event>(&event);
  // Only a failed login is of interest, and a second failure adds no popup while the first is
  // still there.
  if (social && social->type == quorvane::facebook_event::kind::login && !social->success) {
    if (!context_.popups.getScene(app::popup_name::facebook_conn_fail)) {
      context_.shell.show_popup(app::popup_name::facebook_conn_fail);
    }
  }
}

void scn_game::sys_suspend() {
  // Without a controller nothing is taken back, and the later give_again() then finds nothing to
  // return.
  if (!obj_game_) return;
  gift_.take_back();
  // The app may not come back: a level that the rules have declared won is booked now, bonus or not.
  if (const auto win = obj_game_->win_so_far()) context_.shell.book_win(*win);
}

void scn_game::sys_resume() {
  // Comes before the controller test, because a gift held back must return to the stock even if
  // the level has gone since.
  gift_.give_again();
  if (obj_game_ && obj_game_->tutorial()) obj_game_->tutorial()->sys_resume();
}

// The level's numbers

std::optional<double> scn_game::get_level_difficult_num() const {
  // Empty rather than 0 without a controller, so that a missing level is not mistaken for a
  // difficulty of 0.
  return obj_game_ ? std::optional(obj_game_->get_level_difficult_num()) : std::nullopt;
}

level_statistics scn_game::get_statistics_data() const {
  return obj_game_ ? level_statistics{obj_game_->get_statistics_moves(), obj_game_->get_fortune()}
                   : level_statistics{};
}

std::optional<bool> scn_game::game_playing(std::optional<bool> playing) const {
  // Without a controller a given value is dropped, not kept for the next level.
  if (!obj_game_) return {};
  if (playing) obj_game_->is_playing = *playing;
  return obj_game_->is_playing;
}

}  // namespace game
