/*
 * Checks the playtest tool's parts one by one: the careful player's choice of move, the JSON
 * report made from finished games, and the parsing of level lists.
 */
#include "playtest/playtest.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/model/fixtures.hpp"

namespace tools {
namespace {

using namespace game;
using namespace game::fixtures;

// Both rows offer a match: swapping 12 with the 11 after it lines up three 11s, and 13 with 14
// three 13s. Only the goal changes, so it must decide the row.
TEST(playtest, the_careful_player_serves_the_goal) {
  const layout_rows layout{{11, 11, 12, 11, 142}, {0, 0, 0, 0, 0}, {13, 14, 13, 13, 141}};
  for (const auto& [code, row] : {std::pair{11, 1}, {41, 3}}) {
    cls_m3_gamecore engine = engine_of(level_of(layout, {{code, 1}}));
    settle(engine);
    quorvane::RandomObj whims(1);
    EXPECT_EQ(careful_player(engine, whims).from.y, row) << code;
  }
}

TEST(playtest, the_report_counts_wins_and_rates_only_them) {
  const game_result lost{.dead_board = true, .reshuffles = 2};
  const auto won = [](int stars, int score) { return game_result{.won = true, .rating = {stars, score}}; };
  // The two wins in four give 0.5, and one of those two has at least 2 stars. Reshuffles are 4
  // over the 4 careful games, but dead boards count the random game too: 2 + 1.
  const auto line = nlohmann::json::parse(to_json_line({7, {lost, lost, won(3, 900), won(1, 100)}, {lost}}));
  EXPECT_EQ(line["win_rate"], 0.5);
  EXPECT_EQ(line["random_win_rate"], 0);
  EXPECT_EQ(line["score"]["p10"], 100);
  EXPECT_EQ(line["score"]["p90"], 900);
  EXPECT_EQ(line["stars_at_least"], nlohmann::json({1, 0.5, 0.5}));
  EXPECT_EQ(line["reshuffles_per_game"], 1);
  EXPECT_EQ(line["dead_boards"], 3);
}

TEST(playtest, reads_lists_of_levels) {
  EXPECT_THAT(parse_level_list("1-3,7,9-9"), testing::ElementsAre(1, 2, 3, 7, 9));
  EXPECT_THAT(parse_level_list("12"), testing::ElementsAre(12));
  for (const char* text : {"", "0", "4-2", "1,", "1-", "1;2", "x"}) {
    EXPECT_THROW(parse_level_list(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace tools
