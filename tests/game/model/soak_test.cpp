// Random levels that hold every obstacle, played at random to their end.
#include <set>
#include <span>

#include <gmock/gmock.h>

#include "game/model/fixtures.hpp"
#include "game/model/rules/matching.hpp"
#include "game/model/rules/random_pick.hpp"

namespace game {
namespace {

using namespace fixtures;
using namespace mod_grid;
using quorvane::RandomObj;

// About one cell in four becomes an obstacle, the rest are placeholders for a random element. The
// hole is listed twice and so comes up twice as often as any other entry.
int random_cell(RandomObj& random) {
  static const std::vector<int> obstacles{
      0,   0,   net + 2, mud + 2, pool + 2, field + 2,  any_field + 2, field + 144, 241, 242,
      650, 451, 260,     5170,    5070,     bubble + 2, lit + 2,       28,          1,   gen + 2};
  return random.random(4) == 1 ? rules::pick_one(random, obstacles) : ELEMENT_TYPE_RANDOM;
}

level_obj random_level(RandomObj& random) {
  layout_rows layout(random.random(3, 8), std::vector(random.random(3, 8), gen + 2));
  // Row 1 is skipped and keeps its generators, so that each column can be refilled from the top
  // whatever lies below.
  for (auto& row : std::span(layout).subspan(1)) {
    std::ranges::generate(row, [&] { return random_cell(random); });
  }

  std::vector<goal> goals;
  for (const int code :
       rules::table_random_pick(random, std::vector{11, 12, 15, 18, 41, 42, 50, 81, 90}, random.random(3))) {
    // Codes under 20 may ask for up to 20, the others for no more than 2, which keeps most goals
    // within reach of a short game.
    goals.push_back({code, random.random(code < 20 ? 20 : 2)});
  }
  level_obj level = level_of(layout, goals, random.random(15));
  level.element_types =
      rules::table_random_pick(random, std::vector{11, 12, 13, 14, 15, 28}, random.random(4, 6));
  if (random.random(3) == 1) level.bubble = {.total = 8, .minimum = 1, .maximum = 3};
  return level;
}

// Owns one engine and what its checks compare against: the first layout and the amounts last seen.
// The set of actions belongs to the caller, is shared by all games and must outlive them.
class watched_game {
public:
  watched_game(const level_obj& level, int seed, std::set<std::string>& seen)
      : engine(engine_of(level, 9, seed)), layout_(level.layout_map), seen_(seen) {}

  void settle_and_check() {
    for (int steps = 0; engine.need_check(); ++steps) {
      // The limit turns a board that never comes to rest into a failure instead of a hang.
      ASSERT_LT(steps, 2000);
      // The record is noted before the check can replace it, so one left by a move or an item
      // counts too. The last one is noted after the loop.
      note_record();
      engine.check(true);
      check_invariants();
    }
    note_record();
    EXPECT_TRUE(rules::get_matches(engine.map()).empty());
  }

  cls_m3_gamecore engine;

private:
  void note_record() {
    if (const ani_record* record = engine.get_ani_data()) seen_.emplace(record->action());
  }

  void check_invariants() {
    // Falling and clearing may change what a cell holds, but not which cells belong to the board.
    EXPECT_EQ(engine.map().grids_where(valid), layout_.grids_where(valid));
    for (const int marker : {ELEMENT_INT_VALUE_NEW, ELEMENT_TYPE_RANDOM}) {
      EXPECT_TRUE(engine.map().get_grids_of_element_type(marker).empty());
    }
    for (const auto& [code, amount] : engine.collections()) {
      // The exchange stores the new amount and returns the earlier one, so 3 followed by 5 passes
      // and the next look compares with 5.
      EXPECT_GE(amount, std::exchange(collected_[code], amount));
    }
  }

  cls_m3_map layout_;
  collection_map collected_;
  std::set<std::string>& seen_;
};

void act_at_random(cls_m3_gamecore& engine, RandomObj& random) {
  const int roll = random.random(20);
  if (roll == 1) {
    engine.use_item(item::lightall);
  } else if (roll <= 3) {
    // The target is drawn from 8 by 8 cells and may lie outside a smaller board, so the result
    // isn't checked.
    engine.use_item(item::arrow, {random.random(8), random.random(8)});
  } else {
    const move_chance chance = rules::pick_one(random, engine.move_chances());
    // A move that the engine itself offered must be accepted.
    EXPECT_TRUE(engine.move(chance.from, chance.to));
  }
}

TEST(soak, every_game_ends_and_keeps_the_invariants) {
  std::set<std::string> seen;
  for (int seed = 1; seed <= 150 && !HasFailure(); ++seed) {
    // The seed fixes the level, the engine's draws and the actions, so the number in a failure
    // message is enough to replay the game. An added draw anywhere changes all that follows it.
    SCOPED_TRACE(seed);
    RandomObj random(seed);
    watched_game game(random_level(random), seed, seen);
    game.settle_and_check();
    for (int turn = 0; game.engine.level_status() == play_status::playing; ++turn) {
      ASSERT_LT(turn, 100);
      act_at_random(game.engine, random);
      game.settle_and_check();
    }
  }
  // Without this the games could pass while hardly reaching the rarer records.
  EXPECT_THAT(seen, testing::IsSupersetOf({"arrow", "bomb", "level_success_final", "lightall", "outofmoves",
                                           "reshelf", "restore", "star"}));
}

}  // namespace
}  // namespace game
