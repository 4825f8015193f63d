/*
 * Feeds scripts as text to run_script() on a game rig, through string streams in run(), and checks
 * what they print or the error they throw.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/script.hpp"
#include "game_support/game_rig.hpp"

namespace tools {
namespace {

std::string run(support::game_rig& rig, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  run_script(rig.host(), rig.player(), in, out);
  return out.str();
}

TEST(drive_script, plays_a_level_and_says_what_it_sees) {
  support::game_rig rig;

  // The comment after the first command and the empty line must pass without an error or any
  // output.
  EXPECT_EQ(run(rig, R"(level 3  # has no tutorial

                        turn
                        move random
                        turn
                        check
                        text lbl_level
                        back
                        where)"),
            "turn\nturn\nLevel 3\ngame.scn_game game.pop_level_quit\n");
}

TEST(drive_script, names_the_line_that_fails) {
  support::game_rig rig;
  const std::vector<std::pair<std::string, std::string>> examples{
      {"dance", "unknown command"}, {"wait soon", "wrong kind"},
      {"wait 1 2", "too many"},     {"tap btn_nowhere", "is not shown"},
      {"level 999", "no level"},    {"cell 1 1", "no level is on the screen"},
  };
  // The examples share one rig, so "level 999" must fail without opening a level, or "cell 1 1"
  // would find one. The valid first line shows that the error counts lines.
  for (const auto& [line, complaint] : examples) {
    const std::string script = "wait 1\n" + line;
    EXPECT_THAT([&] { run(rig, script); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::StartsWith("line 2"), testing::HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace tools
