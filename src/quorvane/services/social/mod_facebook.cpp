/*
 * Keeps the login state, the player's record and the friends, both in memory and in the stored
 * data, and refreshes them over the link. A login is answered through on_session, which wakes
 * whoever waits and then sees to the users. The users come in two steps, first the player and then
 * the friends, and their records are stored only once both are there, so that init can restore
 * them as a pair. Session changes also go out as events to scenes and popups.
 */
#include "quorvane/services/social/mod_facebook.hpp"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

using event_kind = facebook_event::kind;

constexpr platform::milliseconds simulated_login_time{5000};

void ignore_outcome(bool /*ok*/) {}

}  // namespace

void mod_facebook::init() {
  is_connected_ = core_.data.get(category::sys, "fb_is_connected") == true;
  circle_.me = social_user::from_json(core_.data.get(category::sys, "fb_me"));
  // An empty stored list still counts as known friends; only the lack of a list leaves
  // knows_friends_ false.
  if (auto stored = read_friends(core_.data.get(category::sys, "fb_friends"))) {
    circle_.friends = std::move(*stored);
    knows_friends_ = true;
  }
  delete_pictures();

  if (!is_connected_) return;
  if (core_.flags.simulator) {
    core_.runtime.timers.after(simulated_login_time, life_, [this] { announce(event_kind::login, true); });
  } else {
    // A stored connection still needs a login in this run, since the link fails every request
    // until it has a session listener.
    login_and_update();
  }
}

void mod_facebook::on_application_open(text url) {
  // This mark is tested first, so a URL that holds both marks never announces an open.
  if (url.find("e2e=") != std::string::npos) {
    if (!is_connected_) login_and_update();
  } else if (is_connected_ && url.find("//authorize/") != std::string::npos) {
    announce(event_kind::open, true);
  }
}

void mod_facebook::on_application_resume() {
  if (is_connected_) announce(event_kind::resume, true);
}

void mod_facebook::connect(tie life, outcome on_done) {
  tracker_.trackevent_fb_conn_begin();
  // The tracker hears the outcome even when the caller's lifetime is over; only done falls silent
  // then.
  ensure_connected([this, done = guarded(std::move(life), std::move(on_done))](bool ok) {
    if (ok) {
      tracker_.trackevent_fb_conn_end_succ(own_id(), circle_.friends.size());
    } else {
      tracker_.trackevent_fb_conn_end_fail();
    }
    done(ok);
  });
}

void mod_facebook::disconnect() {
  // Forgotten first: the plugin may report the logout inside the call, and its hearers then ask.
  is_connected_ = false;
  circle_ = {};
  // Must go together with circle_: fetch_users sets the player before the friends have come, and a
  // leftover true would let ensure_users pass off the empty list as known.
  knows_friends_ = false;
  core_.data.set_each(category::sys,
                      {{"fb_is_connected", false}, {"fb_me", json_value()}, {"fb_friends", json_value()}});
  tracker_.trackevent_fb_disconnect();
  if (!core_.flags.simulator) core_.runtime.services.social.logout();
}

void mod_facebook::check_update() {
  if (core_.flags.simulator || !is_connected_) return;
  // For known users ensure_users answers at once without asking the network, so it is the fetch
  // after it that refreshes them.
  ensure_users([this](bool /*ok*/) { fetch_users(ignore_outcome); });
}

const social_circle* mod_facebook::get_me_and_friend_info() const {
  // The pointer leads to the live member, so what it shows changes with later fetches and with a
  // disconnect.
  return circle_.me || !circle_.friends.empty() ? &circle_ : nullptr;
}

std::optional<friend_names> mod_facebook::id_to_name(text user_id, text own_name) const {
  if (core_.flags.simulator) return friend_names{"Test Friend", "Test", "", "Friend"};
  if (!has_fetched_) return std::nullopt;
  // Tested before the friends, so that own_name wins over the name that the network has for the
  // player.
  if (circle_.me && user_id == circle_.me->id) return friend_names{own_name, own_name, own_name, own_name};
  const auto found = std::ranges::find(circle_.friends, user_id, &social_user::id);
  return found == circle_.friends.end() ? std::nullopt : std::optional(found->names);
}

void mod_facebook::login(outcome on_done) {
  if (core_.flags.simulator) {
    core_.data.set(category::sys, "fb_is_connected", true);
    on_done(true);
    return;
  }
  // Queued rather than captured by the listener, because a second login replaces the link's
  // listener; this way one session phase answers both callers.
  awaiting_login_.push_back(std::move(on_done));
  link_.login(core_.appinfo.get_appinfo("facebook_id").text_or(), [this](text phase) { on_session(phase); });
}

void mod_facebook::login_and_update() {
  login([this](bool ok) {
    if (ok) check_update();
  });
}

void mod_facebook::on_session(text phase) {
  if (phase == "logout") {
    announce(event_kind::logout, true);
    return;
  }

  // Any phase other than "login" and "logout" counts as a failed login.
  const bool ok = phase == "login";
  if (ok) {
    is_connected_ = true;
    core_.data.set(category::sys, "fb_is_connected", true);
  }
  // The queue is emptied before the callbacks run, so one that logs in again waits for the next
  // phase instead of changing the list being walked. is_connected_ is already set here, as a fetch
  // started by a callback drops its reply without it.
  for (const auto& waiting : std::exchange(awaiting_login_, {})) waiting(ok);
  announce(event_kind::login, ok);
  if (ok) ensure_users([this](bool known) { announce(event_kind::login_with_update_info, known); });
}

void mod_facebook::ensure_connected(const outcome& on_done) {
  if (is_connected_) {
    ensure_users(on_done);
    return;
  }
  login([this, on_done](bool ok) { ok ? ensure_users(on_done) : on_done(false); });
}

void mod_facebook::ensure_users(const outcome& on_done) {
  // The player alone is not enough: between the two replies of a fetch, me is set while the
  // friends are still to come.
  if (circle_.me && knows_friends_) {
    on_done(true);
  } else {
    fetch_users(on_done);
  }
}

// An answer that comes after a logout must not bring the player back: hence the checks of is_connected_.

void mod_facebook::fetch_users(const outcome& on_done) {
  link_.request("me", "GET", {}, [this, on_done](bool /*ok*/, const json_value& reply) {
    // The outcome flag can be ignored, since a failed request brings an empty reply, which has no
    // id.
    auto user = social_user::from_json(reply);
    if (!user || !is_connected_) {
      on_done(false);
      return;
    }
    circle_.me = std::move(user);
    fetch_friends(reply, on_done);
  });
}

void mod_facebook::fetch_friends(const json_value& own_record, const outcome& on_done) {
  link_.request("me/friends", "GET", {{"fields", "id,name,first_name,middle_name,last_name"}},
                [this, own_record, on_done](bool /*ok*/, const json_value& reply) {
                  auto users = read_friends(reply);
                  // Checked anew, because a disconnect may have come between the two replies.
                  if (!users || !is_connected_ || !circle_.me) {
                    on_done(false);
                    return;
                  }
                  circle_.friends = std::move(*users);
                  knows_friends_ = true;
                  has_fetched_ = true;
                  // Both replies are stored as they came, so init can read them with the same
                  // parsers.
                  core_.data.set_each(
                      category::sys,
                      {{"fb_is_connected", true}, {"fb_me", own_record}, {"fb_friends", reply}});
                  on_done(true);
                });
}

void mod_facebook::announce(event_kind type, bool success) const {
  core_.events.dispatch_event_to_all_scene_and_popup(facebook_event{type, success});
}

}  // namespace quorvane
