#include "platform/frame_damage.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

namespace platform {
namespace {

/// Beyond this many triangles added and removed the frame is drawn whole: it has changed all over, as in a
/// scroll, and finding what stayed would cost more than it saves.
constexpr int most_edits = 1024;
/// Drawing one more region means going through the whole list once more, which is worth about this many
/// pixels. Two boxes that would waste fewer by being drawn as one are joined.
constexpr long long pixels_per_region = 32 * 32;
/// Beyond this many triangles added and removed, none is looked for under a cover.
constexpr long most_changes_to_hide = 256;
/// Changes scattered more widely than this are drawn as one region around them all.
constexpr std::size_t most_scattered = 256;

/// One triangle, or the opening or closing of a layer, with everything that decides what it does to pixels.
struct item {
  std::uint64_t hash = 0;
  const draw_command* command = nullptr;
  /// Into the list's vertices: three for a triangle, the quad for the closing of a layer, none for its
  /// opening.
  int first = 0;
  int count = 0;
};

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

template <class T>
std::uint64_t bits_of(const T& value) {
  static_assert(sizeof(T) <= sizeof(std::uint64_t));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(T));
  return bits;
}

std::uint64_t hash_of(const draw_command& command) {
  std::uint64_t hash =
      mixed(static_cast<std::uint64_t>(command.type), static_cast<std::uint64_t>(command.blend));
  hash = mixed(hash, reinterpret_cast<std::uintptr_t>(command.source.get()));
  for (const float each : {command.clip.left, command.clip.top, command.clip.width, command.clip.height}) {
    hash = mixed(hash, bits_of(each));
  }
  return hash;
}

std::uint64_t hash_of(std::uint64_t hash, const vertex& corner) {
  hash = mixed(hash, bits_of(corner.position.x) | bits_of(corner.position.y) << 32U);
  hash = mixed(hash, bits_of(corner.uv.x) | bits_of(corner.uv.y) << 32U);
  return mixed(hash, bits_of(corner.rgba));
}

std::vector<item> items_of(const draw_list& list) {
  std::vector<item> items;
  items.reserve(list.vertices.size() / 3 + list.commands.size());
  for (const draw_command& command : list.commands) {
    const std::uint64_t state = hash_of(command);
    const int step = command.type == draw_command::kind::triangles ? 3 : command.count;
    if (step == 0) {
      items.push_back({state, &command, command.first, 0});
      continue;
    }
    for (int first = command.first; first + step <= command.first + command.count; first += step) {
      std::uint64_t hash = state;
      for (int i = first; i < first + step; ++i) hash = hash_of(hash, list.vertices[i]);
      items.push_back({hash, &command, first, step});
    }
  }
  return items;
}

bool same(const item& a, const draw_list& in_a, const item& b, const draw_list& in_b) {
  if (a.hash != b.hash || a.count != b.count) return false;
  const draw_command& x = *a.command;
  const draw_command& y = *b.command;
  if (x.type != y.type || x.source != y.source || x.blend != y.blend || !(x.clip == y.clip)) return false;
  return std::equal(in_a.vertices.begin() + a.first, in_a.vertices.begin() + a.first + a.count,
                    in_b.vertices.begin() + b.first);
}

/// Marks the items that a longest common run of both lists leaves out, by Myers' greedy algorithm. False when
/// there are more than `most_edits` of them.
class differ {
public:
  differ(const draw_list& before, const draw_list& after)
      : before_(before), after_(after), old_(items_of(before)), new_(items_of(after)) {}

  std::span<const item> old_items() const { return old_; }
  std::span<const item> new_items() const { return new_; }

  /// Where each old item that is left out would have stood in the new list, as the index of the new item that
  /// follows it.
  std::vector<std::size_t> old_places;

