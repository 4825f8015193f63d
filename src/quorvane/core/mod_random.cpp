/*
 * Draws numbers from a small multiply-with-carry state that moves only in step, apart from
 * reseeding. mod_random hands out such generators and makes its shared one at the first use, with
 * a seed from the general-purpose source. How many steps a call makes, and in what order, is part
 * of the result: changing either alters replays.
 */
#include "quorvane/core/mod_random.hpp"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <utility>

namespace quorvane {
namespace {

constexpr std::uint64_t multiplier = 214013;
constexpr std::uint64_t base = 65536;
constexpr std::uint64_t initial_carry = 2531011;
constexpr std::uint64_t seed_range = std::uint64_t{1} << 31;
constexpr int largest_drawn_seed = 9898988;

/// Beyond this many candidates per pick, drawing again on a repeat is cheaper than keeping a pool.
constexpr std::int64_t sparse_ratio = 10;

std::int64_t range_size(int lo, int hi) {
  // Counted in 64 bits, as the full int range holds 2^32 numbers.
  return std::int64_t{hi} - lo + 1;
}

std::vector<int> whole_range(int lo, int hi) {
  std::vector<int> numbers(std::max<std::int64_t>(range_size(lo, hi), 0));
  std::iota(numbers.begin(), numbers.end(), lo);
  return numbers;
}

mod_random::uniform_source seeded_source(std::int64_t seed) {
  return [engine = std::minstd_rand(static_cast<std::uint32_t>(seed))](int lo, int hi) mutable {
    return std::uniform_int_distribution(lo, hi)(engine);
  };
}

}  // namespace

void RandomObj::randomseed(std::int64_t seed) {
  // A negative seed wraps through the unsigned cast: -1 starts at 2147483647.
  x_ = static_cast<std::uint64_t>(seed) % seed_range;
  c_ = initial_carry;
}

int RandomObj::step() {
  // After seed 1, t is 2745024, which leaves the state 58048 and the carry 41.
  const std::uint64_t t = multiplier * x_ + c_;
  x_ = t % base;
  c_ = t / base;
  return static_cast<int>(x_);
}

double RandomObj::random() {
  return step() / static_cast<double>(base);
}

int RandomObj::random(int n) {
  return n == 0 ? step() : random(1, n);
}

int RandomObj::random(int lo, int hi) {
  if (hi < lo) throw std::invalid_argument("random: the range is empty");
  // State 58048 over 1 to 6 gives 1 + 58048 % 6 = 5.
  return lo + static_cast<int>(step() % range_size(lo, hi));
}

std::vector<int> RandomObj::random_unique_int_array(int lo, int hi, int count) {
  const std::int64_t size = range_size(lo, hi);
  if (size <= count) return whole_range(lo, hi);

  std::vector<int> picks;
  // For 5 out of 100 a repeat is drawn again, as 100 > 50; 10 out of 100 come from the pool. The
  // two ways draw differently, so moving the limit changes what a seed yields.
  if (size > sparse_ratio * count) {
    while (std::ssize(picks) < count) {
      const int value = random(lo, hi);
      if (std::ranges::find(picks, value) == picks.end()) picks.push_back(value);
    }
    return picks;
  }

  std::vector<int> pool = whole_range(lo, hi);
  while (std::ssize(picks) < count) {
    const auto pick = pool.begin() + random(1, static_cast<int>(pool.size())) - 1;
    picks.push_back(*pick);
    // Erasing keeps the rest in order, and later picks go by position.
    pool.erase(pick);
  }
  return picks;
}

mod_random::mod_random(uniform_source source, epoch_clock now)
    : source_(std::move(source)), now_(std::move(now)) {}

mod_random::mod_random(std::int64_t seed) : mod_random(seeded_source(seed), [seed] { return seed; }) {}

RandomObj mod_random::newRandomObj(std::optional<std::int64_t> seed) {
  return RandomObj(seed ? *seed : source_(1, largest_drawn_seed));
}

void mod_random::randomseed(std::optional<std::int64_t> seed) {
  // If the shared generator does not exist yet, making it first takes a draw from source_, and
  // this seed then replaces that one.
  shared_obj().randomseed(seed ? *seed : now_());
}

RandomObj& mod_random::shared_obj() {
  if (!shared_obj_) shared_obj_ = newRandomObj();
  return *shared_obj_;
}

}  // namespace quorvane
