/*
 * Draws numbers from a single 64-bit state, so that the same seed gives the same sequence.
 */
#include "platform/random_source.hpp"

namespace platform {

random_source::random_source(std::optional<std::uint64_t> pinned_seed)
    : pinned_seed_(pinned_seed), state_(pinned_seed.value_or(0)) {}

void random_source::seed(std::uint64_t value) {
  // Starts the sequence again, from the pinned seed if there is one.
  state_ = pinned_seed_.value_or(value);
}

std::int64_t random_source::between(std::int64_t low, std::int64_t high) {
  if (high <= low) return low;
  // Unsigned, as the distance may not fit the signed type: -2 to 3 gives 6. The full range wraps
  // to 0, and then any number will do.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + (span == 0 ? next() : next() % span));
}

double random_source::fraction() {
  // A double holds 53 bits exactly, so the greatest result stays just below 1.
  return static_cast<double>(next() >> 11U) * 0x1p-53;
}

// SplitMix64: unlike the standard library's distributions it gives the same numbers everywhere.
std::uint64_t random_source::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15U;
  mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
  return mixed ^ (mixed >> 31U);
}

}  // namespace platform
