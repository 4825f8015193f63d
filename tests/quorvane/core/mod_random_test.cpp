/*
 * Pins the exact numbers that seeded generators return, so a change to the algorithm or to how
 * many steps a call takes shows up as a different sequence. The cases seed a generator, draw from
 * it, often through five_draws, and compare with literals or with a second generator.
 */
#include "quorvane/core/mod_random.hpp"

#include <stdexcept>

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;

template <class Generator>
std::vector<int> five_draws(Generator&& generator, int highest) {
  std::vector<int> draws(5);
  for (int& draw : draws) draw = generator.random(highest);
  return draws;
}

TEST(mod_random, a_seed_fixes_the_sequence) {
  RandomObj generator(1);
  EXPECT_THAT(five_draws(generator, 100), ElementsAre(49, 6, 42, 20, 60));
  generator.randomseed(1);
  EXPECT_THAT(five_draws(generator, 6), ElementsAre(5, 6, 4, 6, 6));

  // Seeds count modulo 2^31, so 5 + 2^31 acts as 5 and -1 acts as 2^31 - 1.
  constexpr std::int64_t wrap = std::int64_t{1} << 31;
  EXPECT_EQ(five_draws(RandomObj(5 + wrap), 0), five_draws(RandomObj(5), 0));
  EXPECT_EQ(five_draws(RandomObj(-1), 0), five_draws(RandomObj(wrap - 1), 0));
  EXPECT_EQ(RandomObj(9).random(), RandomObj(9).random(0) / 65536.0);
}

TEST(mod_random, a_single_value_costs_a_step_and_an_empty_range_is_refused) {
  RandomObj generator(1);
  EXPECT_EQ(generator.random(7, 7), 7);
  EXPECT_THROW(generator.random(2, 1), std::invalid_argument);
  // Seed 1 yields 49 and then 6: the 7..7 draw used up the 49, the refused range used nothing.
  EXPECT_EQ(generator.random(1, 100), 6);
}

TEST(mod_random, unique_draws_take_the_path_that_suits_the_range) {
  EXPECT_THAT(RandomObj(1).random_unique_int_array(1, 20, 3), ElementsAre(9, 11, 4));
  EXPECT_THAT(RandomObj(1).random_unique_int_array(1, 100, 3), ElementsAre(49, 6, 42));

  RandomObj generator(1);
  // Four values are wanted but only three exist, so the whole range comes back in order and no
  // step is spent: the later draw is still 49.
  EXPECT_THAT(generator.random_unique_int_array(3, 5, 4), ElementsAre(3, 4, 5));
  EXPECT_THAT(generator.random_unique_int_array(1, 9, 0), ElementsAre());
  EXPECT_EQ(generator.random(1, 100), 49);
}

TEST(mod_random, the_shared_generator_is_seeded_from_the_system_or_the_clock) {
  mod_random shared([](int, int) { return 77; }, [] { return 1234; });
  EXPECT_EQ(five_draws(shared, 100), five_draws(RandomObj(77), 100));
  shared.randomseed();
  EXPECT_EQ(five_draws(shared, 100), five_draws(RandomObj(1234), 100));
}

}  // namespace
}  // namespace quorvane
