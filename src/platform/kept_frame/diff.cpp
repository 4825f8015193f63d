#include "platform/kept_frame/diff.hpp"

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/kept_frame/digest.hpp"

namespace platform {
namespace {

/// Beyond this many triangles added and removed the frame is drawn whole.
constexpr int most_edits = 1024;
/// Beyond this many, none is looked for under a cover: each costs a look at every cover above it.
constexpr long most_changes_to_hide = 256;

/// One triangle, or the opening or closing of a layer, with everything that decides what it does to pixels.
struct item {
  std::uint64_t hash = 0;
  const draw_command* command = nullptr;
  /// Into the list's vertices: three for a triangle, the quad for the closing of a layer, none for its
  /// opening.
  int first = 0;
  int count = 0;
};

/// How many vertices make one item of the command; none for one item without any.
int vertices_of_an_item(const draw_command& command) {
  switch (command.type) {
    case draw_command::kind::triangles: return 3;
    // The quad that puts the sheet on the one below is sampled as a whole.
    case draw_command::kind::end_layer: return command.count;
    case draw_command::kind::begin_layer: break;
  }
  return 0;
}

std::vector<item> items_of(const draw_list& list) {
  std::vector<item> items;
  items.reserve(list.vertices.size() / 3 + list.commands.size());
  for (const draw_command& command : list.commands) {
    hasher state;
    state.add(command);
    const int step = vertices_of_an_item(command);
    if (step == 0) {
      items.push_back({state.value(), &command, command.first, 0});
      continue;
    }
    for (int first = command.first; first + step <= command.first + command.count; first += step) {
      hasher each = state;
      for (int i = first; i < first + step; ++i) each.add(list.vertices[i]);
      items.push_back({each.value(), &command, first, step});
    }
  }
  return items;
}

bool same(const item& a, const draw_list& in_a, const item& b, const draw_list& in_b) {
  if (a.hash != b.hash || a.count != b.count || drawn_fields(*a.command) != drawn_fields(*b.command)) {
    return false;
  }
  return std::equal(in_a.vertices.begin() + a.first, in_a.vertices.begin() + a.first + a.count,
                    in_b.vertices.begin() + b.first,
                    [](const vertex& x, const vertex& y) { return drawn_fields(x) == drawn_fields(y); });
}

/// Marks the items that a longest common run of both lists leaves out, by Myers' greedy algorithm.
class differ {
public:
  differ(const draw_list& before, const draw_list& after)
      : old_items(items_of(before)), new_items(items_of(after)), before_(before), after_(after) {}

  const std::vector<item> old_items;
  const std::vector<item> new_items;
  std::vector<bool> old_left_out;
  std::vector<bool> new_left_out;
  /// Where each old item that is left out would have stood in the new list, as the index of the new item that
  /// follows it.
  std::vector<std::size_t> old_places;

  /// False when more than `most_edits` are left out.
  bool mark() {
    old_left_out.assign(old_items.size(), false);
    new_left_out.assign(new_items.size(), false);
    old_places.assign(old_items.size(), new_items.size());
    // Most of a frame is as it was at both ends.
    std::size_t head = 0;
    while (head < old_items.size() && head < new_items.size() && is_same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < old_items.size() - head && tail < new_items.size() - head &&
           is_same(old_items.size() - 1 - tail, new_items.size() - 1 - tail)) {
      ++tail;
    }
    const middle rest{head, old_items.size() - tail, head, new_items.size() - tail};
    if (fewest_left_out(rest) > static_cast<std::size_t>(most_edits)) return false;
    const paths found = shortest_paths(rest);
    if (found.steps < 0) return false;
    mark_steps(rest, found);
    return true;
  }

private:
  /// The parts of both lists that differ, from their first item that differs to their last.
  struct middle {
    std::size_t old_begin;
    std::size_t old_end;
    std::size_t new_begin;
    std::size_t new_end;

    int old_size() const { return static_cast<int>(old_end - old_begin); }
    int new_size() const { return static_cast<int>(new_end - new_begin); }
  };
  /// For each step d, how far along the old items the furthest path on each diagonal k (x - y) from -d to d
  /// has come, in rows from d * d on; and the steps that the shortest path takes, -1 beyond `most_edits`.
  struct paths {
    std::vector<int> rows;
    int steps = -1;
  };

  bool is_same(std::size_t old_index, std::size_t new_index) const {
    return same(old_items[old_index], before_, new_items[new_index], after_);
  }

  /// At least this many items are left out: those that find no item of the same hash on the other side. A
  /// frame that has changed all over, as in a scroll, is known so at once, before the search for the paths
  /// takes its time and its memory, which grows with the square of the steps.
  std::size_t fewest_left_out(const middle& rest) const {
    const auto hashes = [](std::span<const item> items) {
      std::vector<std::uint64_t> sorted(items.size());
      std::ranges::transform(items, sorted.begin(), &item::hash);
      std::ranges::sort(sorted);
      return sorted;
    };
    const std::vector<std::uint64_t> old_hashes =
        hashes(std::span(old_items).subspan(rest.old_begin, rest.old_end - rest.old_begin));
    const std::vector<std::uint64_t> new_hashes =
        hashes(std::span(new_items).subspan(rest.new_begin, rest.new_end - rest.new_begin));
    std::size_t paired = 0;
    for (auto a = old_hashes.begin(), b = new_hashes.begin();
         a != old_hashes.end() && b != new_hashes.end();) {
      if (*a == *b) {
        ++paired;
        ++a;
        ++b;
      } else {
        ++(*a < *b ? a : b);
      }
    }
    return old_hashes.size() + new_hashes.size() - 2 * paired;
  }

