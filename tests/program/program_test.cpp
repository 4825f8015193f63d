// The tessarune program as a player gets it: installed, and started from outside.
#include <csignal>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "config.hpp"
#include "platform/files.hpp"
#include "program/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::child_process;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using texts = std::vector<std::string>;

/// The game asks its server for the configuration once it has run frames for two seconds.
class waiting_server {
public:
  // Binding here settles the port before anything listens, so address() can go into the game's
  // arguments first.
  waiting_server() : port_(server_.bind_to_any_port("127.0.0.1")) {
    server_.Post(".*", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content("{}", "application/json");
      // A promise takes one value, so a second request must not set it again, or set_value() would
      // throw.
      std::call_once(once_, [this] { asked_.set_value(); });
    });
  }

  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  /// Its threads run only in here, so that no child is forked beside them.
  bool wait_for_request() {
    const std::jthread listening([this] { server_.listen_after_bind(); });
    // A promise gives out its future once, so this method can be called a single time per server.
    const bool was_asked = asked_.get_future().wait_for(2min) == std::future_status::ready;
    // This must come before the end of the scope, where the jthread waits for its thread:
    // listening returns once the server is stopped.
    server_.stop();
    return was_asked;
  }

private:
  httplib::Server server_;
  int port_;
  std::once_flag once_;
  std::promise<void> asked_;
};

std::set<std::string> files_below(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // symlink_status() does not follow links, so a link in place of a file is left out of the set.
    if (fs::is_regular_file(entry.symlink_status())) names.insert(entry.path().lexically_relative(folder));
  }
  return names;
}

class program : public testing::Test {
protected:
  /// The prefix is moved afterwards, so the program can know it only by where it lies itself.
  void install() {
    const fs::path staged = scratch_.path() / "staged";
    const auto result =
        child_process({TESSARUNE_CMAKE, "--install", support::binary_dir(), "--prefix", staged}, {}).wait();
    // A failed assertion leaves this method but not the test, so callers wrap install() in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(result.status, 0) << result.err;
    fs::rename(staged, prefix_);
    program_ = prefix_ / "bin/tessarune";
  }

  // The display entry is replaced whole: with "DISPLAY=" the game is given an empty display and no
  // video driver by name.
  child_process start(texts arguments, const std::string& display = "SDL_VIDEODRIVER=offscreen") const {
    arguments.insert(arguments.begin(), program_);
    return {arguments, {"HOME=" + home_.string(), "SDL_AUDIODRIVER=dummy", display}};
  }

  static void expect_refusal(child_process game, const std::string& reason) {
    const auto result = game.wait();
    EXPECT_EQ(result.status, 1) << reason;
    EXPECT_THAT(result.err, AllOf(StartsWith("tessarune: "), HasSubstr(reason)));
    // In a message of 20 characters the first line break must be at index 19. Without one, npos +
    // 1 wraps to 0, which differs from the size of any text that has the prefix.
    EXPECT_EQ(result.err.find('\n') + 1, result.err.size()) << "not one line: " << result.err;
  }

  // Declared first because home_ and prefix_ are built from its path.
  support::scratch_dir scratch_;
  const fs::path home_ = scratch_.path() / "home";
  const fs::path prefix_ = scratch_.path() / "moved prefix";
  // The build tree's program serves the tests that do not call install().
  fs::path program_ = support::binary_dir() / "bin/tessarune";
};

TEST_F(program, the_prefix_holds_the_game_alone_and_each_edition_whole) {
  ASSERT_NO_FATAL_FAILURE(install());
  EXPECT_THAT(files_below(prefix_ / "bin"), ElementsAre("tessarune"));
  for (const auto& edition : app::config::editions) {
    const std::string name(edition.name);
    const auto installed = files_below(prefix_ / "share/tessarune" / name);
    // Equal sets catch a file too many as well as one too few.
    EXPECT_EQ(installed, files_below(support::resource_dir(name)));
    EXPECT_TRUE(installed.contains("res/fonts/Quicksand-LICENSE.txt"));

    EXPECT_THAT(
        platform::read_file(prefix_ / "share/applications" / ("tessarune-" + name + ".desktop")).value_or(""),
        AllOf(HasSubstr("\nName=" + std::string(edition.title) + "\n"),
              HasSubstr("\nExec=tessarune --edition " + name + "\n"),
              HasSubstr("\nIcon=tessarune-" + name + "\n")));
    EXPECT_TRUE(fs::exists(prefix_ / "share/icons/hicolor/256x256/apps" / ("tessarune-" + name + ".png")));
  }
}

TEST_F(program, runs_from_its_prefix_alone_and_once_at_a_time_and_quits_cleanly_when_asked) {
  ASSERT_NO_FATAL_FAILURE(install());
  waiting_server server;
  child_process game = start({"--server", server.address(), "--size", "320x568"});
  // The request shows that the game is running its frames, so the second start meets a live game
  // and SIGTERM does not hit one that is still starting.
  EXPECT_TRUE(server.wait_for_request());
  expect_refusal(start({}), "the game is already running");

  game.send(SIGTERM);
  const auto result = game.wait();
  // A game that SIGTERM had simply ended would give 128 + 15, so 143.
  EXPECT_EQ(result.status, 0) << result.err;
  const fs::path saves = home_ / ".local/share/tessarune/gloamfinch";
  EXPECT_TRUE(fs::exists(saves / "caches/sys.jsn"));
  EXPECT_EQ(platform::read_file(saves / "documents/error.log").value_or(""), "");

  // Nothing of the source or build trees stands in for what the prefix lacks.
  fs::remove(prefix_ / "share/tessarune/gloamfinch/quorvane/settings.jsn");
  // The single file goes first: once the whole share folder is gone, the game stops with the other
  // message.
  expect_refusal(start({}), "settings.jsn is missing or damaged");
  fs::remove_all(prefix_ / "share");
  expect_refusal(start({}),
                 "resources are missing from " + (prefix_ / "share/tessarune/gloamfinch").string());
}

TEST_F(program, says_in_one_line_why_it_cannot_start) {
  // The last case names an existing file as the data folder, and the long height has more digits
  // than a 32-bit int can hold.
  const std::vector<std::pair<texts, std::string>> cases{
      {{"--fullscreen"}, "--fullscreen (see --help)"},
      {{"--size"}, "--size"},
      {{"--size", "640"}, "\"640\" is not a size"},
      {{"--size", "640x99999999999"}, "is not a size"},
      {{"--edition", "../other"}, "there is no edition \"../other\""},
      {{"--server", "ftp://maker.test"}, "must begin with http://"},
      {{"--data-dir", scratch_.write("a file", "")}, "cannot make the folder"},
  };
  for (const auto& [arguments, reason] : cases) expect_refusal(start(arguments), reason);
  expect_refusal(start({}, "DISPLAY="), "there is no display to open");
}

TEST_F(program, answers_help_and_version_without_a_display_and_writes_nothing) {
  for (const auto& [option, answer] : {std::pair{"--help", "--edition"}, {"--version", "tessarune 1."}}) {
    const auto result = start({option}, "DISPLAY=").wait();
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr(answer));
  }
  // The test itself does not create this folder, so its presence would show that the program wrote
  // there.
  EXPECT_FALSE(fs::exists(home_));
}

}  // namespace
