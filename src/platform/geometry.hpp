// Points, boxes, transforms and colours. The origin is the top-left corner and y grows downwards.
#pragma once

namespace platform {

struct point {
  float x = 0;
  float y = 0;

  friend point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
  friend point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
  friend point operator*(point a, float factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(point, point) = default;
};

float length(point vector);

struct size {
  float width = 0;
  float height = 0;

  point center() const { return {width / 2, height / 2}; }
  friend bool operator==(size, size) = default;
};

struct pixel_size {
  int width = 0;
  int height = 0;

  friend bool operator==(pixel_size, pixel_size) = default;
};

/// Whole pixels, the right and bottom edges excluded.
struct pixel_box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  long long area() const { return empty() ? 0 : static_cast<long long>(width()) * height(); }
  friend bool operator==(const pixel_box&, const pixel_box&) = default;
};

pixel_box intersection(const pixel_box& a, const pixel_box& b);
/// The smallest box around both. An empty box adds nothing.
pixel_box united(const pixel_box& a, const pixel_box& b);

struct rect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  static rect around(point center, size extent) {
    return {center.x - extent.width / 2, center.y - extent.height / 2, extent.width, extent.height};
  }

  float right() const { return left + width; }
  float bottom() const { return top + height; }
  point center() const { return {left + width / 2, top + height / 2}; }
  bool empty() const { return !(width > 0 && height > 0); }
  /// Edges included.
  bool contains(point p) const { return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom(); }
  friend bool operator==(const rect&, const rect&) = default;
};

rect intersection(const rect& a, const rect& b);
/// The smallest box around both. An empty box adds nothing.
rect united(const rect& a, const rect& b);

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static transform translation(point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  /// Clockwise, in degrees.
  static transform rotation(float degrees);

  point apply(point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the mapped one.
  rect apply(const rect& box) const;
  bool invertible() const { return a * d != b * c; }
  /// The identity when there is no inverse.
  transform inverse() const;
  /// The larger of the factors by which the two axes are stretched.
  float scale() const;

  /// `outer * inner` applies inner first.
  friend transform operator*(const transform& outer, const transform& inner) {
    const point origin = outer.apply(point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

/// Channels from 0 to 1, not premultiplied. Values beyond that range are drawn as its ends.
struct color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr color from_bytes(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
  }
  static constexpr color black(float alpha = 1) { return {0, 0, 0, alpha}; }
  static constexpr color white(float alpha = 1) { return {1, 1, 1, alpha}; }
  friend bool operator==(const color&, const color&) = default;
};

}  // namespace platform