  bool mark(std::vector<bool>& old_left_out, std::vector<bool>& new_left_out) {
    old_left_out.assign(old_.size(), false);
    new_left_out.assign(new_.size(), false);
    old_places.assign(old_.size(), new_.size());
    // Most of a frame is as it was at both ends.
    std::size_t head = 0;
    while (head < old_.size() && head < new_.size() && is_same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < old_.size() - head && tail < new_.size() - head &&
           is_same(old_.size() - 1 - tail, new_.size() - 1 - tail)) {
      ++tail;
    }
    return mark_middle(head, old_.size() - tail, head, new_.size() - tail, old_left_out, new_left_out);
  }

private:
  bool is_same(std::size_t old_index, std::size_t new_index) const {
    return same(old_[old_index], before_, new_[new_index], after_);
  }

  bool mark_middle(std::size_t old_begin, std::size_t old_end, std::size_t new_begin, std::size_t new_end,
                   std::vector<bool>& old_left_out, std::vector<bool>& new_left_out) {
    const int n = static_cast<int>(old_end - old_begin);
    const int m = static_cast<int>(new_end - new_begin);
    if (std::abs(n - m) > most_edits) return false;

    // furthest[k] is how far along the old list the path on diagonal k (x - y) has come. Step d keeps its
    // diagonals -d to d in rows, from d * d on.
    const int limit = std::min(n + m, most_edits);
    std::vector<int> rows;
    std::vector<int> furthest(2 * static_cast<std::size_t>(limit) + 3, 0);
    const int offset = limit + 1;
    int steps = -1;
    for (int d = 0; d <= limit && steps < 0; ++d) {
      for (int k = -d; k <= d; k += 2) {
        int x = (k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]))
                    ? furthest[offset + k + 1]
                    : furthest[offset + k - 1] + 1;
        int y = x - k;
        while (x < n && y < m && is_same(old_begin + x, new_begin + y)) {
          ++x;
          ++y;
        }
        furthest[offset + k] = x;
        if (x >= n && y >= m) steps = d;
      }
      rows.insert(rows.end(), furthest.begin() + offset - d, furthest.begin() + offset + d + 1);
    }
    if (steps < 0) return false;

    // Back from the end, each step leaves out one item of either list.
    int x = n;
    int y = m;
    for (int d = steps; d > 0; --d) {
      const int* before = &rows[static_cast<std::size_t>(d - 1) * (d - 1)];
      const auto at = [&](int k) { return before[k + d - 1]; };
      const int k = x - y;
      const bool was_added = k == -d || (k != d && at(k - 1) < at(k + 1));
      const int from_k = was_added ? k + 1 : k - 1;
      const int from_x = at(from_k);
      const int from_y = from_x - from_k;
      if (was_added) {
        new_left_out[new_begin + from_y] = true;
      } else {
        old_left_out[old_begin + from_x] = true;
        old_places[old_begin + from_x] = new_begin + from_y;
      }
      x = from_x;
      y = from_y;
    }
    return true;
  }

  const draw_list& before_;
  const draw_list& after_;
  std::vector<item> old_;
  std::vector<item> new_;
};

pixel_box screen_of(const draw_list& list) {
  return {0, 0, list.size.width, list.size.height};
}

pixel_box touched_by(const item& each, const draw_list& list) {
  const pixel_box clip = intersection(whole_pixels(each.command->clip), screen_of(list));
  if (each.count == 0) return clip;
  return intersection(clip, pixels_around(&list.vertices[each.first], each.count));
}

/// The covers of a list that are the same in the other, each with its place among the list's items.
class hidden_changes {
public:
  hidden_changes(const draw_list& list, std::span<const item> items, const std::vector<bool>& left_out)
      : finder_(list) {
    std::vector<int> item_at(list.vertices.size(), -1);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].count == 3) item_at[items[i].first] = static_cast<int>(i);
    }
    const std::vector<cover_finder::rectangle>& covers = finder_.rectangles();
    for (std::size_t i = 0; i < covers.size(); ++i) {
      const int first = item_at[covers[i].first];
      const int second = item_at[covers[i].first + 3];
      if (first >= 0 && second >= 0 && !left_out[first] && !left_out[second]) shared_.push_back({i, second});
    }
  }

  /// Whether a cover that both lists share lies above the item and over all of its box.
  bool hides(std::size_t item, const pixel_box& box) const {
    for (auto each = shared_.rbegin(); each != shared_.rend() && each->item > static_cast<int>(item);
         ++each) {
      if (cover_finder::covers(finder_.rectangles()[each->cover], box)) return true;
    }
    return false;
  }

