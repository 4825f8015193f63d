/*
 * Runs the client of the game's server against a local HTTP server and checks when it asks, what
 * it sends and how it takes the answer. Most tests follow the configuration request, whose timing
 * depends on the session, the last success and the last failure. The rest cover redeem codes,
 * stored values and a game that has no server address. The server's mood and reply are set before
 * the clock moves, since the request goes out while it does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"
#include "support/maker_server.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using support::framework_rig;
using support::json;
using testing::IsEmpty;

using mood = support::maker_server::mood;

class server_client : public testing::Test {
protected:
  std::size_t configuration_requests() const { return server.requests("/a/").size(); }

  support::maker_server server;
  // The extra slash at the end of the address must do no harm: requests are still found under
  // "/a/".
  framework_rig rig{{.platform = {.real_http = true}, .server = server.url() + "/"}};
};

TEST_F(server_client, asks_for_the_configuration_two_seconds_in_and_obeys_it) {
  server.set_reply("/a/", R"({"params": {"lives_max": 8, "timestamp": "p 1"},
      "actions": [{"type": "msgbox", "title": "Hello", "content": "News", "button1_title": "OK"}]})");
  rig.advance_online(1s);
  EXPECT_EQ(configuration_requests(), 0U);
  rig.advance_online(1s);

  const std::string device =
      "a=101&v=100&av=130&d=00000000%2d0000%2d4000%2d8000%2d000000000001&t=1&dv=1&ot=1&m=Desktop&ln=en";
  const auto request = server.requests("/a/").at(0);
  EXPECT_EQ(request.body, device + "&ps=2&ml=0&ss=1");
  EXPECT_EQ(request.header("Accept"), "application/json; charset=UTF-8");
  EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded;charset=UTF-8");
  EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
  EXPECT_EQ(request.header("X-api-ver"), "130");
  EXPECT_EQ(rig.facade().get_app_params("lives_max"), 8);
  EXPECT_EQ(rig.next_alert(), "Hello: News");

  // The next one waits for the shipped interval of an hour, and tells what has happened since.
  rig->levels.level_begin();
  rig->levels.set_level_clear(1, 1);
  rig->data.set(category::ads, "timestamp", 44);
  // The first request went out at 2 seconds. This makes it 59 minutes and 2 seconds ago, just
  // short of the hour; the three minutes away then pass the limit.
  rig.restart(59min);
  rig.advance_online(2s);
  EXPECT_EQ(configuration_requests(), 1U);
  rig.leave_for(3min);
  rig.advance_online(2s);
  // Two seconds of play in each of three sessions make "ps" 6, without the time away. The
  // "timestamp" of the first answer comes back escaped as "ai".
  EXPECT_EQ(server.requests("/a/").at(1).body, device + "&ps=6&ml=1&lc=1&lb=1&as=44&ss=2&ai=p%201");
  EXPECT_THAT(rig.error_lines, IsEmpty());
}

TEST_F(server_client, tries_again_twenty_seconds_after_each_kind_of_failure) {
  const std::pair<mood, const char*> failures[]{{mood::refusing, "{}"}, {mood::failing, "{}"},
                                                {mood::garbling, "{}"}, {mood::well, "null"},
                                                {mood::well, ""},       {mood::well, "[1]"}};
  // Puts the requests, due at 2, 22, 42 seconds and so on, inside the steps that end at 21, 41,
  // 61, so that each step sees exactly one. Replies that arrive well but are no JSON object count
  // as failures too.
  rig.advance(1s);
  std::size_t sent = 0;
  for (const auto& [how, body] : failures) {
    server.set_mood(how);
    server.set_reply("/a/", body);
    rig.advance_online(20s);
    EXPECT_EQ(configuration_requests(), ++sent);
    EXPECT_EQ(rig.errors_with("Request failed."), sent);
  }
  server.set_reply("/a/", "{}");
  // A minute would have room for three requests at the pace of the retries; one shows that success
  // has ended them.
  rig.advance_online(60s);
  EXPECT_EQ(configuration_requests(), sent + 1);
  EXPECT_TRUE(server.requests("/a/").back().body.ends_with("&ss=7"));
  EXPECT_EQ(rig.errors_with(rig->constants.signature_prefix), 0U);
}

TEST_F(server_client, new_sessions_do_not_multiply_the_retries) {
  server.set_mood(mood::failing);
  for (int session = 0; session < 3; ++session) {
    rig.advance_online(5s);
    rig.leave_for(3min);
  }
  rig.advance_online(5s);
  const std::size_t before = configuration_requests();
  // Each of the sessions met a failure. If each had kept its own retry, these 20 seconds would
  // bring several requests.
  rig.advance_online(20s);
  EXPECT_EQ(configuration_requests(), before + 1);
}

TEST_F(server_client, a_clock_set_back_does_not_silence_it) {
  server.set_reply("/a/", "{}");
  rig.advance_online(2s);
  // The last request now lies a day in the future, so waiting for an hour after it would mean 25
  // hours of silence.
  rig.restart(-24h);
  rig.advance_online(2s);
  EXPECT_EQ(configuration_requests(), 2U);
}

TEST_F(server_client, keeps_one_configuration_request_in_flight) {
  server.set_mood(mood::hanging);
  rig.advance(2s);
  rig.leave_for(3min);
  // The new session is old enough to ask again, but the first request is still open and holds it
  // back.
  rig.advance(3s);
  EXPECT_EQ(rig.runtime().http.pending_count(), 1U);
}

TEST_F(server_client, a_redeem_code_is_typed_posted_and_answered) {
  server.set_reply("/r/", R"({"message": "Enjoy!"})");
  rig.facade().redeem_show();
  rig.advance(600ms);
  rig.runtime().type("Süß 1");
  rig.host().tap(*rig.root().find("btn_ok"));
  rig.advance(200ms);
  rig.host().finish_requests();

  // Compared as JSON, so the order of the keys does not matter, while the letters beyond ASCII
  // have to survive.
  EXPECT_EQ(json(server.requests("/r/").at(0).body),
            json(R"({"aid": "101", "did": "00000000-0000-4000-8000-000000000001",
      "target": 1, "model": "Desktop", "device_type": 1, "redeem_code": "Süß 1"})"));
  EXPECT_EQ(rig.next_alert(), "Redeem response: Enjoy!");
  rig.answer_alert();

  // A message that is no text shows no alert and counts as a failed request.
  server.set_reply("/r/", R"({"message": {}})");
  rig->redeem.check_redeem("again");
  rig.host().finish_requests();
  EXPECT_EQ(rig.next_alert(), "");
  EXPECT_EQ(rig.errors_with("Request failed."), 1U);
}

TEST_F(server_client, numbers_the_values_that_it_stores) {
  rig->api.setl_fb_data("5", {{"c", "3"}, {"a", "1"}, {"b", "2"}});
  rig.host().finish_requests();
  // Pairs go in the order of their names, and the first has no number: "n" and "v", then "n1" and
  // "v1".
  EXPECT_EQ(server.requests("/fb/").at(0).body, "fbu=5&aid=101&a=setl&n=a&v=1&n1=b&v1=2&n2=c&v2=3");
}

TEST(no_server, nothing_is_sent_queued_or_logged) {
  framework_rig rig({.start = false});
  // Keeps the tracker switched on, so that the empty queue is due to the missing server.
  rig.ship_params({{"gta_disabled", 0}});
  rig.start();
  rig->tracker.init({});
  rig->redeem.check_redeem("code");
  rig->api.set_fb_data("5", {{"level", "1"}});
  rig.advance(1min);
  rig.leave_for(1h);
  rig.advance(1min);

  EXPECT_THAT(rig.http.requests, IsEmpty());
  EXPECT_EQ(rig->tracker.uploader().queued_count(), 0U);
  EXPECT_FALSE(rig.facade().get_sys_value("play_sessions").has_value());
  EXPECT_THAT(rig.error_lines, IsEmpty());
}

}  // namespace
}  // namespace quorvane
