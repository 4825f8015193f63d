// The general-purpose source of randomness, for everything that no seed needs to replay.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class random_source {
public:
  /// With a pinned seed the run repeats exactly: seed() then starts from it, whatever it is given.
  explicit random_source(std::optional<std::uint64_t> pinned_seed = std::nullopt);

  void seed(std::uint64_t value);
  /// From low to high, both included.
  std::int64_t between(std::int64_t low, std::int64_t high);
  /// From 0 up to, but not including, 1.
  double fraction();

private:
  std::uint64_t next();

  std::optional<std::uint64_t> pinned_seed_;
  std::uint64_t state_;
};

}  // namespace platform