private:
  struct shared {
    std::size_t cover;
    int item;
  };
  cover_finder finder_;
  std::vector<shared> shared_;
};

long long waste_of_joining(const pixel_box& a, const pixel_box& b) {
  return united(a, b).area() - a.area() - b.area() + intersection(a, b).area();
}

/// Boxes that overlap are always joined, so that no pixel is drawn twice.
bool should_join(const pixel_box& a, const pixel_box& b) {
  return !intersection(a, b).empty() || waste_of_joining(a, b) <= pixels_per_region;
}

void join(std::vector<pixel_box>& boxes, std::size_t into, std::size_t from) {
  boxes[into] = united(boxes[into], boxes[from]);
  boxes[from] = boxes.back();
  boxes.pop_back();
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

}  // namespace

pixel_box intersection(const pixel_box& a, const pixel_box& b) {
  const pixel_box both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
  return both.empty() ? pixel_box{} : both;
}

pixel_box united(const pixel_box& a, const pixel_box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

pixel_box whole_pixels(const rect& box) {
  const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
  return {nearest(box.left), nearest(box.top), nearest(box.right()), nearest(box.bottom())};
}

pixel_box pixels_around(const vertex* first, int count) {
  float left = std::numeric_limits<float>::max();
  float top = left;
  float right = std::numeric_limits<float>::lowest();
  float bottom = right;
  for (const vertex* corner = first; corner != first + count; ++corner) {
    left = std::min(left, corner->position.x);
    top = std::min(top, corner->position.y);
    right = std::max(right, corner->position.x);
    bottom = std::max(bottom, corner->position.y);
  }
  // Far beyond any screen, and not-a-number, come out as the ends of what an int holds.
  const auto whole = [](float value) {
    constexpr float end = 1 << 30;
    return value > -end ? (value < end ? static_cast<int>(value) : static_cast<int>(end))
                        : -static_cast<int>(end);
  };
  return {whole(std::floor(left)) - 1, whole(std::floor(top)) - 1, whole(std::ceil(right)) + 1,
          whole(std::ceil(bottom)) + 1};
}

namespace {

/// The rectangle that two triangles make when they are upright and their picture follows each axis alone, as
/// a picture scaled or mirrored does; nothing when they do not, or when they let anything through.
std::optional<cover_finder::rectangle> opaque_rectangle(const vertex* six) {
  const std::span corners(six, 6);
  cover_finder::rectangle made{.left = corners[0].position.x,
                               .top = corners[0].position.y,
                               .right = corners[0].position.x,
                               .bottom = corners[0].position.y};
  for (const vertex& corner : corners) {
    if (corner.rgba[3] != 255) return std::nullopt;
    made.left = std::min(made.left, corner.position.x);
    made.right = std::max(made.right, corner.position.x);
    made.top = std::min(made.top, corner.position.y);
    made.bottom = std::max(made.bottom, corner.position.y);
  }
  if (!(made.left < made.right && made.top < made.bottom)) return std::nullopt;

  // Corners are numbered by their sides: 1 on the right, 2 at the bottom.
  std::array<const vertex*, 4> at{};
  std::array<int, 2> missing{};
  for (int triangle = 0; triangle < 2; ++triangle) {
    unsigned seen = 0;
    for (const vertex& corner : corners.subspan(3 * triangle, 3)) {
      const bool is_right = corner.position.x == made.right;
      const bool is_bottom = corner.position.y == made.bottom;
      if ((!is_right && corner.position.x != made.left) || (!is_bottom && corner.position.y != made.top)) {
        return std::nullopt;
      }
      const int number = (is_right ? 1 : 0) | (is_bottom ? 2 : 0);
      if (const vertex* other = at[number]; other && other->uv != corner.uv) return std::nullopt;
      at[number] = &corner;
      seen |= 1U << number;
    }
    if (std::popcount(seen) != 3) return std::nullopt;
    missing[triangle] = std::countr_zero(~seen & 15U);
  }
  // Two halves that meet along a diagonal.
  if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
  if (at[0]->uv.x != at[2]->uv.x || at[1]->uv.x != at[3]->uv.x || at[0]->uv.y != at[1]->uv.y ||
      at[2]->uv.y != at[3]->uv.y) {
    return std::nullopt;
  }
  made.top_left_uv = at[0]->uv;
  made.bottom_right_uv = at[3]->uv;
  return made;
}

/// The pixels of a picture that a smooth sampling of the pixels from `first` to `end` (excluded) can read,
/// along one axis, with one more on each side for the rounding of the interpolation.
std::pair<int, int> texels_read(float first_uv, float last_uv, float first_place, float last_place, int first,
                                int end, int size) {
  const auto texel_at = [&](double middle) {
    const double share = (middle - first_place) / (static_cast<double>(last_place) - first_place);
    return (first_uv + share * (static_cast<double>(last_uv) - first_uv)) * size - 0.5;
  };
  const double a = texel_at(first + 0.5);
  const double b = texel_at(end - 0.5);
  const int low = static_cast<int>(std::floor(std::min(a, b))) - 1;
  const int high = static_cast<int>(std::floor(std::max(a, b))) + 3;
  return {std::clamp(low, 0, size), std::clamp(high, 0, size)};
}

}  // namespace

cover_finder::cover_finder(const draw_list& list) {
  int depth = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const draw_command& command = list.commands[i];
    depth += command.type == draw_command::kind::begin_layer ? 1
             : command.type == draw_command::kind::end_layer ? -1
                                                             : 0;
    if (depth > 0 || command.type != draw_command::kind::triangles || command.blend != blend_mode::normal ||
        command.count % 6 != 0) {
      continue;
    }
    for (int first = command.first; first < command.first + command.count; first += 6) {
      if (std::optional<rectangle> found = opaque_rectangle(&list.vertices[first])) {
        found->command = i;
        found->first = first;
        found->clip = whole_pixels(command.clip);
        found->source = command.source.get();
        rectangles_.push_back(*found);
      }
    }
  }
}

