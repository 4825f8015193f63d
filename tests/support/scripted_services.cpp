/*
 * Plays the outside services for tests: calls are recorded, then answered from fields that the
 * test sets. The social network's answers all pass through send(), which delivers them at once or,
 * while hold is set, keeps them in held_ for release() and release_first(). request() and logout()
 * take no listener and answer through the one that the latest login() stored, whereas a dialog
 * brings its own. The game network and the share sheet have no queue: what they report, they
 * report before returning.
 */
#include "support/scripted_services.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "quorvane/core/text_utils.hpp"

namespace support {

using platform::social_event;

// reply_to() looks here before anything else, so an entry that a test adds for "me/apprequests"
// would hide the inbox.
scripted_social::scripted_social()
    : replies{{"me", R"({"id": "1", "name": "Pia Player", "first_name": "Pia", "last_name": "Player"})"},
              {"me/friends",
               R"({"data": [{"id": "2", "name": "Ada Alder", "first_name": "Ada", "last_name": "Alder"},
                                          {"id": "3", "name": "Ben Birch", "first_name": "Ben", "last_name": "Birch"}]})"}} {
}

// An id already in the inbox is replaced. Every sender but "2" is named Ben Birch. The arguments
// go into the JSON unescaped, so they must hold no quotes.
void scripted_social::add_request(const std::string& id, const std::string& action_type,
                                  const std::string& from_id) {
  inbox[id] =
      fmt::format(R"({{"id": "{}", "action_type": "{}", "application": {{"id": "77"}}, "to": {{"id": "1"}},
                              "from": {{"id": "{}", "name": "{}"}}}})",
                  id, action_type, from_id, from_id == "2" ? "Ada Alder" : "Ben Birch");
}

void scripted_social::release() {
  while (!held_.empty()) {
    // The answer leaves the queue before it is heard, since its listener may call again and push
    // another. With A and B held, B goes first; if it leads to C while hold is set, the order is
    // B, C, A.
    const answer next = std::move(held_.back());
    held_.pop_back();
    if (next.life.alive()) next.hear(next.event);
  }
}

void scripted_social::release_first() {
  if (held_.empty()) return;
  const answer first = std::move(held_.front());
  held_.erase(held_.begin());
  if (first.life.alive()) first.hear(first.event);
}

// The whole text must match: "GET me" does not count "GET me/friends".
std::size_t scripted_social::count(const std::string& what) const {
  return std::ranges::count(calls, what, &call::what);
}

void scripted_social::login(const std::string& app_id, const std::vector<std::string>& permissions,
                            platform::tie life, listener on_event) {
  calls.push_back({"login", {{"app_id", app_id}, {"permissions", quorvane::table2connectstr(permissions)}}});
  life_ = std::move(life);
  hear_ = std::move(on_event);
  send({life_, hear_, {.ticket_id = "", .phase = accepts_login ? "login" : "loginCancelled"}});
}

void scripted_social::logout() {
  calls.push_back({"logout"});
  send({life_, hear_, {.ticket_id = "", .phase = "logout"}});
}

void scripted_social::request(const std::string& path, const std::string& method,
                              const platform::text_fields& params, const std::string& ticket) {
  calls.push_back({method + " " + path, params});
  // The reply is settled now, even if it is held: a DELETE empties the inbox at once, and a held
  // list shows the inbox as it was at the call.
  const auto reply = reply_to(path, params);
  send({life_,
        hear_,
        {.type = social_event::kind::request,
         .ticket_id = ticket,
         .isError = !reply,
         .response = reply.value_or("")}});
}

void scripted_social::show_dialog(const std::string& action, const platform::text_fields& params,
                                  const std::string& ticket, platform::tie life, listener on_event) {
  calls.push_back({"dialog " + action, params});
  send({std::move(life),
        std::move(on_event),
        {.type = social_event::kind::dialog, .ticket_id = ticket, .didComplete = completes_dialogs}});
}

std::optional<std::string> scripted_social::reply_to(const std::string& path,
                                                     const platform::text_fields& params) {
  if (replies.contains(path)) return replies[path];
  if (path == "/") {
    for (const auto& id : quorvane::split(",", params.at("ids"))) inbox.erase(id);
    return "true";
  }
  if (path != "me/apprequests") return std::nullopt;
  std::vector<std::string> requests;
  requests.reserve(inbox.size());
  // The map orders ids as text, so request "10" is listed before "9".
  for (const auto& [id, text] : inbox) requests.push_back(text);
  return R"({"data": [)" + quorvane::table2connectstr(requests) + "]}";
}

void scripted_social::send(answer given) {
  // Done before holding, so the flag counts as it stood at the call, not at the release.
  if (!knows_tickets) given.event.ticket_id.reset();
  if (hold) {
    held_.push_back(std::move(given));
  } else if (given.life.alive()) {
    given.hear(given.event);
  }
}

void scripted_game_network::login(platform::tie /*life*/, std::function<void(bool)> on_done) {
  calls.emplace_back("login");
  on_done(accepts_login);
}

void scripted_game_network::unlock_achievement(const std::string& identifier, int percent,
                                               bool /*show_banner*/, platform::tie /*life*/,
                                               std::function<void(bool)> on_done) {
  calls.push_back(fmt::format("unlock {} {}", identifier, percent));
  on_done(true);
}

void scripted_game_network::set_high_score(const std::string& leaderboard, std::int64_t score) {
  calls.push_back(fmt::format("score {} {}", leaderboard, score));
}

bool scripted_share_sheet::share(const platform::share_content& content, platform::tie /*life*/,
                                 std::function<void(const std::string&)> on_done) {
  // With no sheet, nothing is recorded and on_done is not called; the caller has only the result
  // to go by.
  if (!available) return false;
  shared.push_back(content);
  on_done(action);
  return true;
}

bool scripted_share_sheet::compose_mail(const std::string& subject, const std::string& body) {
  if (available) mails.emplace_back(subject, body);
  return available;
}

}  // namespace support
