/*
 * Plays a level from a seeded generator until it is won or lost, repeats that with two kinds of
 * player, and condenses the games into one JSON line. A game alternates between letting the board
 * settle and asking the player for a swap, so a player is asked only while the level is still in
 * play. Both players get the same seeds, which makes their results comparable. The averages and
 * percentiles are worked out from the finished games, and a separate parser turns text such as
 * "1-3,7" into level numbers.
 */
#include "playtest/playtest.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

using namespace game;
using games = std::vector<game_result>;

constexpr std::array percentiles{10, 25, 50, 80, 90};

// Steps the engine until it has nothing left to check. Once the level is won or lost the steps
// still run, but reshuffles are no longer counted. The dead-board flag is overwritten on each
// call, so the result keeps the state after the last swap.
void settle(cls_m3_gamecore& engine, game_result& result) {
  while (engine.check(true)) {
    const ani_record* record = engine.get_ani_data();
    if (engine.level_status() != play_status::playing) continue;
    if (record != nullptr && record->is<reshelf_record>()) ++result.reshuffles;
  }
  result.dead_board = engine.is_dead_board();
}

// Mean rounded to three decimals, so 2 wins in 3 games give 0.667. A bool measure counts as 0 or 1
// and thus yields a share. No games give 0.
template <class Measure>
double average(const games& played, Measure measure) {
  double sum = 0;
  for (const game_result& game : played) sum += measure(game);
  return played.empty() ? 0 : std::round(1000 * sum / static_cast<double>(played.size())) / 1000;
}

template <class Measure>
nlohmann::ordered_json spread(const games& played, Measure measure) {
  // Whole numbers only: a measure's result is stored as a 64-bit integer.
  std::vector<std::int64_t> values;
  for (const game_result& game : played) values.push_back(measure(game));
  if (values.empty()) return nullptr;

  std::ranges::sort(values);
  nlohmann::ordered_json result;
  for (const int percent : percentiles) {
    // The index rounds down and stays in range because each percentage is below 100. With 10
    // values, p25 reads index 2 and p90 reads index 9, the largest.
    result[fmt::format("p{}", percent)] = values[values.size() * percent / 100];
  }
  return result;
}

}  // namespace

game_result play_game(const gamecore_params& level, player choose, std::int64_t seed) {
  quorvane::mod_random random(seed);
  cls_m3_gamecore engine(level, random);
  quorvane::RandomObj whims = random.newRandomObj();

  game_result result;
  settle(engine, result);
  while (engine.level_status() == play_status::playing) {
    const cell_swap swap = choose(engine, whims);
    engine.move(swap.from, swap.to);
    settle(engine, result);
  }
  result.won = engine.level_status() == play_status::success;
  result.moves_used = engine.valid_moves();
  result.rating = engine.get_levelstars_and_score(result.won);
  return result;
}

level_report test_level(const gamecore_params& level, int runs, int series) {
  // Seeds depend only on the series and the level's number, so a repeated call plays the same
  // games, and a larger `runs` keeps the earlier ones and adds more.
  std::seed_seq start{series, level.level};
  std::mt19937 seeds(start);
  level_report report{.level = level.level};
  for (int run = 0; run < runs; ++run) {
    const auto seed = static_cast<std::int64_t>(seeds());
    report.careful_games.push_back(play_game(level, careful_player, seed));
    report.random_games.push_back(play_game(level, random_player, seed));
  }
  return report;
}

std::string to_json_line(const level_report& report) {
  const games& played = report.careful_games;
  // Scores, moves and stars come from wins alone. Without a win the spreads are null and the star
  // shares are 0.
  games wins = played;
  std::erase_if(wins, [](const game_result& game) { return !game.won; });

  const auto won = [](const game_result& game) { return game.won; };
  const auto share_with = [&wins](int stars) {
    return average(wins, [stars](const game_result& game) { return game.rating.stars >= stars; });
  };
  const auto dead_boards = [](const games& all) {
    return std::ranges::count_if(all, &game_result::dead_board);
  };
  return nlohmann::ordered_json{
      {"level", report.level},
      {"win_rate", average(played, won)},
      {"random_win_rate", average(report.random_games, won)},
      {"score", spread(wins, [](const game_result& game) { return game.rating.score; })},
      {"moves_used", spread(wins, [](const game_result& game) { return game.moves_used; })},
      {"stars_at_least", {share_with(1), share_with(2), share_with(3)}},
      {"reshuffles_per_game", average(played, [](const game_result& game) { return game.reshuffles; })},
      {"dead_boards", dead_boards(played) + dead_boards(report.random_games)}}
      .dump();
}

std::vector<int> parse_level_list(std::string_view text) {
  std::vector<int> levels;
  std::istringstream list{std::string(text)};
  for (char separator = ','; separator == ',';) {
    int first = 0;
    list >> first;
    int last = first;
    // Peeking after the last number has hit the end of the text would set the fail state and
    // reject a valid list, hence the test for the end first. In "1-3,7" the 7 takes this path.
    if (!list.eof() && list.peek() == '-') list.ignore() >> last;
    if (list.fail() || first < 1 || last < first) break;

    for (int level = first; level <= last; ++level) levels.push_back(level);
    // No further character means the list is complete. A comma starts another round, and anything
    // else ends the loop and throws, as does a trailing comma, since no number follows it.
    if (!(list >> separator)) return levels;
  }
  throw std::runtime_error(fmt::format("\"{}\" is not a list of levels such as 1-20,45", text));
}

}  // namespace tools
