// Whenever the board has settled, the screen shows exactly what the rules hold.
#include "game/screen/level_rig.hpp"

namespace game {
namespace {

using testing::IsEmpty;
using tools::level_state;

struct soak_board {
  // Becomes part of a test's name, so it may hold only letters, digits and underscores and must be
  // unique among the boards.
  std::string name;
  test_level level;
};

// clang-format off
const std::vector<soak_board> boards{
    {"blocks_and_nets", {
        .layout_map = {{G,   G,       G,         G,   G,       0},
                       {R,   NET + R, R,         R,   141,     G},
                       {242, R,       R,         R,   R,       R},
                       {R,   R,       G,         R,   NET + R, NET + 142},
                       {R,   R,       R,         0,   R,       R},
                       {241, R,       NET + 260, R,   R,       142}},
        .challenge = {{41, 1}, {42, 1}, {11, 12}}, .element_types = {11, 12, 13, 14}}},
    {"jars_and_multipliers", {
        .layout_map = {{G,   G, G,   G, G,   G},
                       {R,   R, R,   R, R,   R},
                       {250, R, 351, R, 450, R},
                       {R,   R, R,   R, R,   R},
                       {R,   R, R,   R, 360, R},
                       {152, R, 260, R, R,   253}},
        .challenge = {{50, 1}, {51, 1}, {12, 30}}, .element_types = {11, 12, 13, 14}}},
    {"mud_pools_and_bubbles", {
        .layout_map = {{G,        G,        G,        G,        G,        G},
                       {R,        1002,     R,        R,        1002,     R},
                       {MUD + R,  R,        POOL + R, POOL + R, R,        MUD + R},
                       {MUD + R,  R,        R,        R,        R,        NET + MUD + R},
                       {POOL + R, POOL + R, R,        R,        POOL + R, POOL + R},
                       {R,        MUD + R,  R,        R,        MUD + R,  R}},
        .challenge = {{90, 6}, {13, 10}}, .element_types = {11, 12, 13, 14}, .bubble = {{20, 1, 4}}}},
    {"fields_weeds_and_barrels", {
        .layout_map = {{G,              G,            G,            G,            G,            G},
                       {R,              R,            R,            R,            R,            R},
                       {R,              MUD + R,      R,            R,            NET + R,      R},
                       {field(0) + R,   field(0) + R, field(1) + R, field(1) + R, R,            R},
                       {field(0) + R,   field(0) + R, field(0) + R, field(1) + R, POOL + R,     R},
                       {field(1) + 144, field(0) + R, field(1) + R, field(0) + R, field(0) + R, field(0) + 144}},
        .challenge = {{80, 9}, {81, 1}, {28, 9}, {18, 0}}, .element_types = {11, 12, 13, 28}, .bubble = {{9, 1, 3}}}},
    {"hives", {
        .layout_map = {{G, G,    G, G, G,    G},
                       {R, R,    R, R, R,    R},
                       {R, 5170, R, R, 5070, R},
                       {R, R,    R, R, R,    R},
                       {R, R,    R, R, R,    NET + R},
                       {R, 3170, R, R, R,    5170}},
        .challenge = {{15, 4}, {11, 12}}, .element_types = {11, 12, 13, 14}}},
};
// clang-format on

void shoot_arrow(level_rig& rig, quorvane::RandomObj& random) {
  const cls_m3_gamecore& engine = rig.level().engine();
  // Picks cells whose element is above 20, or whose value has something added to it, such as mud
  // over an 11, which is 10'011. Plain pieces from 11 to 16 are left out.
  auto targets =
      engine.map().grids_where([](int v) { return mod_grid::element_int_value(v) > 20 || v > 10'000; });
  // An arrow stays armed when it is tapped on a cell that it cannot hit, and the turn would then
  // end in aiming.
  std::erase_if(targets, [&](cell at) { return !engine.arrow_can_use(at); });
  // Without a target the arrow is not even armed, and the turn passes with nothing done.
  if (targets.empty()) return;

  rig->tap("btn_boost_arrow");
  // The draw runs from 1 to the number of targets, hence the - 1 for the index.
  rig->tap_cell(targets.at(random.random(static_cast<int>(targets.size())) - 1));
}

void play_and_compare(const std::string& edition, const test_level& level, int seed) {
  constexpr int turns = 9;
  level_rig rig({.edition = edition, .platform = {.seed = static_cast<std::uint64_t>(seed)}});
  // The same seed drives the game and the choice of targets, so the seed in a failure's message is
  // enough to play it again.
  quorvane::RandomObj random(seed);
  rig.game().info.set_boost_count(boost::arrow, turns);
  rig.begin(level);

  for (int turn = 1; turn <= turns; ++turn) {
    // Turns 3, 6 and 9 shoot an arrow, turn 4 uses the enchanter and the others are swaps, chosen
    // by the random player for even seeds and by the careful one for odd seeds.
    if (turn % 3 == 0) {
      shoot_arrow(rig, random);
    } else if (turn == 4) {
      rig->tap("btn_boost_enchanter");
    } else {
      rig->take_turn(seed % 2 == 0 ? tools::random_player : tools::careful_player);
    }
    const level_state state = rig->wait_for_turn();
    // Every other turn follows at once, with the flights and effects of the last still under way.
    if (state == level_state::players_turn && turn % 2 == seed % 2 && turn < turns) continue;
    // With seed 1 the check is passed over after turns 1, 3, 5 and 7 while play goes on, and made
    // after 2, 4, 6, 8 and 9. A failure leaves this function but not the caller's loop, so further
    // seeds still run.
    ASSERT_THAT(rig.faults(), IsEmpty()) << "seed " << seed << ", turn " << turn;
    // A level that is won or out of moves takes no further turns.
    if (state != level_state::players_turn) return;
  }
}

// The parameter is an edition and an index into boards.
class settled_board : public testing::TestWithParam<std::tuple<std::string, std::size_t>> {};

TEST_P(settled_board, shows_the_engines_state) {
  const auto& [edition, board] = GetParam();
  // The editions get different seeds and so different games. With the usual single seed, 1 is odd
  // and goes to the careful player, and 1002 is even and goes to the random one.
  const int first_seed = edition == "gloamfinch" ? 1 : 1002;
  for (int seed = first_seed; seed < first_seed + seed_count(1); ++seed) {
    play_and_compare(edition, boards[board].level, seed);
  }
}

// Range leaves out its end, so 0 to 5 covers the indices 0 to 4, and two editions make ten tests.
// A board added to the list is not played until the end is raised.
INSTANTIATE_TEST_SUITE_P(every_obstacle, settled_board,
                         testing::Combine(testing::Values("gloamfinch", "tarnwhistle"),
                                          testing::Range<std::size_t>(0, 5)),
                         [](const auto& each) {
                           return std::get<0>(each.param) + "_" + boards[std::get<1>(each.param)].name;
                         });

// Tests the comparison itself: were screen_faults to miss a difference, the soak tests above would
// pass without proving much.
TEST(screen_check, notices_a_stray_a_missing_and_a_miscounted_thing) {
  level_rig rig;
  rig.begin();
  board_sprites& board = rig.view().board();
  // Moves the sprite but not the engine's piece, so one change is reported twice: missing at 1,4
  // and a stray at 2,1. The goal's count below is likewise reported as 0/99 missing and 2/99 too
  // many.
  board.get_element({1, 4}).set_position(board.get_grid_pos({2, 1}).value());
  rig.view().hud().goals().add_challenge_count(11, 2);

  EXPECT_THAT(rig.faults(), testing::UnorderedElementsAre(
                                "missing: element_11 at 1,4", "should not be there: element_11 at 2,1",
                                "missing: goal 1: 0/99", "should not be there: goal 1: 2/99"));
}

TEST(settled_board_cases, bombs_tear_the_nets_of_all_they_reach_and_count_a_barrels_bubble) {
  level_rig rig;
  test_level level = small_level();
  level.layout_map[1] = {NET + 260, NET + 28, NET + 342, 1028, 142};
  // With the other two goals at 0, the three 11s of the first swap are enough to win, and 19 of
  // the 20 moves are left for the bonus.
  level.challenge = {{11, 3}, {90, 0}, {42, 0}};
  rig.begin(level);

  rig->swipe({3, 3}, {3, 4});

  ASSERT_EQ(rig->wait_for_turn(), level_state::won);
  EXPECT_EQ(rig.level().engine().map().get_frame_flag_count(mod_grid::FRAME_FLAG_NET), 0);
  EXPECT_THAT(rig.faults(), IsEmpty());
}

TEST(settled_board_cases, a_suspend_in_the_middle_of_a_cascade_loses_nothing) {
  level_rig rig;
  rig.begin(boards[1].level);
  for (int turn = 0; turn < 4; ++turn) {
    rig->take_turn();
    // Each pass suspends the app, lets 20 seconds go by and then runs a frame, so the suspends
    // fall at one point after another of the cascade. The loop also stops at a popup, which waits
    // for the player.
    while (rig.level().isBusy() && rig->top_popup().empty()) {
      rig.host().suspend();
      rig->wait(std::chrono::seconds{20});
      rig.host().resume();
      rig.host().frame();
    }
    ASSERT_THAT(rig.faults(), IsEmpty());
    if (rig->wait_for_turn() != level_state::players_turn) break;
  }
}

}  // namespace
}  // namespace game
