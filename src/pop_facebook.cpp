/*
 * Runs three popups that load a layout and close on a button, and differ in when they act. The
 * first closes through the callback it gives to connect_soon, the second disconnects at once but
 * calls back only on destruction, and the third calls back during creation.
 */
#include "pop_facebook.hpp"

#include "map/friend_rows.hpp"

namespace app {

using namespace std::chrono_literals;

void pop_facebook_login::on_create(const platform::scene_event& /*event*/) {
  const platform::milliseconds start = game_.runtime.clock.now();
  load_layout("ccb/pop_facebook_login.tui");
  game_.log.debug("pop_facebook_login spend:", (game_.runtime.clock.now() - start).count());
}

void pop_facebook_login::on_press(std::string_view id) {
  if (id == "btn_fb") {
    connect_soon(game_, life(), [this] { close(); });
  } else if (id == "btn_close") {
    close();
  }
}

void pop_facebook_logout::on_create(const platform::scene_event& event) {
  // Kept in a member because on_destroy() gets no event to read it from.
  params_ = record_of<callback_params>(event);
  load_layout("ccb/pop_facebook_logout.tui");
}

void pop_facebook_logout::on_press(std::string_view id) {
  if (id == "btn_fb") {
    game_.facebook.disconnect();
    has_disconnected_ = true;
  }
  // Both buttons close, but only btn_fb has set the flag that on_destroy() checks.
  if (id == "btn_fb" || id == "btn_close") close();
}

void pop_facebook_logout::on_destroy() {
  if (has_disconnected_) game_.calls.scall(params_.callback);
}

void pop_facebook_conn_fail::on_create(const platform::scene_event& event) {
  load_layout("ccb/pop_facebook_conn_fail.tui");
  game_.calls.scall(record_of<callback_params>(event).callback);
}

void pop_facebook_conn_fail::on_will_enter(const platform::scene_event& /*event*/) {
  // Tied to the popup's life, so closing it sooner drops the sound.
  game_.runtime.timers.after(300ms, life(), [this] { game_.audio.playSound("pop"); });
}

void pop_facebook_conn_fail::on_press(std::string_view id) {
  if (id == "btn_fb" || id == "btn_close") close();
}

}  // namespace app
