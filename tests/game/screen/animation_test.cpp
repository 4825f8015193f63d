// How long records take, and what is heard and counted on their way.
#include "game/screen/level_rig.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::milliseconds;

grid_info entry(cell at, int value, grid_method method, int t = 0, grid_flags flags = {}) {
  grid_info made{at, value, method, t};
  made.flags = std::move(flags);
  return made;
}

grid_info piece(cell at, int t = 0, grid_flags flags = {}) {
  return entry(at, 12, grid_method::clear, t, std::move(flags));
}

// Marks the entry as counting one point towards the goal with this code; without the mark it is
// cleared without a flight to the goal.
grid_info for_goal(grid_info made, int code) {
  made.collections[code] = {.index = 1, .points = 1};
  return made;
}

grid_info berry(cell at) {
  return for_goal(entry(at, 11, grid_method::clear), 11);
}

// The room goes into the hundreds of the value, so a room of 9 gives 950. Each match adds one fill
// of three cells, in row 2, then row 3 and so on.
grid_info jar_of(int room, int matches) {
  grid_info jar = entry({5, 1}, room * 100 + 50, grid_method::jar);
  for (int y = 2; y < 2 + matches; ++y) {
    jar.fills.push_back({.grids = {{{1, y}, 12, 1}, {{2, y}, 12, 1}, {{3, y}, 12, 1}}});
  }
  return jar;
}

grid_info bee_to(cell hive) {
  return entry({1, 1}, 5170, grid_method::bee, 0, {.bee = bee_flight{hive, 15, {{3, 3}}}});
}

clear_record clear_of(std::vector<grid_info> grids, std::vector<wave> waves = {}) {
  return {.grids = std::move(grids), .waves = std::move(waves)};
}

// The third member numbers the bombs from 1 to 3, matching the three moves that they use up.
bomb_record three_bombs() {
  bomb_record record{.ani_moves = 3};
  for (int x = 1; x <= 3; ++x) record.grids.push_back({piece({x, 2}), true, x});
  return record;
}

// Holds a record and its length in milliseconds for each edition. The second length falls back on
// the first, so it is written only where the editions differ; this needs gloamfinch to be declared
// before it.
struct timed_record {
  std::string name;
  ani_params params;
  int gloamfinch;
  int tarnwhistle = gloamfinch;
};

std::vector<timed_record> timed_records() {
  const cell_value unlit{{2, 2}, 14};
  const grid_info sprout = for_goal(entry({2, 2}, field(0) + 12, grid_method::clear, 0, {.grow = true}), 80);
  // The bubble must be set both in the value, where it is worth 1000, and in the flags. Its burst
  // puts 1000 ms in front of the same sprout.
  grid_info covered_sprout = sprout;
  covered_sprout.int_value += 1000;
  covered_sprout.flags.bubble = true;
  // Lengths are written as sums of their stages. Each step of t after the first delays a cell by
  // 150 ms, so t = 4 gives 3 * 150 = 450 before the 200 of the clearing. A second match in a jar
  // repeats only 600 + 3 * 334; the 667 and the 367 are spent once.
  return {
      {"move", move_record{{1, 1}, {2, 1}}, 200},
      {"moveback", moveback_record{{1, 1}, {2, 1}}, 400},
      {"late fall", down_record{{{.start = 2, .p = {{{1, 1}}, {{1, 2}}, {{1, 3}}}}}}, 500},
      {"plain match", clear_of({piece({1, 2})}), 200},
      {"goal match", clear_of({berry({1, 4})}), 50},
      {"fourth cell of a wave", clear_of({piece({2, 3}, 4)}), 450 + 200},
      {"waves", clear_of({}, {{{0, 1}, 1, 0}, {{1, 2}, 0, 1}, {{5, 1}, 1, 0}}), 750},
      {"net after a wave", clear_of({piece({3, 2}, 0, {.net = true})}, {{{3, 1}, 1, 0}}), 300 + 667 + 200,
       300 + 600 + 200},
      {"block", clear_of({entry({4, 2}, 142, grid_method::block)}), 1000},
      {"light", clear_of({entry({4, 3}, 11, grid_method::light, 2)}), 150 + 200},
      {"multiplier", clear_of({entry({4, 4}, 260, grid_method::multiplier)}), 500},
      {"jar", clear_of({jar_of(9, 1)}), 667 + 600 + 3 * 334 + 367},
      {"jar fed twice", clear_of({jar_of(9, 2)}), 667 + 2 * (600 + 3 * 334) + 367},
      {"full goal jar", clear_of({for_goal(jar_of(2, 1), 50)}), 667 + 600 + 3 * 334 + 367 + 50},
      {"bee next door", clear_of({bee_to({2, 1})}), 700 + 534 + 500, 700 + 500 + 100 + 534},
      {"bee far away", clear_of({bee_to({7, 9})}), 700 + 534 + 1000, 700 + 500 + 1000 + 534},
      {"field", clear_of({sprout}), 200 + 1500},
      {"bubble on a field", clear_of({covered_sprout}), 1000 + 200 + 1500},
      {"merge", clear_of({entry({5, 2}, 28, grid_method::clear, 0, {.combinedest = true})}), 200 + 500 + 667},
      {"mud", clear_of({piece({5, 3}, 0, {.mud_splash = true})}), 1000 + 200},
      {"pool", clear_of({piece({5, 4}, 3, {.pool = true})}), 1300},
      {"arrow", arrow_record{{{3, 3}, -1}, {piece({3, 3})}}, 1668 + 200},
      {"mud restored", restore_record{.mud_back_grids = {unlit}}, 500},
      {"weed", restore_record{.weed_back_grids = {{{2, 2}, 144, {1, 1}}}}, 0, 667},
      {"reshuffle", reshelf_record{{{{3, 1}, 13}}}, 1600},
      {"five stars", star_record{{unlit, unlit, unlit, unlit, unlit}}, 1667 + 300},
      {"enchanter", lightall_record{{0, 1}, {6, 1}}, 4000},
      {"success", level_success_record{}, 2700},
      {"bombs", three_bombs(), 1400 + 500 + 500 + 200},
      {"out of moves", outofmoves_record{}, 1000},
      {"more moves", moremoves_record{5}, 0},
  };
}

