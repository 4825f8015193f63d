/*
 * Runs the HTTP client against a real server on the loopback address, which listens on a thread of
 * the same process, and compares digests and URL escaping with fixed results. A test starts its
 * requests and then calls finish_requests, after which it reads what the callbacks left behind.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/digest.hpp"
#include "support/rig.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The order of the members counts: the address is made by binding the server, and the thread comes
// last so that it is joined while the server still exists.
struct real_http : testing::Test {
  support::rig rig{{.real_http = true}};
  http_client& http = rig.runtime().http;
  lifetime life;
  httplib::Server server;
  std::promise<void> release;
  // Binding picks a free port and returns it, so runs side by side do not collide.
  std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  std::jthread serving;

  real_http() {
    server.Post("/echo", [](const auto& request, auto& reply) {
      reply.set_content(request.get_header_value("X-name") + ":" + request.body, "text/plain");
    });
    // A shared future can be copied along with the handler, and lets several requests wait on the
    // one promise.
    server.Get("/hang", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/file"); });
    server.Get("/file", [](const auto&, auto& reply) { reply.set_content("content", "text/plain"); });
    // One request a connection, so no worker is left waiting on an idle one when the server stops.
    server.set_keep_alive_max_count(1);
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~real_http() override {
    // Has to come before the stop: a handler still waiting in /hang would keep the server's thread
    // from ending, and its join would block. A promise is set only once, so no test may do it.
    release.set_value();
    server.stop();
  }

  http_response ask(http_request request) {
    // The preset error stays if no callback comes. The callback writes to this local, so the
    // requests must be finished before the return.
    http_response answer{.error = "never answered"};
    http.request(std::move(request), life, [&](const http_response& response) { answer = response; });
    rig.host().finish_requests();
    return answer;
  }
};

TEST_F(real_http, answers_and_failures) {
  const auto echo =
      ask({.method = "POST", .url = address + "/echo", .headers = {{"X-name", "finch"}}, .body = "a=1"});
  EXPECT_TRUE(echo.is_success());
  EXPECT_EQ(echo.body, "finch:a=1");

  const auto missing = ask({.url = address + "/nothing"});
  EXPECT_EQ(missing.status, 404);
  // A 404 is still an answer; an error means that none came.
  EXPECT_FALSE(missing.is_error());

  EXPECT_THAT(ask({.url = address + "/hang", .timeout = 50ms}).error, testing::HasSubstr("Timeout"));
  EXPECT_THAT(ask({.url = "http://127.0.0.1:1/"}).error, testing::HasSubstr("connect"));
  EXPECT_THAT(ask({.url = "file:///etc/passwd"}).error, testing::HasSubstr("protocol"));
}

TEST_F(real_http, only_a_good_download_is_stored_and_an_abandoned_one_is_silent) {
  const file_system& files = rig.runtime().files;
  std::map<std::string, bool> succeeded;
  lifetime brief;
  const auto fetch = [&](const std::string& path, const std::string& name, const lifetime& owner) {
    http.download(address + path, files.path(name, folder::temporary), owner,
                  [&, name](const http_response& response) { succeeded[name] = response.is_success(); });
  };
  fetch("/moved", "good", life);
  fetch("/nothing", "page", life);
  // The answer itself is good, but its target lies in a folder that was never made, so the
  // download counts as failed.
  fetch("/file", "no/folder", life);
  fetch("/hang", "abandoned", brief);
  // Ended while the request is still open: no entry in the map and no file may come of it.
  brief.end();
  rig.host().finish_requests();

  EXPECT_EQ(succeeded, (std::map<std::string, bool>{{"good", true}, {"page", false}, {"no/folder", false}}));
  EXPECT_THAT(files.list(folder::temporary), testing::ElementsAre("good"));
  EXPECT_EQ(files.read("good", folder::temporary), "content");
}

TEST(digests, match_the_published_vectors) {
  EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The é becomes its two UTF-8 bytes in lower-case hex; the hyphen is escaped too, while the
  // underscore is kept.
  EXPECT_EQ(url_escape("a_1 é-"), "a_1%20%c3%a9%2d");
}

}  // namespace
}  // namespace platform
