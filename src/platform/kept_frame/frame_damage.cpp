#include "platform/kept_frame/frame_damage.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/kept_frame/diff.hpp"
#include "platform/kept_frame/regions.hpp"

namespace platform {
namespace {

/// Regions over more than this share of the screen are drawn as the whole frame: each region costs a pass
/// through the list and each of its draws a copy of the renderer's state, which there costs more than the
/// pixels that it spares.
constexpr double most_of_the_screen = 0.75;

/// Every change lies within one region.
std::vector<std::size_t> lowest_changes_in(const std::vector<pixel_box>& regions,
                                           const std::vector<change>& changes, std::size_t end_of_list) {
  std::vector<std::size_t> lowest(regions.size(), end_of_list);
  for (const change& each : changes) {
    for (std::size_t r = 0; r < regions.size(); ++r) {
      if (!intersection(each.box, regions[r]).empty()) lowest[r] = std::min(lowest[r], each.command);
    }
  }
  return lowest;
}

bool is_most_of(const std::vector<pixel_box>& regions, pixel_size screen) {
  const long long area =
      std::accumulate(regions.begin(), regions.end(), 0LL,
                      [](long long sum, const pixel_box& box) { return sum + box.area(); });
  return static_cast<double>(area) > most_of_the_screen * screen.width * screen.height;
}

}  // namespace

frame_damage damage_between(const scanned_list& before, const scanned_list& after) {
  if (before.list().size != after.list().size) return {.whole = true};
  if (before.list() == after.list()) return {};
  const std::optional<std::vector<change>> changes = changes_between(before, after);
  if (!changes) return {.whole = true};

  std::vector<pixel_box> boxes(changes->size());
  std::ranges::transform(*changes, boxes.begin(), &change::box);
  frame_damage damage{.regions = merged_regions(boxes)};
  damage.lowest_changes = lowest_changes_in(damage.regions, *changes, after.list().commands.size());
  damage.whole = is_most_of(damage.regions, after.list().size);
  return damage;
}

}  // namespace platform