/// Plays the record, and tells whether it has called back.
std::shared_ptr<bool> play(level_rig& rig, const ani_params& params) {
  // The flag is shared because the callback may run long after this function has returned, even
  // when the caller has dropped the result.
  auto is_done = std::make_shared<bool>(false);
  const ani_record record{params};
  // The record is a local, so the view may use the pointer only during this call.
  rig.view().playani(&record, [is_done] { *is_done = true; });
  return is_done;
}

class animation : public testing::TestWithParam<std::string> {
protected:
  void SetUp() override { rig_.begin(); }
  bool is_tarnwhistle() const { return GetParam() == "tarnwhistle"; }

  level_rig rig_{{.edition = GetParam()}};
};

// Plays the records one after another on the same rig. For a length of 4000 the flag is read at
// 3999 and at 4000. A length of 0 must still not call back inside playani, only within the next
// millisecond.
TEST_P(animation, records_last_to_the_millisecond) {
  for (const timed_record& each : timed_records()) {
    const milliseconds length{is_tarnwhistle() ? each.tarnwhistle : each.gloamfinch};
    const auto is_done = play(rig_, each.params);
    if (length > 0ms) rig_.host().clock().advance(length - 2ms);
    if (length > 0ms) rig_->wait(1ms);
    EXPECT_FALSE(*is_done) << each.name;
    rig_->wait(1ms);
    EXPECT_TRUE(*is_done) << each.name;
  }
}

TEST_P(animation, goal_flights_count_as_they_land_even_after_their_record_was_cancelled) {
  const auto is_done = play(rig_, clear_of({berry({1, 4}), berry({2, 4}), berry({3, 3})}));
  // Starting another record straight away cancels the first, whose callback must then stay silent
  // to the end.
  play(rig_, moremoves_record{5});

  std::vector<std::string> counts;
  // The texts are read at 399, 400, 500, 600 and 700 ms. In one edition all three berries land at
  // 400, in the other they land at 500, 600 and 700.
  for (const auto step : {399ms, 1ms, 100ms, 100ms, 100ms}) {
    rig_->wait(step);
    counts.push_back(rig_->text_of("grp_item1/text_w"));
  }

  EXPECT_FALSE(*is_done);
  EXPECT_EQ(counts, (is_tarnwhistle() ? std::vector<std::string>{"0/99", "0/99", "1/99", "2/99", "3/99"}
                                      : std::vector<std::string>{"0/99", "3/99", "3/99", "3/99", "3/99"}));
}

TEST_P(animation, bombs_count_the_moves_down_as_they_leave_or_land) {
  play(rig_, three_bombs());
  // In gloamfinch the count starts to fall 500 ms later, so the moves change by 800, 1100 and 1400
  // ms, against 300, 600 and 900 in tarnwhistle. The head start lets one loop check both.
  rig_->wait(is_tarnwhistle() ? 0ms : 500ms);
  for (const auto* moves : {"2", "1", "0"}) {
    rig_->wait(300ms);
    EXPECT_EQ(rig_->text_of("lbl_moves"), moves);
  }
  EXPECT_EQ(rig_.times_played("moves_star_shoot"), 3);
}

// Runs each parameterised test once per edition and puts the edition into its name.
INSTANTIATE_TEST_SUITE_P(editions, animation, testing::Values("gloamfinch", "tarnwhistle"),
                         [](const auto& each) { return each.param; });

TEST(animation_sounds, play_once_a_record_unless_forced_and_climb_with_the_cascade) {
  level_rig rig;
  rig.begin();
  // Two berries and two plain pieces would give each sound twice if it weren't held to once a
  // record. The jar's sound is forced, so its three cells are heard three times.
  clear_record sixth = clear_of({berry({1, 4}), berry({2, 4}), piece({4, 1}), piece({4, 2}), jar_of(9, 1)});
  sixth.match_times = 6;

  play(rig, sixth);
  // A jar with one match takes 2636 ms, so by now all its sounds have been played.
  rig->wait(3000ms);

  EXPECT_EQ(rig.times_played("match"), 1);
  EXPECT_EQ(rig.times_played("match_target_increment1"), 1);
  EXPECT_EQ(rig.times_played("jar_collect"), 3);
}

}  // namespace
}  // namespace game
