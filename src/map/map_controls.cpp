// What the world map's buttons, its level buttons and the back key do.
#include <algorithm>

#include "map/friend_rows.hpp"
#include "map/map_switches.hpp"
#include "map/scn_map.hpp"

namespace app {

using namespace std::chrono_literals;

// The actions are lambdas without captures, so the table can be constant and shared; each gets the
// scene as its argument. An id that is not in the table is ignored, without even a click.
void scn_map::on_press(std::string_view id) {
  struct control {
    std::string_view id;
    void (*act)(scn_map& map);
  };
  static constexpr control controls[] = {
      {"btn_play", [](scn_map& map) { map.play(); }},
      {"btn_settings", [](scn_map& map) { map.change_settings(); }},
      {"btn_sound_on", [](scn_map& map) { change_map_sound(map.game_, map.layout_); }},
      {"btn_sound_off", [](scn_map& map) { change_map_sound(map.game_, map.layout_); }},
      {"btn_music_on", [](scn_map& map) { change_map_music(map.game_, map.layout_); }},
      {"btn_music_off", [](scn_map& map) { change_map_music(map.game_, map.layout_); }},
      {"btn_get_lives", [](scn_map& map) { map.game_.shell.show_popup_without_ads(popup_name::get_lives); }},
      {"btn_get_gold", [](scn_map& map) { map.game_.facade.buy_point(map.game_.shell.popup_defaults()); }},
      {"btn_map_settings",
       [](scn_map& map) {
         map.game_.popups.show(popup_name::settings, {.time = 100ms, .isModal = true, .is_noads = true});
       }},
      {"btn_mail", [](scn_map& map) { map.mail_->show_mail_message(); }},
      {"btn_facebook", [](scn_map& map) { map.game_.shell.show_popup(popup_name::facebook_login); }},
      {"btn_fb_login",
       [](scn_map& map) {
         map.game_.shell.show_popup(popup_name::facebook_login);
         map.change_settings();
       }},
      {"btn_fb_quit",
       [](scn_map& map) {
         map.offer_logout();
         map.change_settings();
       }},
      {"btn_fbconnect",
       [](scn_map& map) {
         map.game_.tracker.trackevent_start_click("facebook");
         connect_soon(map.game_, map.life());
       }},
  };

  // Presses are dropped while the drawer slides, and from the tap on a level until its popup has
  // gone.
  if (drawer_.is_moving() || showing_pop_) return;
  const auto* pressed = std::ranges::find(controls, id, &control::id);
  if (pressed == std::end(controls)) return;
  game_.audio.playSound("click");
  pressed->act(*this);
}

void scn_map::play() {
  game_.tracker.trackevent_start_click();
  shown_mainmenu_ = false;
  // Without a trail there is no map to show, so the button leads straight into level 1. With one,
  // it uncovers the map and jumps to the current level.
  if (!trail_) {
    // The first level starts even without a life to spend.
    game_.levels.set_current_levelid(1);
    // The result does not decide whether the level starts; it is passed on so that the journey
    // knows if a life was taken.
    const bool spent_life = game_.lives.consume_lives();
    game_.shell.travel_to_level({.level = 1, .spent_life = spent_life});
    return;
  }

  // The tap that follows this press would land on whatever level lies under the button.
  cannot_tap_level_ = true;
  // The timer is tied to the scene's life, so it cannot fire into a scene that is gone.
  game_.runtime.timers.after(500ms, life(), [this] { cannot_tap_level_ = false; });
  set_mainmenu();
  show_send_lives();
  initMap();
  trail_->view().scroll_to_level(game_.levels.get_current_levelid(), 0ms);
}

void scn_map::level_tapped_func(int level, bool silent) {
  if (showing_pop_ || cannot_tap_level_ || game_.levels.get_level_locked(level)) return;
  game_.levels.set_current_levelid(level);
  if (!silent) game_.audio.playSound("click");
  // Set now and not when the popup opens, so that a second tap within the 100 ms delay is refused.
  // Whoever sets this flag must see that it is cleared on each path, or levels and buttons stay
  // dead.
  showing_pop_ = true;
  game_.runtime.timers.after(100ms, life(), [this, level] { open_level_start(level); });
}

void scn_map::open_level_start(int level) {
  // The popup for sending lives may have come up during the delay. The level popup then gives way,
  // and the flag is cleared here because no callback will do it.
  if (showing_sendlives_) {
    showing_pop_ = false;
    return;
  }
  // The popup may report its end after the scene has gone; the guard then keeps the callback from
  // touching it.
  const auto on_gone = while_alive(life(), [this] { showing_pop_ = false; });
  game_.shell.show_popup_at_once(popup_name::level_start,
                                 level_start_params{.level = level, .callback = on_gone});
}

void scn_map::change_settings() {
  if (drawer_.is_moving()) return;
  // The state is read before toggle changes it: a drawer that is shown now is about to be left.
  if (drawer_.is_shown()) {
    game_.tracker.trackevent_set_exit();
  } else {
    game_.tracker.trackevent_set_enter();
  }
  drawer_.toggle();
}

// Each press goes back one layer. From the map with an open drawer, the first press closes the
// drawer, the second brings the main menu and the third asks to exit. A press while an open drawer
// is still moving is swallowed by change_settings.
void scn_map::goBack() {
  if (drawer_.is_shown()) {
    change_settings();
  } else if (!shown_mainmenu_) {
    shown_mainmenu_ = true;
    set_mainmenu();
  } else {
    game_.runtime.request_exit();
  }
}

}  // namespace app