bool cover_finder::covers(const rectangle& cover, const pixel_box& box) {
  // A pixel is drawn when its middle lies within; a quarter of a pixel is left for the rasteriser's rounding.
  constexpr float slack = 0.25F;
  if (cover.left > box.left + slack || cover.right < box.right - slack || cover.top > box.top + slack ||
      cover.bottom < box.bottom - slack || intersection(cover.clip, box) != box) {
    return false;
  }
  if (!cover.source) return true;
  const auto [left, right] = texels_read(cover.top_left_uv.x, cover.bottom_right_uv.x, cover.left,
                                         cover.right, box.left, box.right, cover.source->size().width);
  const auto [top, bottom] = texels_read(cover.top_left_uv.y, cover.bottom_right_uv.y, cover.top,
                                         cover.bottom, box.top, box.bottom, cover.source->size().height);
  return cover.source->is_opaque_within({left, top, right, bottom});
}

cover_finder cover_finder::within(const pixel_box& box) const {
  cover_finder near;
  for (const rectangle& each : rectangles_) {
    if (each.left < box.right && each.right > box.left && each.top < box.bottom && each.bottom > box.top) {
      near.rectangles_.push_back(each);
    }
  }
  return near;
}

std::optional<std::size_t> cover_finder::covering(const pixel_box& box, std::size_t lowest) const {
  if (box.empty()) return std::nullopt;
  for (auto each = rectangles_.rbegin(); each != rectangles_.rend() && each->command >= lowest; ++each) {
    if (covers(*each, box)) return each->command;
  }
  return std::nullopt;
}

