/*
 * Answers questions of containment and overlap by turning them into tests of a single point. Two
 * circles or two diamonds overlap when one centre lies in the other shape grown by both radii. A
 * box meets a circle or diamond when its point nearest the shape's centre lies in that shape.
 */
#include "quorvane/ui/map/mod_collisions.hpp"

#include <algorithm>
#include <cmath>

namespace quorvane::mod_collisions {
namespace {

using platform::point;
using platform::rect;

// Clamps each axis by itself: on a box from 0 to 10, an x of 14 becomes 10 and an x of 6 stays.
point nearest_in(const rect& box, point to) {
  return {std::max(box.left, std::min(to.x, box.right())), std::max(box.top, std::min(to.y, box.bottom()))};
}

}  // namespace

bool pointInRect(point at, const rect& box) {
  return box.contains(at);
}

bool pointInCircle(point at, const circle& shape) {
  const point away = at - shape.center;
  return away.x * away.x + away.y * away.y <= shape.r * shape.r;
}

bool pointInDiamond(point at, const diamond& shape) {
  const point away = at - shape.center;
  return std::abs(away.x) + std::abs(away.y) <= shape.r;
}

bool rectInRect(const rect& inner, const rect& outer) {
  return outer.contains({inner.left, inner.top}) && outer.contains({inner.right(), inner.bottom()});
}

// The radii are compared first because pointInCircle squares the difference. With outer 3 and
// inner 5, the -2 would become 4 and concentric circles would pass.
bool circleInCircle(const circle& inner, const circle& outer) {
  return outer.r >= inner.r && pointInCircle(inner.center, {outer.center, outer.r - inner.r});
}

// A negative difference fails by itself, since a sum of absolute values cannot be below zero.
bool diamondInDiamond(const diamond& inner, const diamond& outer) {
  return pointInDiamond(inner.center, {outer.center, outer.r - inner.r});
}

bool intersectRects(const rect& a, const rect& b) {
  return b.left <= a.right() && a.left <= b.right() && b.top <= a.bottom() && a.top <= b.bottom();
}

bool intersectCircles(const circle& a, const circle& b) {
  return pointInCircle(a.center, {b.center, a.r + b.r});
}

bool intersectDiamonds(const diamond& a, const diamond& b) {
  return pointInDiamond(a.center, {b.center, a.r + b.r});
}

bool intersectRectWithCircle(const rect& box, const circle& shape) {
  return pointInCircle(nearest_in(box, shape.center), shape);
}

bool intersectRectWithDiamond(const rect& box, const diamond& shape) {
  return pointInDiamond(nearest_in(box, shape.center), shape);
}

}  // namespace quorvane::mod_collisions
