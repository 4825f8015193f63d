// Rectangles, with square or round corners, and lines.
#pragma once

#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

class rectangle : public display_object {
public:
  /// Centred on the box's centre.
  rectangle(platform::stage& stage, const rect& box, color fill_color = {}, float corner_radius = 0);

  float cornerRadius = 0;
  /// The outline straddles the edge.
  float strokeWidth = 0;
  color stroke;

  void set_size(size extent) { size_ = extent; }
  rect local_bounds() const override { return rect::around({}, size_); }

protected:
  void draw(painter& with) const override;

private:
  size size_;
};

/// Straight strokes in the fill colour, through points given in the parent's space.
class line : public display_object {
public:
  line(platform::stage& stage, std::vector<point> points, color stroke_color = {}, float stroke_width = 1);

  float strokeWidth = 1;

  rect local_bounds() const override;

protected:
  void draw(painter& with) const override;
  point pivot() const override { return {}; }

private:
  std::vector<point> points_;
};

}  // namespace platform
