#include "platform/kept_frame/regions.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace platform {
namespace {

/// Drawing one more region means going through the whole list once more, which is worth about this many
/// pixels. Two boxes that would waste fewer by being drawn as one are joined.
constexpr long long pixels_per_region = 32 * 32;
/// Changes scattered more widely than this are drawn as one region around them all.
constexpr std::size_t most_scattered = 256;

long long waste_of_joining(const pixel_box& a, const pixel_box& b) {
  return united(a, b).area() - a.area() - b.area() + intersection(a, b).area();
}

/// Boxes that overlap are always joined, so that no pixel is drawn twice.
bool should_join(const pixel_box& a, const pixel_box& b) {
  return !intersection(a, b).empty() || waste_of_joining(a, b) <= pixels_per_region;
}

void join(std::vector<pixel_box>& boxes, std::size_t into, std::size_t other) {
  boxes[into] = united(boxes[into], boxes[other]);
  boxes[other] = boxes.back();
  boxes.pop_back();
}

/// The boxes of one picture come one after the other, so most are joined in one pass.
std::vector<pixel_box> joined_in_order(const std::vector<pixel_box>& boxes) {
  std::vector<pixel_box> joined;
  for (const pixel_box& box : boxes) {
    if (box.empty()) continue;
    if (!joined.empty() && should_join(joined.back(), box)) {
      joined.back() = united(joined.back(), box);
    } else {
      joined.push_back(box);
    }
  }
  return joined;
}

/// Joins pairs until no two are left that should be one.
void join_close(std::vector<pixel_box>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (!should_join(boxes[i], boxes[j])) continue;
      join(boxes, i, j);
      // The grown box may now belong with one that it was checked against before.
      i = static_cast<std::size_t>(-1);
      break;
    }
  }
}

/// Joins each box with its best partner, the pairs that waste least first, which takes time in proportion
/// to the number of boxes squared.
std::vector<pixel_box> halved(const std::vector<pixel_box>& boxes) {
  struct pair {
    long long waste;
    std::size_t i;
    std::size_t j;
  };
  std::vector<pair> pairs;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    pair best{std::numeric_limits<long long>::max(), i, i};
    for (std::size_t j = 0; j < boxes.size(); ++j) {
      const long long waste = j == i ? best.waste : waste_of_joining(boxes[i], boxes[j]);
      if (waste < best.waste) best = {waste, i, j};
    }
    pairs.push_back(best);
  }
  std::ranges::sort(pairs, {}, &pair::waste);
  std::vector<bool> is_taken(boxes.size(), false);
  std::vector<pixel_box> joined;
  for (const pair& each : pairs) {
    if (is_taken[each.i] || is_taken[each.j]) continue;
    is_taken[each.i] = is_taken[each.j] = true;
    joined.push_back(united(boxes[each.i], boxes[each.j]));
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!is_taken[i]) joined.push_back(boxes[i]);
  }
  return joined;
}

/// Joins the pair that wastes least of all, which takes time in proportion to the number of boxes cubed.
void join_best_pair(std::vector<pixel_box>& boxes) {
  std::size_t best_i = 0;
  std::size_t best_j = 1;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (waste_of_joining(boxes[i], boxes[j]) < waste_of_joining(boxes[best_i], boxes[best_j])) {
        best_i = i;
        best_j = j;
      }
    }
  }
  join(boxes, best_i, best_j);
}

}  // namespace

std::vector<pixel_box> merged_regions(const std::vector<pixel_box>& boxes) {
  std::vector<pixel_box> joined = joined_in_order(boxes);
  if (joined.size() > most_scattered) {
    return {std::accumulate(joined.begin(), joined.end(), pixel_box{},
                            [](const pixel_box& all, const pixel_box& box) { return united(all, box); })};
  }
  join_close(joined);
  while (joined.size() > 2 * most_damage_regions) {
    joined = halved(joined);
    join_close(joined);
  }
  while (joined.size() > most_damage_regions) {
    join_best_pair(joined);
    join_close(joined);
  }
  return joined;
}

}  // namespace platform
