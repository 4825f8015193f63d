/*
 * Works out overlaps, surrounding boxes and affine maps for the header's value types; results
 * depend on the arguments alone, so calls need no order.
 */
#include "platform/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

float length(point vector) {
  return std::hypot(vector.x, vector.y);
}

pixel_box intersection(const pixel_box& a, const pixel_box& b) {
  const pixel_box both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
  // Boxes that miss each other would give negative extents; every empty result becomes the same
  // zero box, so they compare equal.
  return both.empty() ? pixel_box{} : both;
}

pixel_box united(const pixel_box& a, const pixel_box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

rect intersection(const rect& a, const rect& b) {
  const float left = std::max(a.left, b.left);
  const float top = std::max(a.top, b.top);
  // Without overlap the extent is clamped to 0 but the corner stays: spans 0 to 10 and 20 to 30
  // give left 20, width 0.
  return {left, top, std::max(0.0F, std::min(a.right(), b.right()) - left),
          std::max(0.0F, std::min(a.bottom(), b.bottom()) - top)};
}

rect united(const rect& a, const rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const float left = std::min(a.left, b.left);
  const float top = std::min(a.top, b.top);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

transform transform::rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

rect transform::apply(const rect& box) const {
  // Absolute values add up each side's reach whatever its sign: a quarter turn makes 10 by 20 into
  // 20 by 10.
  return rect::around(apply(box.center()), {std::abs(a) * box.width + std::abs(c) * box.height,
                                            std::abs(b) * box.width + std::abs(d) * box.height});
}

transform transform::inverse() const {
  if (!invertible()) return {};
  const float det = a * d - b * c;
  // The offset is mapped back too: scaling by 2 with tx 6 inverts to 0.5 with tx -3.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

float transform::scale() const {
  return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace platform
