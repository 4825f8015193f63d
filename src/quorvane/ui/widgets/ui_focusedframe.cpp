/*
 * Dims an area around a hole by laying four bands along the hole's sides, then, if asked, a
 * stepped curve at each of its corners. All of it is built in the constructor from the options and
 * does not follow later changes to them.
 */
#include "quorvane/ui/widgets/ui_focusedframe.hpp"

#include <cmath>

#include "platform/display/shapes.hpp"

namespace quorvane {
namespace {

using platform::rect;

constexpr float band_alpha = 128 / 255.0F;
constexpr float corner_alpha = 100 / 255.0F;

}  // namespace

ui_focusedframe::ui_focusedframe(platform::stage& stage, const focusedframe_options& options) : group(stage) {
  const rect& area = options.rect;
  rect hole = options.focusedRect;
  // The hole is given relative to the area: an area left of 100 and a hole left of 20 put its edge
  // at 120.
  hole.left += area.left;
  hole.top += area.top;

  platform::color ink = options.color;
  ink.a = options.alpha.value_or(band_alpha);
  // The top and bottom bands span the full width and the side bands only the hole's height, so no
  // two bands overlap and darken each other.
  add<platform::rectangle>(rect{area.left, area.top, area.width, hole.top - area.top}, ink);
  add<platform::rectangle>(rect{area.left, hole.top, hole.left - area.left, hole.height}, ink);
  add<platform::rectangle>(rect{hole.right(), hole.top, area.right() - hole.right(), hole.height}, ink);
  add<platform::rectangle>(rect{area.left, hole.bottom(), area.width, area.bottom() - hole.bottom()}, ink);

  if (options.rounded) {
    ink.a = options.alpha.value_or(corner_alpha);
    add_corner({hole.left, hole.top}, 90, options.radius, ink);
    add_corner({hole.right(), hole.top}, 180, options.radius, ink);
    add_corner({hole.left, hole.bottom()}, 0, options.radius, ink);
    add_corner({hole.right(), hole.bottom()}, -90, options.radius, ink);
  }
  if (options.blockTouch) swallow_input();
}

// Unturned, it is the bottom-left corner: strips that widen towards the bottom.
void ui_focusedframe::add_corner(platform::point at, float turn, int radius, platform::color ink) {
  group& corner = add();
  corner.set_position(at);
  corner.rotation = turn;
  for (int i = 1; i <= radius; ++i) {
    // The circle's height gives the width: for a radius of 10, strip 6 is 10 - sqrt(100 - 36) = 2
    // wide with its middle at y -5, and strip 10 is 10 wide at y -1.
    const auto strip_width = static_cast<float>(radius - std::sqrt(radius * radius - i * i));
    corner.add<platform::rectangle>(rect::around({0, static_cast<float>(i - radius - 1)}, {strip_width, 1}),
                                    ink);
  }
}

}  // namespace quorvane