list_scan::list_scan(const draw_list& list)
    : commands(list.commands.size()), is_on_layer(list.commands.size() + 1, false) {
  triangles.resize(list.vertices.size() / 3);
  int depth = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const draw_command& command = list.commands[i];
    is_on_layer[i] = depth > 0;
    depth += command.type == draw_command::kind::begin_layer ? 1
             : command.type == draw_command::kind::end_layer ? -1
                                                             : 0;
    const pixel_box clip = whole_pixels(command.clip);
    for (int first = command.first; first + 3 <= command.first + command.count; first += 3) {
      const pixel_box box = intersection(clip, pixels_around(&list.vertices[first], 3));
      triangles[static_cast<std::size_t>(first / 3)] = box;
      commands[i] = united(commands[i], box);
    }
  }
}

std::size_t list_scan::cut_at_or_below(std::size_t command) const {
  command = std::min(command, is_on_layer.size() - 1);
  while (command > 0 && is_on_layer[command]) --command;
  return command;
}

std::uint64_t digest_within(const draw_list& list, const list_scan& scan, const pixel_box& box,
                            std::size_t begin, std::size_t end) {
  // FNV-1a, fed field by field so that no padding is read.
  std::uint64_t digest = 14695981039346656037ULL;
  const auto mix = [&digest](const auto& value) {
    std::array<unsigned char, sizeof value> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    for (const unsigned char byte : bytes) digest = (digest ^ byte) * 1099511628211ULL;
  };
  const auto mix_command = [&](const draw_command& command) {
    mix(command.type);
    mix(reinterpret_cast<std::uintptr_t>(command.source.get()));
    mix(command.blend);
    mix(command.clip.left);
    mix(command.clip.top);
    mix(command.clip.width);
    mix(command.clip.height);
  };
  for (std::size_t i = begin; i < std::min(end, list.commands.size()); ++i) {
    const draw_command& command = list.commands[i];
    if (command.type == draw_command::kind::begin_layer) {
      if (!intersection(whole_pixels(command.clip), box).empty()) mix_command(command);
      continue;
    }
    if (intersection(scan.commands[i], box).empty()) continue;
    bool is_mixed = false;
    for (int first = command.first; first + 3 <= command.first + command.count; first += 3) {
      if (intersection(scan.triangles[static_cast<std::size_t>(first / 3)], box).empty()) continue;
      if (!std::exchange(is_mixed, true)) mix_command(command);
      for (const vertex& corner : std::span(&list.vertices[first], 3)) {
        mix(corner.position.x);
        mix(corner.position.y);
        mix(corner.rgba);
        mix(corner.uv.x);
        mix(corner.uv.y);
      }
    }
  }
  return digest;
}

