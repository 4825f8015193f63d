// Every shipped tutorial, played to its end by doing what each step asks.
#include <filesystem>

#include "game/screen/level_rig.hpp"

namespace game {
namespace {

using tools::level_state;

std::vector<int> levels_with_a_tutorial() {
  constexpr std::string_view prefix = "tutorial_";
  std::vector<int> levels;
  for (const auto& file :
       std::filesystem::directory_iterator(support::source_dir() / "assets/res/tutorial")) {
    // tutorial_12 gives 12. A file name without a number there makes this throw while the suite's
    // parameters are being gathered, before a test has run.
    levels.push_back(std::stoi(file.path().stem().string().substr(prefix.size())));
  }
  // A directory is listed in no fixed order, and sorting keeps the order of the tests the same
  // everywhere.
  std::ranges::sort(levels);
  return levels;
}

/// A quick player: the game must be ready for what a step asks by the time its tip can be read.
void follow_step(level_rig& rig) {
  // What the checks need from the step is read before it is followed, since the tutorial may then
  // have moved on.
  const quorvane::tutorial_step& step = *rig.level().tutorial()->shown_step();
  SCOPED_TRACE(step.tip ? step.tip->txt : "a step without a tip");
  const bool asks_for_swap = !step.actions.empty() && step.actions.front().cmd == "move";
  const bool asks_for_action = !step.actions.empty();
  const int swaps = rig.level().get_level_try_num();

  rig->follow_tutorial_step();

  // A step that begins with "move" must add exactly one swap, and other steps none.
  EXPECT_EQ(rig.level().get_level_try_num(), swaps + (asks_for_swap ? 1 : 0));
  EXPECT_TRUE(!asks_for_action || rig.level().isBusy()) << "the game did not act";
}

class tutorial : public testing::TestWithParam<int> {};

TEST_P(tutorial, leads_to_a_level_that_can_be_played_on) {
  // Stops a tutorial that does not come to an end; the check of is_tutorialing below then fails.
  constexpr int most_steps = 12;
  for (int seed = 1; seed <= seed_count(2); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Odd and even seeds differ in edition and screen size, so the usual two seeds cover both
    // pairs.
    const bool is_odd = seed % 2 == 1;
    level_rig rig({.edition = is_odd ? "gloamfinch" : "tarnwhistle",
                   .platform = {.content_size = is_odd ? platform::size{640, 960} : platform::size{768, 1024},
                                .seed = static_cast<std::uint64_t>(seed)}});
    // With none in stock, a step that asks for a booster cannot lean on what the player already
    // had.
    rig.game().info.set_boost_count(boost::arrow, 0);
    rig.game().info.set_boost_count(boost::enchanter, 0);
    rig->start_level(GetParam());

    int steps = 0;
    for (; rig->wait_for_turn() == level_state::tutorial_step && steps < most_steps; ++steps) {
      follow_step(rig);
    }

    EXPECT_GT(steps, 0);
    EXPECT_FALSE(rig.level().is_tutorialing());
    EXPECT_THAT(rig->wait_for_turn(), testing::AnyOf(level_state::players_turn, level_state::won));
    EXPECT_THAT(rig.faults(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(shipped, tutorial, testing::ValuesIn(levels_with_a_tutorial()),
                         testing::PrintToStringParamName());

TEST(tutorial_rules, a_restart_shows_none_and_a_running_one_keeps_the_back_key) {
  level_rig rig;
  rig->start_level(1);
  ASSERT_EQ(rig->wait_for_turn(), level_state::tutorial_step);
  rig->wait(std::chrono::seconds{1});
  rig->back();
  EXPECT_EQ(rig->top_popup(), "");

  // The same level that has just shown its tutorial goes straight to the player's turn when it is
  // started as a restart.
  rig->start_level(1, true);
  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn);
}

}  // namespace
}  // namespace game