  paths shortest_paths(const middle& rest) const {
    const int n = rest.old_size();
    const int m = rest.new_size();
    paths found;
    const int limit = std::min(n + m, most_edits);
    std::vector<int> furthest(2 * static_cast<std::size_t>(limit) + 3, 0);
    const int offset = limit + 1;
    for (int d = 0; d <= limit && found.steps < 0; ++d) {
      for (int k = -d; k <= d; k += 2) {
        int x = (k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]))
                    ? furthest[offset + k + 1]
                    : furthest[offset + k - 1] + 1;
        int y = x - k;
        while (x < n && y < m && is_same(rest.old_begin + x, rest.new_begin + y)) {
          ++x;
          ++y;
        }
        furthest[offset + k] = x;
        if (x >= n && y >= m) found.steps = d;
      }
      found.rows.insert(found.rows.end(), furthest.begin() + offset - d, furthest.begin() + offset + d + 1);
    }
    return found;
  }

  /// Back from the end, each step leaves out one item of either list.
  void mark_steps(const middle& rest, const paths& found) {
    int x = rest.old_size();
    int y = rest.new_size();
    for (int d = found.steps; d > 0; --d) {
      const int* row = &found.rows[static_cast<std::size_t>(d - 1) * (d - 1)];
      const auto at = [&](int k) { return row[k + d - 1]; };
      const int k = x - y;
      const bool was_added = k == -d || (k != d && at(k - 1) < at(k + 1));
      const int previous_k = was_added ? k + 1 : k - 1;
      const int previous_x = at(previous_k);
      const int previous_y = previous_x - previous_k;
      if (was_added) {
        new_left_out[rest.new_begin + previous_y] = true;
      } else {
        old_left_out[rest.old_begin + previous_x] = true;
        old_places[rest.old_begin + previous_x] = rest.new_begin + previous_y;
      }
      x = previous_x;
      y = previous_y;
    }
  }

  const draw_list& before_;
  const draw_list& after_;
};

pixel_box touched_by(const item& each, const draw_list& list) {
  const pixel_box screen{0, 0, list.size.width, list.size.height};
  const pixel_box clip = intersection(whole_pixels(each.command->clip), screen);
  switch (each.command->type) {
    case draw_command::kind::begin_layer: return clip;  // cleared on the sheet
    case draw_command::kind::triangles:
    case draw_command::kind::end_layer: break;
  }
  return intersection(clip, pixels_around(&list.vertices[each.first], each.count));
}

/// The covers of a list that are the same in the other, each with its place among the list's items.
class hidden_changes {
public:
  hidden_changes(const scanned_list& frame, std::span<const item> items, const std::vector<bool>& left_out)
      : covers_(frame.covers()) {
    std::vector<int> item_at(frame.list().vertices.size(), -1);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].count == 3) item_at[items[i].first] = static_cast<int>(i);
    }
    const std::vector<cover_finder::rectangle>& rectangles = covers_.rectangles();
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
      const int first = item_at[rectangles[i].first];
      const int second = item_at[rectangles[i].first + 3];
      if (first >= 0 && second >= 0 && !left_out[first] && !left_out[second]) shared_.push_back({i, second});
    }
  }

  /// Whether a cover that both lists share lies above the item and over all of its box.
  bool hides(std::size_t item, const pixel_box& box) const {
    for (auto each = shared_.rbegin(); each != shared_.rend() && each->item > static_cast<int>(item);
         ++each) {
      if (cover_finder::covers(covers_.rectangles()[each->cover], box)) return true;
    }
    return false;
  }

private:
  struct shared {
    std::size_t cover;
    int item;
  };
  const cover_finder& covers_;
  std::vector<shared> shared_;
};

/// The boxes of the items of one list that the other lacks. A change beneath a cover that both frames share
/// shows nowhere: there each frame shows the cover and what lies above it, and a change above it has a box
/// of its own.
template <class Place>
void add_changes(std::vector<change>& changes, const scanned_list& frame, std::span<const item> items,
                 const std::vector<bool>& left_out, bool may_hide, const Place& command_at) {
  const std::optional<hidden_changes> hidden =
      may_hide ? std::optional<hidden_changes>(std::in_place, frame, items, left_out) : std::nullopt;
  for (std::size_t i = 0; i < left_out.size(); ++i) {
    if (!left_out[i]) continue;
    const pixel_box box = touched_by(items[i], frame.list());
    if (hidden && hidden->hides(i, box)) continue;
    changes.push_back({box, command_at(i)});
  }
}

}  // namespace

std::optional<std::vector<change>> changes_between(const scanned_list& before, const scanned_list& after) {
  differ lists(before.list(), after.list());
  if (!lists.mark()) return std::nullopt;

  const auto command_of_new = [&](std::size_t new_item) {
    return new_item < lists.new_items.size()
               ? static_cast<std::size_t>(lists.new_items[new_item].command - after.list().commands.data())
               : after.list().commands.size();
  };
  const auto left_out =
      std::ranges::count(lists.old_left_out, true) + std::ranges::count(lists.new_left_out, true);
  const bool may_hide = left_out <= most_changes_to_hide;
  std::vector<change> changes;
  add_changes(changes, before, lists.old_items, lists.old_left_out, may_hide,
              [&](std::size_t old_item) { return command_of_new(lists.old_places[old_item]); });
  add_changes(changes, after, lists.new_items, lists.new_left_out, may_hide, command_of_new);
  return changes;
}

}  // namespace platform
