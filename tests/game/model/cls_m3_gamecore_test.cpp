/*
 * Plays whole levels on the engine: swaps, cascades, wins, losses, reshuffles, choice of seeds and
 * logging. Many tests build an engine from a small layout, let settle run it until it rests, make
 * a move and compare the list of actions that settle returns. The seed tests compare the engine
 * with a twin generator, and the log tests collect its lines in vectors. Small boards with a known
 * swap keep the outcomes predictable.
 */
#include "game/model/cls_m3_gamecore.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"
#include "game/model/rules/matching.hpp"

namespace game {
namespace {

using namespace fixtures;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Swapping (3, 1) and (4, 1) clears three 11s; the spare swap in the last row keeps the board alive.
const layout_rows two_swaps{{11, 11, 12, 11, 142}, {0, 0, 0, 0, 0}, {13, 14, 13, 13, net + 14}};

// Settles before the swap, as a fresh board still has its opening steps to run. On return the move
// is made but its results have not been played out.
cls_m3_gamecore after_first_swap(int count, int moves, int number = 1) {
  cls_m3_gamecore engine = engine_of(level_of(two_swaps, {{11, count}}, moves), number);
  settle(engine);
  EXPECT_TRUE(engine.move({3, 1}, {4, 1}));
  return engine;
}

// The top row gets gen added, so new pieces enter there; the other seven rows hold the plain
// element.
level_obj open_level(int element = mod_grid::ELEMENT_TYPE_RANDOM) {
  layout_rows layout(8, std::vector(8, element));
  layout.front().assign(8, gen + element);
  return level_of(layout);
}

TEST(engine, only_a_swap_that_makes_a_line_costs_a_move) {
  cls_m3_gamecore engine = engine_of(level_of(two_swaps, goals_for({11}), 6));
  settle(engine);
  // The list starts with the piece that moves, the 11 at column 4, followed by the two it joins.
  EXPECT_THAT(engine.move_chances().at(0).match_grids, ElementsAre(cell{4, 1}, cell{1, 1}, cell{2, 1}));

  // The refused swaps involve a block, a netted piece, an empty cell and a cell off the board.
  // They leave no record at all, unlike a legal swap without a line, which is shown moving back.
  for (const cell_swap stuck :
       {cell_swap{{4, 1}, {5, 1}}, {{4, 3}, {5, 3}}, {{1, 1}, {1, 2}}, {{1, 1}, {0, 1}}}) {
    EXPECT_FALSE(engine.move(stuck.from, stuck.to));
    EXPECT_EQ(engine.get_ani_data(), nullptr);
  }
  EXPECT_FALSE(engine.move({2, 1}, {3, 1}));
  EXPECT_TRUE(engine.get_ani_data()->is<moveback_record>());
  EXPECT_FALSE(engine.need_check());
  EXPECT_EQ(rows_of(engine.map()), two_swaps);

  EXPECT_TRUE(engine.move({3, 1}, {4, 1}));
  EXPECT_FALSE(engine.get_ani_data()->static_moves_warnning);
  engine.check(true);
  // The warning comes with the check after the move, when five moves are left, and not with the
  // swap itself.
  EXPECT_TRUE(engine.get_ani_data()->static_moves_warnning);
  EXPECT_EQ(engine.moves(), 5);
}

TEST(engine, a_won_level_ends_with_bombs_unless_it_is_early_or_no_move_is_left) {
  // Level 6 is won with no move left, so there is nothing to turn into bombs.
  cls_m3_gamecore last_move = after_first_swap(3, 1, 6);
  EXPECT_THAT(settle(last_move), ElementsAre("clear", "level_success", "level_success_final"));

  // Level 5 is won with three moves left and still drops no bomb; level 6 below, also with three
  // left, does. Asking for the score with true adds 15,000 here.
  cls_m3_gamecore early = after_first_swap(2, 4, 5);
  EXPECT_THAT(settle(early), ElementsAre("clear", "level_success", "level_success_final"));
  EXPECT_TRUE(early.get_ani_data()->already_success);
  EXPECT_FALSE(early.get_hint());
  EXPECT_EQ(early.get_levelstars_and_score(false).score, 150'000);
  EXPECT_EQ(early.get_levelstars_and_score(true).score, 165'000);

  cls_m3_gamecore later = after_first_swap(3, 4, 6);
  EXPECT_THAT(settle(later), Contains("bomb").Times(1));
  EXPECT_EQ(later.moves(), 3);
}

TEST(engine, more_moves_reopen_a_lost_level) {
  cls_m3_gamecore engine = after_first_swap(9, 1);
  // The single move clears three of the nine 11s wanted, so the level is lost. The item then gives
  // five moves and makes hints available again.
  EXPECT_THAT(settle(engine), ElementsAre("clear", "outofmoves"));
  engine.use_item(item::moremoves);
  EXPECT_THAT(settle(engine), ElementsAre());
  EXPECT_EQ(engine.moves(), 5);
  EXPECT_TRUE(engine.get_hint());
}

TEST(engine, a_board_without_a_swap_is_given_up_after_ten_reshuffles) {
  cls_m3_gamecore lost = engine_of(level_of({{11, lit + 12, net + 13, 14}}));
  const auto actions = settle(lost);
  // Four pieces of different colours can never line up, so the limit of ten is what ends the loop.
  // The shuffles keep the same pieces, and the netted one keeps its place.
  EXPECT_THAT(actions, Contains("reshelf").Times(10));
  EXPECT_EQ(actions.back(), "outofmoves");
  EXPECT_THAT(lost.map().get_map_data(), testing::UnorderedElementsAre(11, lit + 12, net + 13, 14));
  EXPECT_EQ(lost.map().get({3, 1}), net + 13);

  // Reaching the goal outweighs the dead board: the 11s are cleared first and the level counts as
  // won.
  cls_m3_gamecore won = engine_of(level_of({{11, 11, 11, 12}}, {{11, 3}}), 9);
  EXPECT_EQ(settle(won).back(), "level_success_final");
}

TEST(engine, a_cascade_that_never_stops_is_given_up_too) {
  // One colour matches for ever; refills of nothing fall for ever.
  for (const int refill : {12, mod_grid::ELEMENT_TYPE_EMPTY}) {
    // Goal 13 is never refilled, so the level cannot be won and only the engine's own limit can
    // end settle.
    level_obj level = level_of({{gen + 11, gen + 11, gen + 11}}, goals_for({13}));
    level.element_types = {refill};
    cls_m3_gamecore engine = engine_of(level);
    EXPECT_EQ(settle(engine).back(), "outofmoves") << refill;
    EXPECT_TRUE(engine.is_dead_board()) << refill;
  }
}

TEST(engine, the_first_fill_has_few_lines_and_is_drawn_before_luck_is_asked) {
  const cls_m3_gamecore plain = engine_of(open_level());
  EXPECT_LE(rules::get_matches(plain.map()).size(), 1U);

  quorvane::mod_random random(1);
  const auto luck = [](int level, const fortune_tuning& tuning) { return level + tuning.fortune_y1(); };
  const cls_m3_gamecore lucky(
      {.level_data = open_level(), .level = 7, .level_start_handle_level_fortune = luck}, random);
  // The lambda gets the level and the default tuning, whose fortune_y1 is 30: 7 + 30 = 37.
  EXPECT_EQ(lucky.fortune(), 37);
  // Equal boards show that the luck does not influence the first fill. They also need engine_of to
  // draw from the same random state as mod_random(1).
  EXPECT_EQ(rows_of(lucky.map()), rows_of(plain.map()));
}

TEST(engine, the_seed_search_stops_at_the_first_fill_without_a_line) {
  // With 12 as third piece the first fill has no line and the search ends. Three 11s line up under
  // any seed, so it runs to its limit of 100.
  for (const auto& [third, trials] : {std::pair{12, 1}, {11, 100}}) {
    quorvane::mod_random random(1);
    random.randomseed(5);
    const cls_m3_gamecore engine({.level_data = level_of({{11, 11, third}})}, random);

    quorvane::RandomObj twin(5);
    twin.random();
    // The first seed is kept even after 100 trials, because no later one did better.
    EXPECT_EQ(engine.get_randseed(), twin.random(1, 999'999));
    // Starts at 1, since the draw for the first trial was made just above. If the engine drew once
    // more or less per trial, the streams would differ in the next line.
    for (int i = 1; i < trials; ++i) twin.random();
    EXPECT_EQ(random.random(0), twin.random(0));
  }
}

TEST(engine, trial_play_picks_the_kindest_or_the_harshest_seed) {
  const auto score_after = [](int trials) {
    cls_m3_gamecore engine = engine_of(open_level(mod_grid::ELEMENT_TYPE_EMPTY));
    quorvane::mod_random random(2);
    // The sign chooses the aim: 20 trials look for the seed with the highest score, -20 for the
    // lowest. Board and generator are the same for both calls.
    engine.fortunetest_check(trials, random);
    engine.check(false);
    return engine.get_check_score();
  };
  EXPECT_GT(score_after(20), score_after(-20));
}

/// A log that keeps what the engines write to it.
struct kept_lines {
  std::vector<std::string> debug;
  std::vector<std::string> errors;
  // The functions hold this, so the object must stay where it was built and outlive the engines
  // that write to its log.
  gamecore_log log{{.debug = [this](const std::string& line) { debug.push_back(line); },
                    .error = [this](const std::string& line) { errors.push_back(line); }}};
};

cls_m3_gamecore engine_on(gamecore_log& log) {
  quorvane::mod_random random(1);
  // The engine gets the address of the log, and the caller must keep that log alive as long as the
  // engine.
  return {{.level_data = open_level(), .level = 1, .log = &log}, random};
}

TEST(engine, set_log_switches_the_debug_lines_of_every_engine_on_its_log) {
  kept_lines lines;
  cls_m3_gamecore first = engine_on(lines.log);
  cls_m3_gamecore second = engine_on(lines.log);
  // One line from each engine, written while it was constructed.
  EXPECT_THAT(lines.debug, Contains(StartsWith("minmax_match_count\t")).Times(2));

  // The switch lies in the shared log: turning it off through the first engine silences the
  // second, and the second can turn it on again for the first.
  first.set_log(false);
  lines.debug.clear();
  settle(second);
  EXPECT_THAT(lines.debug, IsEmpty());

  second.set_log(true);
  first.check(true);
  EXPECT_THAT(lines.debug, ElementsAre(StartsWith("check\n_________________________________")));
}

TEST(engine, several_records_at_once_are_logged_as_an_error_before_they_fail) {
  kept_lines lines;
  cls_m3_gamecore engine = engine_on(lines.log);
  // With debug lines off, the error must still be written.
  engine.set_log(false);
  lines.debug.clear();
  settle(engine);
  const move_chance swap = engine.move_chances().at(0);
  ASSERT_TRUE(engine.move(swap.from, swap.to));
  // The record of the swap has not been fetched yet, so this check adds more beside it, and
  // get_ani_data, which expects a single one, throws.
  engine.check(false);

  std::vector<std::string> written_before;
  try {
    engine.get_ani_data();
  } catch (const std::logic_error& fault) {
    // Copied inside the handler to show that the line was logged before the throw. Without a throw
    // the copy stays empty and the expectation below fails.
    written_before = lines.errors;
    EXPECT_THAT(fault.what(), StartsWith("#self.ani_data>1\t"));
  }
  EXPECT_THAT(written_before, ElementsAre(AllOf(StartsWith("#self.ani_data>1\t"), HasSubstr("clear down"))));
  EXPECT_THAT(lines.debug, IsEmpty());
}

}  // namespace
}  // namespace game
