/*
 * Passes logins, requests and dialogs to the plugin and leads each answer back to its callback.
 * Sessions and request answers arrive at route, the handler given at login, while each dialog
 * brings its own handler. Both end in complete, which finds the waiting call in calls_ by its
 * ticket.
 */
#include "quorvane/services/social/social_link.hpp"

namespace quorvane {

using platform::social_event;

void social_link::login(const std::string& app_id, std::function<void(const std::string&)> on_session) {
  on_session_ = std::move(on_session);
  // While a ticket stands here, route takes an event without one for that call's answer; only when
  // it is empty can a session event reach the listener.
  current_ticket_.clear();
  network_.login(app_id, {"public_profile", "user_friends", "email"}, life_,
                 [this](const social_event& event) { route(event); });
}

void social_link::request(const std::string& path, const std::string& method,
                          const platform::text_fields& params, answer on_done) {
  if (!on_session_) {
    on_done(false, {});
    return;
  }
  network_.request(path, method, params, add_call(social_event::kind::request, std::move(on_done)));
}

void social_link::show_dialog(const std::string& action, const platform::text_fields& params,
                              answer on_done) {
  const std::string ticket = add_call(social_event::kind::dialog, std::move(on_done));
  network_.show_dialog(action, params, ticket, life_,
                       [this, ticket](const social_event& event) { complete(ticket, event); });
}

std::string social_link::add_call(social_event::kind answered_by, answer on_done) {
  current_ticket_ = "t" + std::to_string(++ticket_number_);
  calls_[current_ticket_] = {answered_by, std::move(on_done)};
  return current_ticket_;
}

void social_link::route(const social_event& event) {
  const std::string ticket = event.ticket_id.value_or(current_ticket_);
  if (!ticket.empty()) {
    complete(ticket, event);
  } else if (event.type == social_event::kind::session) {
    const auto listener = on_session_;  // it may log in again
    listener(event.phase);
  }
}

void social_link::complete(const std::string& ticket, const social_event& event) {
  const auto found = calls_.find(ticket);
  // A second answer finds no entry and is dropped; one of the wrong kind leaves the call waiting.
  if (found == calls_.end() || found->second.answered_by != event.type) return;
  // Taken out before the callback runs, as that may add calls of its own.
  const answer on_done = std::move(found->second.on_done);
  calls_.erase(found);

  // Only a dialog needs didComplete: one closed without an error but not completed still fails.
  const bool ok = !event.isError && (event.type == social_event::kind::request || event.didComplete);
  on_done(ok, ok ? json_value::parse(event.response) : json_value());
}

}  // namespace quorvane
