#include "platform/kept_frame/covers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

#include "platform/kept_frame/scan.hpp"

namespace platform {
namespace {

/// A pixel is drawn when its middle lies within a triangle. A cover's edge may lie this far inside a box and
/// still cover the pixels along it: the rest of the way to their middles is left for the rasteriser's
/// rounding.
constexpr float edge_slack = 0.25F;

/// Smooth sampling at a point of the picture reads the texel at or before it and the one after. How far it
/// may read past the first and the last point that a box samples, in texels: one for the rounding of the
/// interpolation before, and after it the second texel, the rounding and the end of the range, which is left
/// out.
constexpr int texels_before = 1;
constexpr int texels_after = 3;

/// The upright box around six corners of full alpha; nothing when one lets anything through or the box is
/// empty.
std::optional<cover_finder::rectangle> opaque_box(std::span<const vertex> corners) {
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
  return made;
}

/// The four corners of the box, numbered by their sides, 1 on the right and 2 at the bottom, when the two
/// triangles are its halves on either side of a diagonal and agree on each corner's point of the picture.
std::optional<std::array<const vertex*, 4>> corners_by_side(std::span<const vertex> corners,
                                                            const cover_finder::rectangle& box) {
  std::array<const vertex*, 4> at{};
  std::array<int, 2> missing{};
  for (int triangle = 0; triangle < 2; ++triangle) {
    unsigned seen = 0;
    for (const vertex& corner : corners.subspan(3 * triangle, 3)) {
      const bool is_right = corner.position.x == box.right;
      const bool is_bottom = corner.position.y == box.bottom;
      if ((!is_right && corner.position.x != box.left) || (!is_bottom && corner.position.y != box.top)) {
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
  if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
  return at;
}

/// The rectangle that two triangles make when they are upright and their picture follows each axis alone, as
/// a picture scaled or mirrored does; nothing when they do not, or when they let anything through.
std::optional<cover_finder::rectangle> opaque_rectangle(const vertex* six) {
  const std::span corners(six, 6);
  std::optional<cover_finder::rectangle> made = opaque_box(corners);
  if (!made) return std::nullopt;
  const std::optional<std::array<const vertex*, 4>> at = corners_by_side(corners, *made);
  if (!at) return std::nullopt;
  const auto& [top_left, top_right, bottom_left, bottom_right] = *at;
  if (top_left->uv.x != bottom_left->uv.x || top_right->uv.x != bottom_right->uv.x ||
      top_left->uv.y != top_right->uv.y || bottom_left->uv.y != bottom_right->uv.y) {
    return std::nullopt;
  }
  made->top_left_uv = top_left->uv;
  made->bottom_right_uv = bottom_right->uv;
  return made;
}

/// The texels of a picture, along one axis, that a smooth sampling of the pixels from `first` to `end`
/// (excluded) can read.
std::pair<int, int> texels_read(float first_uv, float last_uv, float first_place, float last_place, int first,
                                int end, int size) {
  const auto texel_at = [&](double middle) {
    const double share = (middle - first_place) / (static_cast<double>(last_place) - first_place);
    return (first_uv + share * (static_cast<double>(last_uv) - first_uv)) * size - 0.5;
  };
  const double a = texel_at(first + 0.5);
  const double b = texel_at(end - 0.5);
  const int low = static_cast<int>(std::floor(std::min(a, b))) - texels_before;
  const int high = static_cast<int>(std::floor(std::max(a, b))) + texels_after;
  return {std::clamp(low, 0, size), std::clamp(high, 0, size)};
}

/// Whether the command's rectangles can be covers, by how it draws them.
bool may_cover(const draw_command& command) {
  switch (command.type) {
    case draw_command::kind::triangles: return command.blend == blend_mode::normal && command.count % 6 == 0;
    // A sheet lets through all that was not drawn on it.
    case draw_command::kind::end_layer:
    case draw_command::kind::begin_layer: break;
  }
  return false;
}

}  // namespace

cover_finder::cover_finder(const draw_list& list, const list_scan& scan) {
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const draw_command& command = list.commands[i];
    if (scan.layer_depth[i] > 0 || !may_cover(command)) continue;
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
  if (cover.left > box.left + edge_slack || cover.right < box.right - edge_slack ||
      cover.top > box.top + edge_slack || cover.bottom < box.bottom - edge_slack ||
      intersection(cover.clip, box) != box) {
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

std::optional<std::size_t> cover_finder::covering(const pixel_box& box) const {
  if (box.empty()) return std::nullopt;
  for (auto each = rectangles_.rbegin(); each != rectangles_.rend(); ++each) {
    if (covers(*each, box)) return each->command;
  }
  return std::nullopt;
}

}  // namespace platform
