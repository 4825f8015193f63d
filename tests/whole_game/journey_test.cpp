// The game from end to end, by real touches. The rig fails a test at any error line, and so at any missing
// resource or text.
#include <algorithm>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "support/effort.hpp"
#include "whole_game/census.hpp"
#include "whole_game/traveller.hpp"

namespace whole_game {
namespace {

using namespace std::chrono_literals;

constexpr int last_level = 200;

struct leg {
  std::string edition;
  platform::size screen;
  int seed = 1;
  int from = 1;
  int to = last_level;
};

void PrintTo(const leg& way, std::ostream* out) {
  *out << way.edition;
}

std::vector<leg> legs() {
  constexpr platform::size phone{640, 1136};
  constexpr platform::size tablet{768, 1024};
  if (support::is_full_run()) return {{"gloamfinch", phone, 1}, {"tarnwhistle", tablet, 2}};
  return {{"gloamfinch", phone, 1, 1, 5}, {"tarnwhistle", tablet, 2, 198, last_level}};
}

/// Takes a census at each visit to the same place, and holds it against the first.
class tally {
public:
  tally() { heap_sizes_.reserve(last_level); }

  void count(support::game_rig& rig) {
    const census now = take_census(rig);
    if (heap_sizes_.empty()) first_ = now;
    EXPECT_EQ(now.counts, first_.counts);
    heap_sizes_.push_back(now.heap_bytes);
  }

  /// Layouts and small pictures are kept from their first use on. They come in a few large steps, so a leak
  /// shows in the median step.
  std::int64_t usual_growth() const {
    std::vector<std::int64_t> steps;
    for (std::size_t i = 1; i < heap_sizes_.size(); ++i) steps.push_back(heap_sizes_[i] - heap_sizes_[i - 1]);
    std::ranges::sort(steps);
    const std::int64_t usual = steps.at(steps.size() / 2);
    fmt::print("alive: {}\nheap: from {} to {} bytes, usually {} more a level\n", first_.counts,
               heap_sizes_.front(), heap_sizes_.back(), usual);
    return usual;
  }

private:
  census first_;
  std::vector<std::int64_t> heap_sizes_;
};

class journey : public testing::TestWithParam<leg> {};

TEST_P(journey, wins_level_after_level_and_nothing_piles_up) {
  const leg& way = GetParam();
  support::game_rig rig(
      {.edition = way.edition,
       .platform = {.content_size = way.screen, .seed = static_cast<std::uint64_t>(way.seed)}});
  if (way.from > 1) rig->reach_level(way.from);
  traveller player(rig);
  player.set_out();

  tally alive;
  for (int level = way.from; level <= way.to && !HasFailure(); ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    ASSERT_NO_THROW(player.win(level));
    ASSERT_NO_THROW(player.move_on(level));
    if (level == last_level) break;
    rig->wait(2s);
    alive.count(rig);
  }
  if (HasFailure()) return;
  fmt::print("{}\n", player.diary());
  // Each level adds its records to the saves, which are held in memory.
  if (support::is_full_run()) {
    EXPECT_LT(alive.usual_growth(), 2'000);
  }

  rig.restart();
  for (int level = 1; level <= way.to; ++level) {
    EXPECT_TRUE(rig.game().levels.get_level_clear(level)) << level;
  }
}

INSTANTIATE_TEST_SUITE_P(whole_game, journey, testing::ValuesIn(legs()), [](const auto& each) {
  return fmt::format("{}_{}_to_{}", each.param.edition, each.param.from, each.param.to);
});

TEST(whole_game, playing_a_level_again_takes_no_more_memory) {
  constexpr int level = 3;
  support::game_rig rig;
  rig->reach_level(level + 1);
  traveller player(rig);
  player.set_out();
  rig->tap("btn_close");
  player.open_popup_of(level);

  tally alive;
  for (int round = 0; round < (support::is_full_run() ? 40 : 8); ++round) {
    player.win(level);
    player.come_back_to(level);
    rig->wait(2s);
    alive.count(rig);
  }
  EXPECT_LT(alive.usual_growth(), 100);
}

}  // namespace
}  // namespace whole_game
