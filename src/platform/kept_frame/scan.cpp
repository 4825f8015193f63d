/*
 * Works out, once for each painted list, which pixels its triangles and commands can touch and how
 * many layers are open at each place. list_scan does this in one walk over the commands.
 * scanned_list owns the list and, after a repaint, makes the scan and the covers again, so that
 * they match what was painted.
 */
#include "platform/kept_frame/scan.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

// Rounds the edges and not the width, so boxes whose edges agree still meet in pixels: 0.4 and
// 10.6 become 0 and 11.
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
    // Well inside the range of an int, so that the pixel added or taken away below cannot
    // overflow.
    constexpr float end = 1 << 30;
    return value > -end ? (value < end ? static_cast<int>(value) : static_cast<int>(end))
                        : -static_cast<int>(end);
  };
  // Corners between 10.2 and 12.5 give 9 to 14: rounded outwards to 10 and 13, then a pixel more.
  return {whole(std::floor(left)) - 1, whole(std::floor(top)) - 1, whole(std::ceil(right)) + 1,
          whole(std::ceil(bottom)) + 1};
}

namespace {

int layers_opened_by(const draw_command& command) {
  switch (command.type) {
    case draw_command::kind::begin_layer: return 1;
    case draw_command::kind::end_layer: return -1;
    case draw_command::kind::triangles: break;
  }
  return 0;
}

}  // namespace

list_scan::list_scan(const draw_list& list)
    : triangles(list.vertices.size() / 3),
      commands(list.commands.size()),
      layer_depth(list.commands.size() + 1) {
  int depth = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const draw_command& command = list.commands[i];
    // Noted before the command counts: a begin, triangles and an end give 0, 1, 1, 0.
    layer_depth[i] = depth;
    depth += layers_opened_by(command);

    const pixel_box clip = whole_pixels(command.clip);
    // Vertices left over after the last whole triangle are passed over. The index first / 3 relies
    // on commands that start at a multiple of three.
    for (int first = command.first; first + 3 <= command.first + command.count; first += 3) {
      const pixel_box box = intersection(clip, pixels_around(&list.vertices[first], 3));
      triangles[static_cast<std::size_t>(first / 3)] = box;
      commands[i] = united(commands[i], box);
    }
  }
  layer_depth.back() = depth;
}

bool list_scan::is_on_no_layer(std::size_t place) const {
  return layer_depth[std::min(place, layer_depth.size() - 1)] == 0;
}

std::size_t list_scan::cut_at_or_below(std::size_t command) const {
  // Place 0 has depth 0, so the walk ends there at the latest. With depths 0, 1, 1, 0, place 2
  // leads back to 0 and place 3 stays.
  command = std::min(command, layer_depth.size() - 1);
  while (command > 0 && layer_depth[command] > 0) --command;
  return command;
}

scanned_list::scanned_list(draw_list list) : list_(std::move(list)), scan_(list_), covers_(list_, scan_) {}

void scanned_list::repaint(const std::function<void(draw_list&)>& paint) {
  paint(list_);
  rescan();
}

void scanned_list::rescan() {
  // The covers are found from the scan, so the scan has to be new first.
  scan_ = list_scan(list_);
  covers_ = cover_finder(list_, scan_);
}

}  // namespace platform
