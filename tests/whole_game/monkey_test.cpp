// Random input brings no crash, no leak, no unexplained error line and no dead end.
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/effort.hpp"
#include "whole_game/outing.hpp"
#include "whole_game/screens.hpp"

namespace whole_game {
namespace {

struct workload {
  int troops;
  int outings_per_troop;
  int events_per_outing;
};

constexpr workload full{8, 50, 2500};
constexpr workload slice{2, 4, 500};
static_assert(full.troops * full.outings_per_troop * full.events_per_outing == 1'000'000);

workload work() {
  return support::is_full_run() ? full : slice;
}

class troop : public testing::TestWithParam<int> {};

TEST_P(troop, breaks_nothing_and_always_finds_a_way_out) {
  std::set<std::string> seen;
  for (int outing = 1; outing <= work().outings_per_troop; ++outing) {
    const int number = GetParam() * work().outings_per_troop + outing;
    // A crash leaves no other word of where it was.
    fmt::print(stderr, "outing {}\n", number);
    seen.merge(run_outing(number, work().events_per_outing));
  }
  if (support::is_full_run()) {
    EXPECT_THAT(seen, testing::ContainerEq(every_screen()));
  }
}

INSTANTIATE_TEST_SUITE_P(monkey, troop, testing::Range(0, work().troops));

/// For finding a fault: see docs/testing.md.
TEST(monkey, DISABLED_replays_one_outing) {
  const char* number = std::getenv("TESSARUNE_OUTING");
  ASSERT_NE(number, nullptr);
  run_outing(std::stoi(number), full.events_per_outing, true);
}

}  // namespace
}  // namespace whole_game
