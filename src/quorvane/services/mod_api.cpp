/*
 * Builds the app's server requests and sends them through post(), which adds the common headers
 * and a signature. JSON and form requests differ only in how the body is encoded. The
 * configuration request is planned by request_delay_send(), sent by request_send(), and planned
 * again after a failure. A callback gets a JSON object on success and an empty value on any
 * failure.
 */
#include "quorvane/services/mod_api.hpp"

#include <fmt/core.h>

#include "platform/digest.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

constexpr auto request_timeout = 180s;
constexpr auto retry_delay = 20s;
constexpr const char* json_type = "application/json; charset=UTF-8";
constexpr const char* form_type = "application/x-www-form-urlencoded;charset=UTF-8";

}  // namespace

void mod_api::request_delay_send(platform::milliseconds delay) {
  if (!core_.constants.has_server() || has_recent_reply()) return;
  // While the server is down, each new session would otherwise add a round of retries of its own.
  planned_request_.cancel();
  planned_request_ = core_.runtime.timers.after(delay, life_, [this] { request_send(); });
}

bool mod_api::has_recent_reply() const {
  const auto last_reply = core_.data.get(category::sys, "last_response_time").integer();
  if (!last_reply) return false;
  const std::int64_t age = core_.runtime.clock.epoch_seconds() - *last_reply;
  // Without the parameter the interval is 0 and no reply counts as recent. With 10 minutes, an age
  // of 599 seconds holds the request back and 600 does not.
  const double minutes = core_.appinfo.get_appparams("send_request_interval_min").number().value_or(0);
  // A reply dated in the future, by a clock since put right, must not silence the client until then.
  return age >= 0 && static_cast<double>(age) < minutes * 60;
}

void mod_api::request_send() {
  // One configuration request runs at a time; a call during it is dropped, not queued.
  if (sending_flag_ || !core_.constants.has_server()) return;
  sending_flag_ = true;
  inc_play_sessions();
  post_form(core_.constants.active_url(), get_base_param(), life_, [this](const json_value& reply) {
    // The flag is cleared before the outcome is looked at, or the retry would find it set and do
    // nothing.
    sending_flag_ = false;
    if (!reply.has_value()) {
      request_delay_send(retry_delay);
      return;
    }
    core_.calls.scall(on_configuration_, reply);
    // Only a usable reply is dated. A failure leaves the old time, so it does not hold back its
    // own retry.
    core_.data.set(category::sys, "last_response_time", core_.runtime.clock.epoch_seconds());
  });
}

form_fields mod_api::get_base_param() const {
  const auto& device = core_.device;
  const std::vector<std::pair<std::string, json_value>> values{
      {"a", core_.appinfo.get_appinfo("aid")},
      {"v", core_.appinfo.get_appinfo("ver")},
      {"av", mod_const::ver},
      {"d", device.get_device_id()},
      {"t", device.get_target_type()},
      {"dv", device.get_device_type()},
      {"ot", device.get_orientation_type()},
      {"m", core_.runtime.device.model},
      {"ln", core_.runtime.device.language},
      {"ps", core_.stats.get_play_seconds()},
      {"ml", core_.stats.get_max_level()},
      {"lc", core_.data.get(category::sys, "level_completes")},
      {"lb", core_.data.get(category::sys, "level_begins")},
      {"as", core_.data.get(category::ads, "timestamp")},
      {"ss", core_.data.get(category::sys, "play_sessions")},
      {"ai", core_.appinfo.get_appparams("timestamp")},
  };
  form_fields fields;
  for (const auto& [key, value] : values) {
    // Values without text are left out of the form altogether, not sent as blanks.
    if (const auto text = value.text()) fields.emplace_back(key, *text);
  }
  return fields;
}

void mod_api::get_fb_data(const std::vector<std::string>& user_ids, const std::vector<std::string>& names,
                          platform::tie life, reply_callback on_done) {
  post_form(
      core_.constants.fb_url(),
      {{"n", table2connectstr(names)}, {"fbu", table2connectstr(user_ids)}, {"aid", aid()}, {"a", "get"}},
      std::move(life), std::move(on_done));
}

void mod_api::write_fb_data(const std::string& action, const std::string& user_id,
                            const platform::text_fields& values) {
  form_fields fields{{"fbu", user_id}, {"aid", aid()}, {"a", action}};
  int index = 0;
  for (const auto& [name, value] : values) {
    // The first pair has no number, so three values go out as n and v, n1 and v1, n2 and v2.
    const std::string suffix = index == 0 ? "" : std::to_string(index);
    fields.emplace_back("n" + suffix, name);
    fields.emplace_back("v" + suffix, value);
    ++index;
  }
  // The empty callback means that a failed write is logged but neither reported nor repeated.
  post_form(core_.constants.fb_url(), fields, life_, {});
}

void mod_api::post_json(const std::string& url, const json_value& body, platform::tie life,
                        reply_callback on_done) {
  post({.url = url, .headers = {{"Content-Type", json_type}}, .body = body.dump()}, std::move(life),
       std::move(on_done));
}

void mod_api::post_form(const std::string& url, const form_fields& fields, platform::tie life,
                        reply_callback on_done) {
  post({.url = url, .headers = {{"Content-Type", form_type}}, .body = array_to_urlvaluepair(fields)},
       std::move(life), std::move(on_done));
}

void mod_api::post(platform::http_request request, platform::tie life, reply_callback on_done) {
  if (!core_.constants.has_server()) {
    // Without a server the callback runs at once, before post() returns, so callers have to be
    // ready for it by then.
    if (life.alive()) core_.calls.scall(on_done, json_value());
    return;
  }

  request.method = "POST";
  request.timeout = request_timeout;
  request.headers.emplace_back("Accept", json_type);
  request.headers.emplace_back("X-api-ver", std::to_string(mod_const::ver));
  // The digest covers the prefix, the URL and the exact body, joined by line breaks. Both URL and
  // body have to be final here, because a later change would no longer match the signature.
  request.headers.emplace_back(
      "X-signature",
      platform::sha1(fmt::format("{}\n{}\n{}", core_.constants.signature_prefix, request.url, request.body)));
  // The request is bound to this object's lifetime and the callback to the caller's. If the caller
  // goes first, the request still runs and failures are still logged, but the reply is not
  // delivered.
  core_.runtime.http.request(
      std::move(request), life_,
      [this, life = std::move(life), on_done = std::move(on_done)](const platform::http_response& response) {
        if (!response.is_success()) {
          core_.log.error(fmt::format("Request failed. Response code: {} is not valid (>=200 and <300)",
                                      response.status));
        }
        if (on_done && life.alive()) {
          core_.calls.scall(on_done, response.is_success() ? read_reply(response) : json_value());
        }
      });
}

json_value mod_api::read_reply(const platform::http_response& response) const {
  json_value reply = json_value::parse(response.body);
  // A body that holds an array or a bare value is refused like a failed request, so callbacks can
  // read fields from any value they get.
  if (reply.is_object()) return reply;
  core_.log.error("Request failed. is not a valid json object");
  return {};
}

}  // namespace quorvane
