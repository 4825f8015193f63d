/*
 * Answers the game's requests according to a mood and brings on outside events when told to.
 * surround must come first, since the other moves reach the network and the ads through the rig it
 * stores. A request goes through answer, which refuses it or builds a sound body by address and
 * may then garble it. Two flags remember that something was refused or garbled, and explains
 * judges error lines by them. The choices come from one seeded dice, so the same seed and order of
 * calls give the same world.
 */
#include "whole_game/fickle_world.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace whole_game {
namespace {

using quorvane::json_value;

constexpr std::string_view catalogue = R"({"timestamp": 1, "img_base": "http://pictures.test/",
  "screen": [{"adid": 1, "aid": 11, "ad_method": "sap", "priority": 3, "img": "s.png", "width": 96, "height": 96},
             {"adid": 2, "aid": 12, "ad_method": "scb", "priority": 1}],
  "banner": [{"adid": 3, "aid": 13, "ad_method": "bap", "priority": 1, "img": "b.png"}],
  "more": [{"adid": 4, "aid": 14, "ad_method": "map", "appname": "Puddle Hop", "img": "m.png"},
           {"adid": 5, "aid": 15, "ad_method": "map", "appname": "Kite Yard", "img": "k.png", "price": "1.99"}],
  "task": [{"adid": 6, "aid": 16, "ad_method": "tap", "appname": "Moss Words", "img": "t.png"},
           {"adid": 7, "ad_method": "tvg", "reward_name": "points", "reward_var": "point", "reward_count": 5},
           {"adid": 8, "ad_method": "trw", "reward_name": "points", "reward_var": "point", "reward_count": 9}],
  "rate": [{"adid": 9, "ad_method": "rrw", "reward_name": "points", "reward_var": "point", "reward_count": 20}],
  "message": [{"adid": 10, "aid": 17, "priority": 1, "msg": {"type": "msgbox", "title": "New", "content": "Try it.",
               "button1_title": "No", "button2_title": "Yes", "button2_cmd": "installapp,17"}}],
  "complete": [{"adid": 11, "aid": 18, "appname": "Lantern Row", "target_desc": "Light them all.", "img": "c.png"}]})";

// Serves twice in configuration: as it stands for an action, and with another button1_cmd for an
// update.
constexpr std::string_view gift =
    R"({"type": "msgbox", "name": "gift", "title": "A gift", "content": "For you.",
  "button1_title": "Thanks", "button1_cmd": "reward,15", "reward_var": "point", "reward_count": 15})";

// These are matched as parts of a line, and count once anything has failed or been garbled. The
// nonsense lines below count only after a garbling.
constexpr std::string_view failure_lines[] = {"Request failed", "download error", "download failed"};
constexpr std::string_view nonsense_lines[] = {"skipped ", "refused the name", "safeJsnDecode",
                                               "json.exception", "friends.data == 0"};

}  // namespace

// The picture is encoded once and served for every picture address: 96 by 96 pixels of four bytes,
// 36,864 bytes of the same value.
void fickle_world::surround(support::game_rig& rig) {
  rig_ = &rig;
  constexpr platform::pixel_size side{96, 96};
  const std::vector<std::uint8_t> grey(std::size_t{4} * side.width * side.height, 200);
  picture_ = rig.runtime().assets.graphics().encode_png({side, grey});
  rig.http.respond = [this](const platform::http_request& request) { return answer(request); };
}

// Half the draws give a sound network, and the three bad moods share the other half.
void fickle_world::change_mood() {
  mood_ = dice_.one_in(2) ? mood::well : dice_.pick({mood::down, mood::failing, mood::garbling});
  rig_->http.hold = dice_.one_in(5);
  rig_->ads.video_loaded = !dice_.one_in(3);

  social.hold = dice_.one_in(4);
  social.accepts_login = !dice_.one_in(4);
  social.completes_dialogs = !dice_.one_in(4);
  // A bad mood before this one may have cleared or garbled the replies, so they start again from a
  // fresh copy. Otherwise one spell of being down would last for good, and garbling would pile up
  // on garbling.
  social.replies = support::scripted_social().replies;
  if (mood_ == mood::down) social.replies.clear();
  if (mood_ == mood::garbling) {
    for (auto& [path, reply] : social.replies) reply = garbled(reply);
  }
}

void fickle_world::stir() {
  if (dice_.one_in(2)) {
    // The game ships without an id on the social network, and would take the request for another app's.
    rig_->framework().data.set(quorvane::category::appcfg, "facebook_id", "77");
    const char* kind = dice_.pick({"send", "askfor"});
    // At most eight requests lie in the inbox, however long the run. The counter rises only when
    // one is added and never falls, so the ids run 1, 2, 3 and none comes twice.
    if (social.inbox.size() < 8) {
      social.add_request(std::to_string(++requests_made_), kind, dice_.pick({"2", "3"}));
    }
    return;
  }
  // A std::string, so that + can join it to a picked literal, as in "banner_hide".
  const std::string subject = dice_.pick({"banner", "interstitial", "moreapps"});
  rig_->ads.report({subject + dice_.pick({"_show", "_hide", "_clicked"}), dice_.one_in(4), "admob"});
}

