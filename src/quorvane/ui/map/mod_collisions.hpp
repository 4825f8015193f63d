// Tests of containment and overlap among points, rectangles, circles and diamonds. Edges count as inside.
#pragma once

#include "platform/geometry.hpp"

namespace quorvane::mod_collisions {

struct circle {
  platform::point center;
  float r = 0;
};

/// The points whose distances from the centre along the two axes add up to no more than r.
struct diamond {
  platform::point center;
  float r = 0;
};

bool pointInRect(platform::point at, const platform::rect& box);
bool pointInCircle(platform::point at, const circle& shape);
bool pointInDiamond(platform::point at, const diamond& shape);

bool rectInRect(const platform::rect& inner, const platform::rect& outer);
bool circleInCircle(const circle& inner, const circle& outer);
bool diamondInDiamond(const diamond& inner, const diamond& outer);

bool intersectRects(const platform::rect& a, const platform::rect& b);
bool intersectCircles(const circle& a, const circle& b);
bool intersectDiamonds(const diamond& a, const diamond& b);
bool intersectRectWithCircle(const platform::rect& box, const circle& shape);
bool intersectRectWithDiamond(const platform::rect& box, const diamond& shape);

}  // namespace quorvane::mod_collisions
