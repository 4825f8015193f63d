// Seedable random generators: the same seed always replays the same draws, on every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

/// A multiply-with-carry generator with base 2^16. Every draw makes exactly one step, even over a single
/// value; replays rely on that.
class RandomObj {
public:
  explicit RandomObj(std::int64_t seed) { randomseed(seed); }

  /// Starts the sequence of `seed`, taken modulo 2^31.
  void randomseed(std::int64_t seed);

  /// A fraction in [0, 1).
  double random();
  /// 1 to `n`; for 0, the raw state. Throws std::invalid_argument for a negative `n`.
  int random(int n);
  /// `lo` to `hi`. Throws std::invalid_argument for an empty range.
  int random(int lo, int hi);

  /// `count` distinct numbers from `lo` to `hi`; all of them, ascending, when there are no more than that.
  std::vector<int> random_unique_int_array(int lo, int hi, int count);

private:
  int step();

  std::uint64_t x_ = 0;
  std::uint64_t c_ = 0;
};

/// Makes generators and keeps the shared one, for draws that are never replayed.
class mod_random {
public:
  /// The system's general-purpose random source: a whole number from `lo` to `hi`.
  using uniform_source = std::function<int(int lo, int hi)>;
  /// Whole seconds since the epoch.
  using epoch_clock = std::function<std::int64_t()>;

  mod_random(uniform_source source, epoch_clock now);
  /// A module that is a function of `seed` alone, which also stands in for the time.
  explicit mod_random(std::int64_t seed);

  /// Without a seed, one is drawn from the general-purpose source.
  RandomObj newRandomObj(std::optional<std::int64_t> seed = {});

  double random() { return shared_obj().random(); }
  int random(int n) { return shared_obj().random(n); }
  int random(int lo, int hi) { return shared_obj().random(lo, hi); }
  /// Reseeds the shared generator; without a seed, with the current time.
  void randomseed(std::optional<std::int64_t> seed = {});

  /// A draw from the general-purpose source, which moves no generator.
  int system_random(int lo, int hi) { return source_(lo, hi); }

private:
  RandomObj& shared_obj();

  uniform_source source_;
  epoch_clock now_;
  std::optional<RandomObj> shared_obj_;
};

}  // namespace quorvane
