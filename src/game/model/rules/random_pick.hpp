// Ways to draw from a list. How many draws each makes is part of what a seed replays.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "quorvane/core/mod_random.hpp"

namespace game::rules {

/// One entry of a list that is not empty. One draw.
template <class Entry>
const Entry& pick_one(quorvane::RandomObj& random, const std::vector<Entry>& list) {
  return list[random.random(1, static_cast<int>(list.size())) - 1];
}

/// Takes one entry out of a list that is not empty. One draw.
template <class Entry>
Entry take_one(quorvane::RandomObj& random, std::vector<Entry>& list) {
  const auto chosen = list.begin() + random.random(1, static_cast<int>(list.size())) - 1;
  const Entry entry = *chosen;
  list.erase(chosen);
  return entry;
}

/// Up to `count` entries in random order. One draw for each entry of the list, however few are wanted.
template <class Entry>
std::vector<Entry> table_random_pick(quorvane::RandomObj& random, std::vector<Entry> list, int count) {
  const int size = static_cast<int>(list.size());
  for (int i = 0; i < size; ++i) std::swap(list[i], list[random.random(i, size - 1)]);
  list.resize(std::clamp(count, 0, size));
  return list;
}

}  // namespace game::rules
