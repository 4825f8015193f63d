// The part of mod_facebook that sends requests to friends and reads the player's inbox.
#include "quorvane/services/social/mod_facebook.hpp"

namespace quorvane {

void mod_facebook::show_invite_dialog(platform::text_fields options, tie life, outcome on_done) {
  tracker_.trackevent_fb_invite();
  options.insert(
      {{"message", "Please play this game with me"}, {"filters", "app_non_users"}, {"title", "Invite"}});
  show_dialog("apprequests", options, std::move(life), std::move(on_done));
}

void mod_facebook::show_askfor_object_dialog(text object_id, text message, tie life, outcome on_done) {
  tracker_.trackevent_fb_ask();
  show_dialog("apprequests", life_request("askfor", object_id, message), std::move(life), std::move(on_done));
}

void mod_facebook::show_send_object_dialog(text object_id, text message,
                                           const std::vector<std::string>& recipients, tie life,
                                           outcome on_done) {
  tracker_.trackevent_fb_send();
  auto params = life_request("send", object_id, message);
  if (!recipients.empty()) params["to"] = table2connectstr(recipients);
  show_dialog("apprequests", params, std::move(life), std::move(on_done));
}

void mod_facebook::share_link(text address, tie life, outcome on_done) {
  show_dialog("share", {{"href", address}}, std::move(life), std::move(on_done));
}

void mod_facebook::get_apprequests(tie life, outcome_with<std::vector<apprequest>> on_done) {
  const auto done = guarded(std::move(life), std::move(on_done));
  if (!is_connected_) {
    done(false, {});
    return;
  }
  link_.request("me/apprequests", "GET",
                {{"fields", "id,application,to,from,data,message,action_type,object,created_time"}},
                [this, done](bool /*ok*/, const json_value& reply) {
                  if (!reply["data"].is_list()) {
                    done(false, {});
                    return;
                  }
                  // Nothing can be addressed to a player who is not known yet.
                  if (!circle_.me) {
                    done(true, {});
                    return;
                  }
                  const std::string app_id = core_.appinfo.get_appinfo("facebook_id").text_or();
                  std::vector<apprequest> inbox;
                  for (const auto& record : reply["data"].items()) {
                    auto request = apprequest::from_json(record);
                    if (request && request->application_id == app_id && request->to_id == own_id()) {
                      inbox.push_back(std::move(*request));
                    }
                  }
                  done(true, inbox);
                });
}

void mod_facebook::delete_apprequest(const apprequest& request, tie life, outcome on_done) {
  delete_apprequests({request}, std::move(life), std::move(on_done));
}

void mod_facebook::delete_apprequests(const std::vector<apprequest>& requests, tie life, outcome on_done) {
  const auto done = guarded(std::move(life), std::move(on_done));
  if (!is_connected_) {
    done(false);
    return;
  }
  std::vector<std::string> ids;
  ids.reserve(requests.size());
  for (const auto& request : requests) ids.push_back(request.id);
  link_.request("/", "DELETE", {{"ids", table2connectstr(ids)}},
                [done](bool ok, const json_value& /*reply*/) { done(ok); });
}

void mod_facebook::show_dialog(text action, const platform::text_fields& params, tie life, outcome on_done) {
  ensure_connected(
      [this, action, params, done = guarded(std::move(life), std::move(on_done))](bool connected) {
        if (!connected) {
          done(false);
          return;
        }
        link_.show_dialog(action, params, [done](bool ok, const json_value& /*reply*/) { done(ok); });
      });
}

platform::text_fields mod_facebook::life_request(text action, text object_id, text message) const {
  const std::string default_object_id = core_.appinfo.get_appinfo("fb_object_id").text_or();
  return {{"message", message.empty() ? "." : message},
          {"action_type", action},
          {"object_id", object_id.empty() ? default_object_id : object_id}};
}

}  // namespace quorvane
