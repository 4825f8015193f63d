/*
 * Draws rectangles and polylines as convex fills and shaded rings. A plain rectangle is a single
 * quad; one with round corners or a stroke is built from outlines at several margins, which all
 * have the same number of points so that ring() can pair them one to one. A line draws a separate
 * strip for each segment.
 */
#include "platform/display/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/display/painter.hpp"

namespace platform {
namespace {

constexpr std::size_t points_per_corner = 9;
using outline = std::array<point, 4 * points_per_corner>;

/// The rectangle's edge, clockwise, moved outwards by `margin`.
outline outline_of(size extent, float radius, float margin) {
  constexpr std::array<point, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  const float round = radius > 0 ? std::max(0.0F, radius + margin) : 0;
  // A width of 100, radius 10 and margin 2 give round = 12 and reach.x = 40, so the side lies at
  // 52.
  const point reach{extent.width / 2 + margin - round, extent.height / 2 + margin - round};

  outline points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::size_t corner = i / points_per_corner;
    // Point 13 is the fifth of corner 1: 1 + 4 / 8 = 1.5 quarter turns, or 135 degrees.
    const float quarters = corner + static_cast<float>(i % points_per_corner) / (points_per_corner - 1);
    const float angle = quarters * std::numbers::pi_v<float> / 2;
    points[i] = {corners[corner].x * reach.x + round * std::cos(angle),
                 corners[corner].y * reach.y + round * std::sin(angle)};
  }
  return points;
}

color transparent(color of) {
  return {of.r, of.g, of.b, 0};
}

}  // namespace

rectangle::rectangle(platform::stage& stage, const rect& box, color fill_color, float corner_radius)
    : display_object(stage), cornerRadius(corner_radius), size_{box.width, box.height} {
  set_position(box.center());
  fill = fill_color;
}

void rectangle::draw(painter& with) const {
  if (cornerRadius <= 0 && strokeWidth <= 0) return with.quad(local_bounds(), fill);
  // Polygons and rings, unlike quads, are not tested by the painter. The stroke adds half its
  // width on each side.
  if (!with.can_see(rect::around({}, {size_.width + strokeWidth, size_.height + strokeWidth}))) return;

  // A 60 by 20 box takes a radius of at most 10; more would make opposite corners overlap.
  const float radius = std::min({cornerRadius, size_.width / 2, size_.height / 2});
  const auto edge = [&](float margin) { return outline_of(size_, radius, margin); };
  // The renderer does not smooth edges, so they fade out over one pixel.
  const float pixel = 1 / with.now.space.scale();
  const float half_stroke = strokeWidth / 2;

  with.convex_polygon(edge(0), fill);
  if (strokeWidth <= 0) return with.ring(edge(0), fill, edge(pixel), transparent(fill));

  with.ring(edge(-half_stroke - pixel), transparent(stroke), edge(-half_stroke), stroke);
  with.ring(edge(-half_stroke), stroke, edge(half_stroke), stroke);
  with.ring(edge(half_stroke), stroke, edge(half_stroke + pixel), transparent(stroke));
}

line::line(platform::stage& stage, std::vector<point> points, color stroke_color, float stroke_width)
    : display_object(stage), strokeWidth(stroke_width), points_(std::move(points)) {
  fill = stroke_color;
}

rect line::local_bounds() const {
  rect bounds;
  for (const point each : points_) bounds = united(bounds, rect::around(each, {strokeWidth, strokeWidth}));
  return bounds;
}

void line::draw(painter& with) const {
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const point from = points_[i - 1];
    const point to = points_[i];
    // Equal points have no direction, and their length of 0 would be a divisor below.
    if (from == to) continue;
    // The segment turned a quarter and scaled: from (0, 0) to (10, 0) with a width of 4 it is (0,
    // 2).
    const point aside = point{from.y - to.y, to.x - from.x} * (strokeWidth / 2 / length(to - from));
    with.convex_polygon(std::array{from + aside, to + aside, to - aside, from - aside}, fill);
  }
}

}  // namespace platform
