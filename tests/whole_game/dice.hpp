// Seeded chance for the monkey and its world, the same on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "platform/random_source.hpp"

namespace whole_game {

class dice {
public:
  explicit dice(std::uint64_t seed) : source_(seed) {}

  /// Both included.
  int between(int low, int high) { return static_cast<int>(source_.between(low, high)); }
  bool one_in(int chances) { return between(1, chances) == 1; }

  template <class Choices>
  auto pick(const Choices& choices) {
    return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
  }

private:
  platform::random_source source_;
};

}  // namespace whole_game
