// The levels, thresholds, catalogue and tutorials that ship with the game.
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "levels/level_file.hpp"
#include "playtest/playtest.hpp"
#include "support/paths.hpp"

namespace tools {
namespace {

using namespace game;
using namespace game::mod_grid;
using nlohmann::json;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int level_count = 200;
// Each of these needs a tutorial_<number>.jsn, which the last test reads.
constexpr std::array teaching_levels{1, 2, 4, 6, 9, 12, 16, 20, 24, 30, 37, 45, 52, 60, 70, 82, 95};

std::filesystem::path resources() {
  return support::source_dir() / "assets" / "res";
}

json read_json(const std::filesystem::path& file) {
  return json::parse(std::ifstream(file));
}

/// Whether the level can yield as much of the goal as it asks for.
bool can_supply(const level_obj& level, const goal& wanted) {
  const cls_m3_map map(level.layout_map);
  // Two sources can feed a goal: types that keep falling in, and cells that the layout holds at
  // the start.
  const auto falls = [&](int type) { return std::ranges::count(level.element_types, type) > 0; };
  const auto holds = [&](auto test) { return !map.grids_where(test).empty(); };
  const int code = wanted.element;

  // Blocks and jars are counted on the starting layout, so a goal of 5 jars fails with 4 of them
  // there. A jar whose code ends in 0 needs no certain colour, while another also needs the basic
  // element of its colour to fall.
  if (element_is_block(code) || element_is_jar(code)) {
    const bool can_be_filled = element_is_block(code) || code % 10 == 0 || falls(basic_of_colour(code));
    return can_be_filled && std::ssize(map.get_grids_of_element_type(code)) >= wanted.count;
  }
  // One pool is enough for a goal of any size. Without it the level's own total of bubbles must
  // reach the count.
  if (code == ELEMENT_TYPE_BUBBLE) {
    return holds(is_pool) || (level.bubble && level.bubble->total >= wanted.count);
  }
  // One cell of that ground is enough, as the count is not compared, but a code with a colour
  // needs that colour to fall.
  if (code >= ELEMENT_TYPE_GROW_BEGIN) {
    return holds([code](int v) { return frame_type(v) == code; }) &&
           (code % 10 == 0 || falls(basic_of_colour(code)));
  }
  // Needs both a cell with a bee and a sower without one.
  if (code == ELEMENT_TYPE_BASIC_15) {
    return holds(has_bee) && holds([](int v) { return element_is_sower(v) && !has_bee(v); });
  }
  // A goal of ELEMENT_TYPE_BASIC_18 depends on another type, ELEMENT_TYPE_PART_28, being among
  // those that fall.
  return falls(code == ELEMENT_TYPE_BASIC_18 ? ELEMENT_TYPE_PART_28 : code);
}

TEST(shipped_levels, all_load_differ_and_can_supply_their_goals) {
  std::set<layout_rows> layouts;
  std::set<std::vector<cell>> shapes;
  for (int number = 1; number <= level_count; ++number) {
    SCOPED_TRACE(number);
    const level_obj level = read_level(resources(), number);
    // The insertion reports false when an earlier level has the same layout.
    EXPECT_TRUE(layouts.insert(level.layout_map).second);
    // Only which cells are valid matters here, so levels may share a shape, but there must be at
    // least 60 different ones.
    shapes.insert(cls_m3_map(level.layout_map).grids_where(valid));
    EXPECT_THAT(level.moves_limited, AllOf(Ge(12), Le(35)));
    EXPECT_THAT(level.bg, testing::MatchesRegex("[1-6]"));
    for (const goal& wanted : level.challenge) EXPECT_TRUE(can_supply(level, wanted)) << wanted.element;
  }
  EXPECT_GE(shapes.size(), 60U);
}

TEST(shipped_levels, each_is_in_the_catalogue_and_gives_a_star_for_any_win) {
  const json stages = read_json(support::source_dir() / "assets/quorvane_app/level/stages.jsn");
  const star_table stars = read_star_table(resources());
  // Together with the lookups below, the equal size rules out entries beyond the last level.
  EXPECT_EQ(std::ssize(stages), level_count);
  for (int number = 1; number <= level_count; ++number) {
    SCOPED_TRACE(number);
    const std::string name = std::to_string(number);
    EXPECT_EQ(stages.at(name).at("levels"), name);
    EXPECT_EQ(stages.at(name).at("title"), name);

    const star_thresholds thresholds = stars.of_level(number);
    EXPECT_TRUE(stars.contains(number));
    // A score of 100'000 must give exactly one star, so it may reach neither of the higher
    // thresholds.
    EXPECT_EQ(get_level_stars(thresholds, 100'000), 1);
    EXPECT_LT(thresholds.star2_score, thresholds.star3_score);
  }
}

TEST(shipped_levels, every_lesson_can_be_won_and_lost) {
  for (const int number : teaching_levels) {
    gamecore_params level{.level_data = read_level(resources(), number), .level = number};
    const level_report report = test_level(level, 4, 1);
    EXPECT_TRUE(std::ranges::any_of(report.careful_games, &game_result::won)) << number;

    // Cut down only after the games above, which need the real number of moves. With a single move
    // the random player must lose.
    level.level_data.moves_limited = 1;
    EXPECT_FALSE(play_game(level, random_player, 1).won) << number;
  }
}

cell cell_of(const json& position) {
  return {position.at("x"), position.at("y")};
}

std::string anchor_of(cell at) {
  return fmt::format("grid_{}_{}", at.x, at.y);
}

/// Does what a tutorial action makes the player do. False when the engine refuses it.
bool carry_out(const json& action, cls_m3_gamecore& engine) {
  if (action.at("type") == "objclick") {
    return action.at("anchor_id") == "btn_boost_arrow" || engine.use_item(item::lightall);
  }
  const json& params = action.at("cmd_params");
  if (action.at("cmd") == "click") {
    // The anchor that the player is shown and the cell that the engine gets must be the same: x 3
    // and y 4 need "grid_3_4".
    EXPECT_EQ(action.at("anchor_id"), anchor_of(cell_of(params.at("grid"))));
    return engine.use_item(item::arrow, cell_of(params.at("grid")));
  }
  const cell from = cell_of(params.at("from"));
  const cell to = cell_of(params.at("to"));
  EXPECT_EQ(action.at("anchor_id_begin"), anchor_of(from));
  EXPECT_EQ(action.at("anchor_id_end"), anchor_of(to));
  return engine.move(from, to);
}

void play_tutorial(const json& steps, cls_m3_gamecore& engine) {
  EXPECT_FALSE(engine.check(true)) << "the board must be still when the first step shows";
  // The steps are keyed "1", "2" and so on, and the JSON object sorts them as text, with "10"
  // before "2". Counting keeps their order, and a gap in the numbers makes at() throw.
  for (std::size_t number = 1; number <= steps.size(); ++number) {
    const json& step = steps.at(std::to_string(number));
    EXPECT_EQ(engine.level_status(), play_status::playing) << "the level ended under step " << number;
    // A step without actions must have a button in its tip, or the player could not get past it.
    if (!step.contains("actions")) {
      EXPECT_TRUE(step.at("tip").contains("btn")) << "nothing leads on from step " << number;
      continue;
    }
    EXPECT_TRUE(carry_out(step.at("actions").at(0), engine)) << "step " << number;
    engine.check(false);
  }
}

TEST(shipped_levels, every_tutorial_can_be_followed_whatever_the_seed) {
  for (const int number : teaching_levels) {
    const json steps = read_json(resources() / fmt::format("tutorial/tutorial_{}.jsn", number));
    const gamecore_params level{.level_data = read_level(resources(), number), .level = number};
    // The first failure ends the work for the remaining levels too, as HasFailure() stays true.
    for (int seed = 1; seed <= 40 && !HasFailure(); ++seed) {
      SCOPED_TRACE(fmt::format("level {}, seed {}", number, seed));
      quorvane::mod_random random(seed);
      cls_m3_gamecore engine(level, random);
      // Odd seeds play with a fortune of 60 and even ones with 0: 3 % 2 * 60 is 60.
      engine.set_fortune(seed % 2 * 60);
      play_tutorial(steps, engine);
    }
  }
}

}  // namespace
}  // namespace tools