void fickle_world::catch_up() {
  // The list is emptied before any report goes out. A video asked for while the game handles a
  // report is kept for the next call, and no old one is answered twice.
  const auto calls = std::exchange(rig_->ads.calls, {});
  if (std::ranges::count(calls, "rewardedvideo_show") > 0) {
    // Several shows since the last call get one answer between them. A video that does not start
    // gets no hide after it.
    const bool starts = !dice_.one_in(4);
    rig_->ads.report({"rewardedvideo_show", !starts, "vungle"});
    if (starts) rig_->ads.report({"rewardedvideo_hide", dice_.one_in(3), "vungle"});
  }
  social.release();
  rig_->http.hold = false;
  rig_->http.requests.clear();
}

// The flags are never set back, because a line may be written long after the mood that caused it.
// "download failed" is explained by either flag, "json.exception" only by a garbling.
bool fickle_world::explains(const std::string& error_line) const {
  const auto is_in_line = [&](std::string_view words) { return error_line.find(words) != std::string::npos; };
  return ((has_failed_ || has_garbled_) && std::ranges::any_of(failure_lines, is_in_line)) ||
         (has_garbled_ && std::ranges::any_of(nonsense_lines, is_in_line));
}

// When down there is an error and no status; when failing there is a status with a page that is
// not JSON, so the game meets both kinds of refusal.
platform::http_response fickle_world::answer(const platform::http_request& request) {
  if (mood_ == mood::well) return {.status = 200, .body = sound_body(request)};
  if (mood_ == mood::garbling) return {.status = 200, .body = garbled(sound_body(request))};
  has_failed_ = true;
  if (mood_ == mood::down) return {.error = "no network"};
  return {.status = dice_.pick({403, 404, 500, 503}), .body = "<h1>Sorry</h1>"};
}

// Any address off the maker's server gets the picture. On it, an ending other than the two known
// ones gets an empty object.
std::string fickle_world::sound_body(const platform::http_request& request) {
  if (!request.url.starts_with(server_address)) return picture_;
  if (request.url.ends_with("/a/")) return configuration();
  return request.url.ends_with("/fb/") ? scores() : "{}";
}

std::string fickle_world::configuration() {
  json_value::fields params{{"send_request_interval_min", 1}, {"resume_interval", 60}, {"amc_default", 1}};
  for (const char* name : {"gta_disabled", "as_default", "ar_default", "ams_default", "ac_default"}) {
    params[name] = dice_.between(0, 2);
  }
  for (const char* name : {"at_pointfree", "at_pointclose", "ar_rate_button"}) {
    params[name] = dice_.between(1, 3);
  }
  // Zero stands twice in the list, so it is drawn two times in three.
  params["as_timer"] = dice_.pick({0, 0, 20});

  json_value::fields reply{{"params", json_value::object(params)}, {"aids", dice_.pick({"", "14", "11,16"})}};
  if (has_ads_) reply["ads"] = json_value::parse(catalogue);
  if (dice_.one_in(4)) reply["actions"] = json_value::array({json_value::parse(gift)});
  if (dice_.one_in(4)) reply["update"] = json_value::parse(gift).with("button1_cmd", "updateapp");
  return json_value::object(reply).dump();
}

// The score is filed under the level the player is at when the answer is made, such as "level_7".
// The level itself may go up to 210, beyond the last one, 200.
std::string fickle_world::scores() {
  const std::string here = fmt::format("level_{}", rig_->game().levels.get_current_levelid());
  json_value::fields users;
  for (const char* user : {"1", "2", "3"}) {
    users[user] = json_value::object({{"level", dice_.between(0, 210)}, {here, dice_.between(0, 90'000)}});
  }
  return json_value::object({{"response", json_value::object(users)}}).dump();
}

/// Cut short, with a wrong byte, or still JSON but with wrong values.
std::string fickle_world::garbled(std::string body) {
  // Set even if the body comes out unchanged, as it does when the random byte equals the old one.
  has_garbled_ = true;
  const json_value document = json_value::parse(body);
  // A body that does not parse, such as a picture, skips this and is cut or gets a wrong byte.
  if (document.has_value() && !dice_.one_in(3)) return garbled_value(document).dump();

  // The place lies inside the body, so a cut takes off at least one byte. Of "{}" it leaves
  // nothing or the first brace.
  const int place = dice_.between(0, static_cast<int>(body.size()) - 1);
  if (dice_.one_in(2)) return body.substr(0, place);
  body[place] = static_cast<char>(dice_.between(0, 255));
  return body;
}

// Each value has one chance in ten of being replaced whole, and then nothing inside it is visited.
// A value two levels below the root must pass three draws, so it stays in about 73 of 100 cases.
// Keys and list lengths stay unless a value above them is replaced.
json_value fickle_world::garbled_value(const json_value& value) {
  if (dice_.one_in(10)) {
    // The choices are JSON text to be parsed, which is why the strings among them carry their own
    // quotes.
    return json_value::parse(dice_.pick(
        {"null", "true", "0", "-1", "0.5", "1e300", "4294967296", R"("")", R"("../x")", "[]", "{}"}));
  }
  if (value.is_list()) {
    json_value::list items = value.items();
    for (json_value& item : items) item = garbled_value(item);
    return json_value::array(items);
  }
  if (!value.is_object()) return value;
  json_value::fields fields = value.entries();
  for (auto& [key, field] : fields) field = garbled_value(field);
  return json_value::object(fields);
}

}  // namespace whole_game
