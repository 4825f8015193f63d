/*
 * Replays typed actions on a board of one row and eight cells, with a fixed seed, and compares the
 * JSON lines that come out. replay_of() builds a fresh level for each call, so no case depends on
 * another.
 */
#include "replay/replay.hpp"

#include <sstream>

#include <gmock/gmock.h>

namespace tools {
namespace {

std::string replay_of(const std::string& actions) {
  const char* level =
      R"({"rows": 1, "cols": 8, "layout_map": [[11, 11, 12, 11, 13, 14, 13, 13]], "moves_limited": 3,
                          "challenge": [{"element": 11, "count": 3}], "element_types": [11, 12]})";
  std::istringstream in(actions);
  std::ostringstream out;
  replay({.level = game::parse_level_text(level, "level"), .number = 1, .seed = 1}, in, out);
  return out.str();
}

TEST(replay, prints_a_line_for_every_step) {
  const std::string start =
      R"("board":[11,11,12,11,13,14,13,13],"moves":3,"collections":{"11":0},"meter":0,"status":0,"score":0)";
  const std::string cleared = R"("board":[1,1,1,12,13,14,13,13],"moves":2,"collections":{"11":3},"meter":3,)";
  const std::string settled = R"({"action":"settled",)" + start + R"(,"hint":[5,1,6,1]})" + "\n";
  // The first move gives 11, 12, 11, 11, which matches nothing, so it is taken back and costs no
  // move. The empty line prints nothing, and the arrow outside the board only a settled line. The
  // last move lines up three 11s, which meets the goal of 3 with 2 moves left.
  std::istringstream lines(replay_of("move 2 1 3 1\n\narrow 9 9\nmove 3 1 4 1\n"));
  std::vector<std::string> printed;
  for (std::string line; std::getline(lines, line);) printed.push_back(line + "\n");

  EXPECT_THAT(
      printed,
      testing::ElementsAre(
          R"({"action":"start",)" + start + "}\n", settled, R"({"action":"moveback",)" + start + "}\n",
          settled, settled, testing::StartsWith(R"({"action":"move","board":[11,11,11,12,)"),
          R"({"action":"clear",)" + cleared + R"("status":0,"score":100000})" + "\n",
          R"({"action":"level_success",)" + cleared + R"("status":1,"score":100000})" + "\n",
          R"({"action":"level_success_final",)" + cleared + R"("status":1,"score":110000})" + "\n"));
}

TEST(replay, refuses_a_line_that_is_no_action) {
  // An unknown word, a missing number, a fraction, letters for numbers and a surplus word must
  // each be refused.
  for (const char* line : {"jump", "move 1 1 2", "move 1 1 2 1.5", "arrow a b", "lightall now"}) {
    EXPECT_THROW(replay_of(line), std::runtime_error) << line;
  }
}

}  // namespace
}  // namespace tools
