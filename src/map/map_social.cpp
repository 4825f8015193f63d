// How the world map follows the player's connection to the social network.
#include <utility>

#include "map/scn_map.hpp"
#include "quorvane/core/time_utils.hpp"

namespace app {

void scn_map::show_connection(bool connected) {
  layout_.set_child_visible("btn_fb_quit", connected);
  for (const char* id : {"btn_fb_login", "btn_fbconnect", "btn_facebook"}) {
    layout_.set_child_visible(id, !connected);
  }
}

// The mail is fetched only once the friends' refresh calls back, and on_done goes on to the mail's
// update. An empty on_done is passed along as it is. Both friends_ and mail_ must exist, so
// on_create() has to have run.
void scn_map::update_friends_and_mail(std::function<void()> on_done) {
  friends_->update_me_and_friends_icons_and_scores(
      [this, on_done = std::move(on_done)] { mail_->update_mail(on_done); });
}

void scn_map::on_social_event(const quorvane::facebook_event& event) {
  using kind = quorvane::facebook_event::kind;
  switch (event.type) {
    // Only noted here: the inbox waits for the resume event, which refreshes the mail first.
    case kind::open: opened_by_link_ = true; break;
    case kind::resume:
      update_friends_and_mail([this] {
        // Read and cleared in one step, so one opened link brings up the inbox once and later
        // resumes only refresh.
        if (std::exchange(opened_by_link_, false)) mail_->show_mail_message();
      });
      break;
    case kind::login_with_update_info:
      if (event.success) update_friends_and_mail();
      break;
    case kind::login:
      // A failed login also comes through here, and puts the login buttons back.
      show_connection(event.success);
      // Several logins may fail together.
      if (!event.success && !game_.popups.getScene(popup_name::facebook_conn_fail)) {
        game_.shell.show_popup(popup_name::facebook_conn_fail);
      }
      break;
    // Nothing to do on the event itself: the map is cleared by the callback that offer_logout()
    // gives its popup.
    case kind::logout: break;
  }
}

void scn_map::offer_logout() {
  // Tied to the map's life, since it uses the map's friends, mail and layout.
  const auto disconnected = while_alive(life(), [this] {
    friends_->update_while_facebook_disconnect();
    mail_->clear();
    show_connection(false);
  });
  game_.shell.show_popup(popup_name::facebook_logout, callback_params{disconnected});
}

/// Once a day.
void scn_map::show_send_lives() {
  constexpr std::string_view last_offer = "show_send_lives_day";
  // The day of the month, 1 to 31, so the 0 read when nothing is stored never matches it.
  const int today = std::stoi(quorvane::format_local(game_.runtime.clock, "%d"));
  if (!game_.facebook.is_connected() || game_.facade.get_app_value(last_offer).int_or(0) == today) return;
  game_.facade.set_app_value(last_offer, today);

  const quorvane::social_circle* circle = game_.facebook.get_me_and_friend_info();
  if (showing_pop_ || !circle) return;
  showing_sendlives_ = true;
  // Takes whatever arguments it is called with, so the invite dialog and the popup can share it.
  const auto over = while_alive(life(), [this](auto... /*outcome*/) { showing_sendlives_ = false; });
  if (circle->friends.empty()) {
    game_.facebook.show_invite_dialog({}, life(), over);
  } else {
    game_.shell.show_popup(popup_name::send_lives, callback_params{over});
  }
}

}  // namespace app
