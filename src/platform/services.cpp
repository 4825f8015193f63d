/*
 * What the outside services do where there is none behind them: they report failure, at once and
 * only while the caller's lifetime is alive. Nobody is left waiting for an answer, but the
 * callback may run before the call that was given it has returned. The ad networks fail nothing;
 * they keep a listener and pass events to it.
 */
#include "platform/services.hpp"

namespace platform {

void social_network::login(const std::string& /*app_id*/, const std::vector<std::string>& /*permissions*/,
                           tie life, listener on_event) {
  listener_life_ = std::move(life);
  listener_ = std::move(on_event);
  // The copy keeps the running function in being while a new login replaces listener_.
  const listener hear = listener_;  // it may log in again
  if (listener_life_.alive()) hear({.ticket_id = "", .phase = "loginFailed", .isError = true});
}

void social_network::request(const std::string& /*path*/, const std::string& /*method*/,
                             const text_fields& /*params*/, const std::string& ticket) {
  // The answer goes to the listener of the last login, with the caller's own ticket so that it can
  // be matched.
  const listener hear = listener_;
  if (listener_life_.alive()) {
    hear({.type = social_event::kind::request, .ticket_id = ticket, .isError = true});
  }
}

// NOLINTBEGIN(performance-unnecessary-value-param): a service that is present keeps them.

void social_network::show_dialog(const std::string& /*action*/, const text_fields& /*params*/,
                                 const std::string& ticket, tie life, listener on_event) {
  if (life.alive()) on_event({.type = social_event::kind::dialog, .ticket_id = ticket, .isError = true});
}

void game_network::login(tie life, std::function<void(bool)> on_done) {
  if (life.alive()) on_done(false);
}

void game_network::unlock_achievement(const std::string& /*identifier*/, int /*percent*/,
                                      bool /*show_banner*/, tie life, std::function<void(bool)> on_done) {
  if (life.alive()) on_done(false);
}

bool share_sheet::share(const share_content& /*content*/, tie /*life*/,
                        std::function<void(const std::string&)> /*on_done*/) {
  // The result alone says that nothing was shared; on_done is not called.
  return false;
}

// NOLINTEND(performance-unnecessary-value-param)

void ad_networks::ad_init(const ad_network_config& /*config*/, tie life, listener on_event) {
  // A second start replaces the first listener, which then hears no more.
  listener_life_ = std::move(life);
  listener_ = std::move(on_event);
}

void ad_networks::report(const ad_network_event& event) const {
  const listener hear = listener_;  // it may start the networks again
  // Events that come after the listener's lifetime has ended are dropped.
  if (listener_life_.alive()) hear(event);
}

}  // namespace platform