frame_damage damage_between(const draw_list& before, const draw_list& after) {
  if (before.size != after.size) return {.whole = true};
  if (before == after) return {};

  differ lists(before, after);
  std::vector<bool> old_left_out;
  std::vector<bool> new_left_out;
  if (!lists.mark(old_left_out, new_left_out)) return {.whole = true};

  // Each box with the command of the new list at which its change lies.
  std::vector<pixel_box> boxes;
  std::vector<std::size_t> depths;
  const auto command_at = [&](std::size_t new_item) {
    return new_item < lists.new_items().size()
               ? static_cast<std::size_t>(lists.new_items()[new_item].command - after.commands.data())
               : after.commands.size();
  };
  // A change beneath a cover that both frames share shows nowhere: there each frame shows the cover and what
  // lies above it, and a change above it has a box of its own. Looking costs each change a look at every
  // cover above it, which a frame that changes all over, as in a scroll, cannot afford.
  const auto changes = std::ranges::count(old_left_out, true) + std::ranges::count(new_left_out, true);
  const bool may_hide = changes <= most_changes_to_hide;
  const std::optional<hidden_changes> hidden_before =
      may_hide ? std::optional<hidden_changes>(std::in_place, before, lists.old_items(), old_left_out)
               : std::nullopt;
  const std::optional<hidden_changes> hidden_after =
      may_hide ? std::optional<hidden_changes>(std::in_place, after, lists.new_items(), new_left_out)
               : std::nullopt;
  for (std::size_t i = 0; i < old_left_out.size(); ++i) {
    if (!old_left_out[i]) continue;
    const pixel_box box = touched_by(lists.old_items()[i], before);
    if (hidden_before && hidden_before->hides(i, box)) continue;
    boxes.push_back(box);
    depths.push_back(command_at(lists.old_places[i]));
  }
  for (std::size_t i = 0; i < new_left_out.size(); ++i) {
    if (!new_left_out[i]) continue;
    const pixel_box box = touched_by(lists.new_items()[i], after);
    if (hidden_after && hidden_after->hides(i, box)) continue;
    boxes.push_back(box);
    depths.push_back(command_at(i));
  }
  frame_damage damage{.regions = merged_regions(boxes)};
  // Every box lies within one region.
  damage.lowest_changes.assign(damage.regions.size(), after.commands.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t r = 0; r < damage.regions.size(); ++r) {
      if (!intersection(boxes[i], damage.regions[r]).empty()) {
        damage.lowest_changes[r] = std::min(damage.lowest_changes[r], depths[i]);
      }
    }
  }
  // Drawing most of the screen in parts costs more than drawing it whole.
  const long long area =
      std::accumulate(damage.regions.begin(), damage.regions.end(), 0LL,
                      [](long long sum, const pixel_box& box) { return sum + box.area(); });
  if (4 * area > 3 * screen_of(after).area()) damage.whole = true;
  return damage;
}

std::vector<pixel_box> merged_regions(const std::vector<pixel_box>& boxes, std::size_t most) {
  // The boxes of one picture come one after the other, so most are joined in one pass.
  std::vector<pixel_box> joined;
  for (const pixel_box& box : boxes) {
    if (box.empty()) continue;
    if (!joined.empty() && should_join(joined.back(), box)) {
      joined.back() = united(joined.back(), box);
    } else {
      joined.push_back(box);
    }
  }
  if (joined.size() > most_scattered) {
    return {std::accumulate(joined.begin(), joined.end(), pixel_box{},
                            [](const pixel_box& all, const pixel_box& box) { return united(all, box); })};
  }
  join_close(joined);
  // Many boxes are first halved by joining each with its best partner, which takes time in proportion to
  // their number squared; the search for the best pair of all takes it cubed.
  while (joined.size() > 2 * std::max<std::size_t>(most, 1)) {
    struct pair {
      long long waste;
      std::size_t i;
      std::size_t j;
    };
    std::vector<pair> pairs;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      pair best{std::numeric_limits<long long>::max(), i, i};
      for (std::size_t j = 0; j < joined.size(); ++j) {
        const long long waste = j == i ? best.waste : waste_of_joining(joined[i], joined[j]);
        if (waste < best.waste) best = {waste, i, j};
      }
      pairs.push_back(best);
    }
    std::ranges::sort(pairs, {}, &pair::waste);
    std::vector<bool> is_taken(joined.size(), false);
    std::vector<pixel_box> halved;
    for (const pair& each : pairs) {
      if (is_taken[each.i] || is_taken[each.j]) continue;
      is_taken[each.i] = is_taken[each.j] = true;
      halved.push_back(united(joined[each.i], joined[each.j]));
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
      if (!is_taken[i]) halved.push_back(joined[i]);
    }
    joined = std::move(halved);
    join_close(joined);
  }
  while (joined.size() > std::max<std::size_t>(most, 1)) {
    std::size_t best_i = 0;
    std::size_t best_j = 1;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      for (std::size_t j = i + 1; j < joined.size(); ++j) {
        if (waste_of_joining(joined[i], joined[j]) < waste_of_joining(joined[best_i], joined[best_j])) {
          best_i = i;
          best_j = j;
        }
      }
    }
    join(joined, best_i, best_j);
    join_close(joined);
  }
  return joined;
}

}  // namespace platform
