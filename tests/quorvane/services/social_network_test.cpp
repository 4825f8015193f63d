/*
 * Leads the Facebook module through login, dialogs, inbox, pictures and scores, with a scripted
 * network in place of the real one. Requests go to that network, which can answer at once or hold
 * its answers until a test releases them, and each result comes back through a callback tied to a
 * lifetime. Broader changes are announced as events as well. Scores live on the game's own server,
 * so their tests derive a second fixture that adds a local HTTP server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"
#include "support/maker_server.hpp"
#include "support/scripted_services.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using platform::folder;
using support::framework_rig;
using testing::ElementsAre;
using testing::IsEmpty;

using event_kind = facebook_event::kind;
using score_list = std::vector<top_score_entry>;

class social_network : public testing::Test {
protected:
  // Real HTTP goes with a server address; without one the requests stay in the rig. The ids are
  // shipped before the start, so that the game runs with them from the beginning.
  explicit social_network(const std::optional<std::string>& server = {})
      : rig({.platform = {.real_http = server.has_value(), .social = &network},
             .server = server,
             .start = false}) {
    rig.ship_info({{"facebook_id", "77"}, {"fb_object_id", "life"}});
    rig.start();
  }

  // The callback writes into this fixture, so the order of the entries is the order of the
  // answers.
  mod_facebook::outcome note() {
    return [this](bool ok) { outcomes.push_back(ok); };
  }
  std::vector<std::pair<event_kind, bool>> announced() const {
    std::vector<std::pair<event_kind, bool>> found;
    for (const auto& event : rig.events_of<facebook_event>()) found.emplace_back(event.type, event.success);
    return found;
  }

  // Outlives the rig, which holds its address.
  support::scripted_social network;
  framework_rig rig;
  std::vector<bool> outcomes;
};

TEST_F(social_network, a_login_lasts_over_a_restart_until_the_logout) {
  rig->tracker.init({});
  rig->facebook.connect(rig.life, note());
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_THAT(announced(), ElementsAre(std::pair(event_kind::login, true),
                                       std::pair(event_kind::login_with_update_info, true)));
  EXPECT_EQ(rig.analytics.events.back().second.at("fb_friends_num"), "2");
  EXPECT_EQ(rig->facebook.id_to_name("3", "You")->first_name, "Ben");
  // The player's own id gives the name passed in, not the one from the network.
  EXPECT_EQ(rig->facebook.id_to_name("1", "You")->last_name, "You");

  network.hold = true;
  network.replies["me/friends"] = R"({"data": [{"id": 4}, "junk"]})";
  rig.restart();
  // With the answers held back, the two friends can only come from what was stored. Their names
  // are not there yet, so id_to_name finds nothing.
  EXPECT_EQ(rig->facebook.friends().size(), 2U);
  EXPECT_FALSE(rig->facebook.id_to_name("3", "You"));
  network.release();
  // The new list replaces the old one. The number 4 passes as an id, and "junk", being no object,
  // is skipped.
  EXPECT_EQ(rig->facebook.friends().size(), 1U);

  // An answer that is still on its way must not undo the logout.
  rig->facebook.check_update();
  rig->facebook.disconnect();
  network.release();
  EXPECT_EQ(announced().back(), std::pair(event_kind::logout, true));
  rig.restart();
  EXPECT_FALSE(rig->facebook.is_connected());
  EXPECT_FALSE(rig->facebook.get_me_and_friend_info());
}

TEST_F(social_network, a_refused_login_or_a_misshapen_reply_is_a_failure) {
  network.accepts_login = false;
  rig->facebook.connect(rig.life, note());
  EXPECT_FALSE(rig->facebook.is_connected());

  network.accepts_login = true;
  const auto sound = network.replies;
  const std::pair<const char*, const char*> replies[]{{"me", "<html>"},
                                                      {"me", R"({"name": "no id"})"},
                                                      {"me/friends", "[]"},
                                                      {"me/friends", R"({"data": 3})"}};
  for (const auto& [path, reply] : replies) {
    // Restores the good replies, so that just one is broken in each round.
    network.replies = sound;
    network.replies[path] = reply;
    rig->facebook.connect(rig.life, note());
  }
  EXPECT_THAT(outcomes, ElementsAre(false, false, false, false, false));
  // The login itself went through; what failed is the update of the player and the friends after
  // it.
  EXPECT_EQ(announced().back(), std::pair(event_kind::login_with_update_info, false));
}

TEST_F(social_network, answers_find_their_callers_with_and_without_tickets) {
  // Without a ticket in its answer the login must still find the caller.
  network.knows_tickets = false;
  rig->facebook.connect(rig.life, note());

  network.knows_tickets = true;
  network.hold = true;
  network.completes_dialogs = false;
  platform::lifetime closed_popup;
  rig->facebook.show_invite_dialog({}, rig.life, note());
  rig->facebook.delete_apprequest({.id = "r"}, rig.life, note());
  rig->facebook.share_link("https://example.org", closed_popup, note());
  closed_popup.end();
  network.release();
  // After the login, the delete succeeds and the dialog, left uncompleted, fails. The success
  // comes first although the dialog was asked first, so the answers are matched by ticket and not
  // by order. The link's caller has ended and hears nothing.
  EXPECT_THAT(outcomes, ElementsAre(true, true, false));
}

TEST_F(social_network, lives_are_asked_for_sent_and_taken_from_the_inbox) {
  using fields = platform::text_fields;
  rig->facebook.show_askfor_object_dialog("", "", rig.life, note());
  // An empty message is sent as ".", and without chosen friends there is no "to". The object id is
  // the shipped one.
  EXPECT_EQ(network.calls.back().params,
            (fields{{"action_type", "askfor"}, {"message", "."}, {"object_id", "life"}}));
  rig->facebook.show_send_object_dialog("", "Here!", {"2", "3"}, rig.life, note());
  EXPECT_EQ(network.calls.back().params,
            (fields{{"action_type", "send"}, {"message", "Here!"}, {"object_id", "life"}, {"to", "2,3"}}));

  network.add_request("a", "send", "2");
  network.add_request("b", "askfor", "3");
  // This and the next two must be left out: a kind that is not known, a request of app 78 instead
  // of 77, and one meant for user 9 instead of the player, 1.
  network.add_request("c", "turn", "3");
  network.inbox["d"] = replace_all(network.inbox["a"], "77", "78");
  network.inbox["e"] = replace_all(network.inbox["a"], R"("1")", R"("9")");
  std::vector<apprequest> inbox;
  rig->facebook.get_apprequests(rig.life, [&](bool, const auto& requests) { inbox = requests; });
  ASSERT_EQ(inbox.size(), 2U);
  EXPECT_EQ(inbox[1].from_name, "Ben Birch");
  EXPECT_EQ(inbox[1].action_type, apprequest::kind::askfor);

  rig->facebook.delete_apprequests(inbox, rig.life, note());
  // Both requests go in a single call.
  EXPECT_EQ(network.calls.back().params.at("ids"), "a,b");
  EXPECT_THAT(outcomes, ElementsAre(true, true, true));
}

TEST_F(social_network, without_the_player_the_inbox_is_empty_and_no_score_is_asked_for) {
  network.add_request("a", "send", "2");
  // The login succeeds but the reply about the player is unreadable, which leaves a connected game
  // that does not know who is playing.
  network.replies["me"] = "<html>";
  rig->facebook.connect(rig.life, note());
  ASSERT_TRUE(rig->facebook.is_connected());
  ASSERT_FALSE(rig->facebook.me());

  std::optional<std::size_t> inbox;
  const auto read_inbox = [&] {
    rig->facebook.get_apprequests(rig.life, [&](bool ok, const auto& requests) {
      outcomes.push_back(ok);
      if (ok) inbox = requests.size();
    });
  };
  int answers = 0;
  const auto ask_scores = [&] {
    rig->facebook.get_score("*", rig.life, [&](bool, const json_value&) { ++answers; });
  };
  read_inbox();
  ask_scores();
  rig->facebook.disconnect();
  read_inbox();
  ask_scores();
  rig.advance(1s);
  // The failed update, the inbox that was read as empty, and the inbox after the logout, which is
  // a failure. The score callback stays silent in both states.
  EXPECT_THAT(outcomes, ElementsAre(false, true, false));
  EXPECT_EQ(inbox, 0U);
  EXPECT_EQ(answers, 0);
}

TEST_F(social_network, only_a_real_picture_is_kept_and_only_in_the_temporary_folder) {
  rig.write_picture("face.png", {200, 160});
  platform::http_response response;
  // Holds the response by reference, so that each fetch gets what was last assigned.
  rig.http.respond = [&](const auto&) { return response; };
  const auto fetch = [&]() -> platform::group& {
    return rig->facebook.get_user_image_obj(rig.root(), "../2", "full_100", rig.life, note());
  };
  const auto pictures = [&] { return rig.runtime().files.list(folder::temporary); };

  const std::string picture = rig.read_file("face.png", folder::resources);
  // A good picture under an error status and a picture cut off after 40 bytes; neither may leave a
  // file.
  for (const auto& bad : {platform::http_response{.status = 404, .body = picture},
                          {.status = 200, .body = picture.substr(0, 40)}}) {
    response = bad;
    fetch();
    rig.host().frame();
  }
  EXPECT_THAT(pictures(), IsEmpty());
  // The id is escaped in the address and in the file name below, dots and slash included, so
  // "../2" cannot lead out of the folder.
  EXPECT_EQ(rig.http.requests.back().url, "https://graph.example/%2e%2e%2f2/picture?type=large");

  response = {.status = 200, .body = picture};
  // The group is gone before its picture arrives. The caller still lives and is told false, the
  // third in the list.
  fetch().remove_self();
  const auto& shown = fetch();
  rig.host().frame();
  EXPECT_EQ(shown.height(), 100);
  // The picture is there without another frame, as it comes from the kept file.
  EXPECT_EQ(fetch().child_count(), 1U);
  EXPECT_THAT(outcomes, ElementsAre(false, false, false, true, true));
  EXPECT_THAT(pictures(), ElementsAre("fbicon_%2e%2e%2f2_full_100.png"));
  // The temporary folder does not last over a start.
  rig.restart();
  EXPECT_THAT(pictures(), IsEmpty());
}

// A base class and not a member, because bases are built in the order they are listed and before
// members. The server therefore runs when the constructor of social_network needs its address.
struct with_server {
  support::maker_server server;
};

class score_store : protected with_server, public social_network {
protected:
  score_store() : social_network(server.url()) { rig->facebook.connect(); }

  /// "id:score" of each entry, or "failed".
  std::vector<std::string> top_scores(const std::string& name, int own_score) {
    std::vector<std::string> found;
    rig->facebook.get_top_scores(name, own_score, rig.life, [&](bool ok, const score_list& entries) {
      if (!ok) found.emplace_back("failed");
      for (const auto& entry : entries) found.push_back(entry.id + ":" + json_value(entry.score).text_or());
    });
    // The callback writes into the local list, so the request has to be finished before the method
    // returns.
    rig.host().finish_requests();
    return found;
  }
};

TEST_F(score_store, ranks_the_player_among_the_friends) {
  server.set_score("2", "level_3", "500");
  server.set_score("3", "level_3", 900);
  server.set_score("3", "level", "many");
  rig->facebook.set_score("level", 6, true);
  rig.host().finish_requests();

  // The text "500" counts as a number, and the player stands before a friend with the same score.
  EXPECT_THAT(top_scores("level_3", 500), ElementsAre("3:900", "1:500", "2:500"));
  // An own score of 0 leaves the player out where the server has none either. Below, the server's
  // 6 is used instead, and a missing score and "many" both read as empty.
  EXPECT_THAT(top_scores("level_3", 0), ElementsAre("3:900", "2:500"));
  EXPECT_THAT(top_scores("level", 0), ElementsAre("2:", "3:", "1:6"));
  EXPECT_EQ(server.requests("/fb/").back().body, "n=level&fbu=2%2c3%2c1&aid=101&a=get");
}

TEST_F(score_store, a_reply_of_the_wrong_shape_is_a_failure) {
  for (const char* reply : {"3", "{}", R"({"response": "none"})"}) {
    server.set_reply("/fb/", reply);
    EXPECT_THAT(top_scores("level_1", 5), ElementsAre("failed")) << reply;
  }
  // The player's entry has to be an object, so the 7 fails, while an empty response just means
  // that there are no scores yet.
  for (const char* reply : {R"({"response": {"1": 7}})", R"({"response": {}})"}) {
    server.set_reply("/fb/", reply);
    rig->facebook.get_score("*", rig.life, [this](bool ok, const json_value&) { outcomes.push_back(ok); });
    rig.host().finish_requests();
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST(no_social_network, connecting_fails_on_the_desktop_and_the_simulator_pretends_from_its_next_start) {
  for (const bool is_simulator : {false, true}) {
    framework_rig rig(
        {.platform = {.device = is_simulator ? device_profile::simulator() : device_profile::desktop()}});
    std::optional<bool> connected;
    rig->facebook.connect(rig.life, [&](bool ok) { connected = ok; });
    EXPECT_EQ(connected, false);

    rig.restart();
    // Drops what came before, so that the single event counted below is the pretended login of the
    // simulator.
    rig.events.clear();
    rig.advance(5s);
    std::size_t scores = 0;
    rig->facebook.get_top_scores("level_1", 1, rig.life,
                                 [&](bool, const score_list& entries) { scores = entries.size(); });
    EXPECT_EQ(scores, is_simulator ? 5U : 0U);
    bool was_answered = false;
    rig->facebook.get_score("*", rig.life, [&](bool, const json_value&) { was_answered = true; });
    EXPECT_FALSE(was_answered);
    EXPECT_EQ(rig.events_of<facebook_event>().size(), is_simulator ? 1U : 0U);
    EXPECT_THAT(rig.error_lines, IsEmpty());
  }
}

}  // namespace
}  // namespace quorvane
