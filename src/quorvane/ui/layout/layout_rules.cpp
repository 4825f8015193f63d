/*
 * Converts the sizes and positions of layout files into the units of a parent's box by plain
 * arithmetic, with no state.
 */
#include "quorvane/ui/layout/layout_rules.hpp"

namespace quorvane {
namespace {

float percent(float share, float whole) {
  return share * whole / 100;
}

// Turns y over, since the result counts from the top. In a box of 400 by 200, (10, 20) becomes
// (10, 180) with units 0 and 0, (390, 20) with 1 and 1, and (40, 160) with 2 and 2.
platform::point by_units(platform::point at, int x_unit, int y_unit, platform::size box) {
  platform::point result{at.x, box.height - at.y};
  if (x_unit == 1) result.x = box.width - at.x;
  if (x_unit == 2) result.x = percent(at.x, box.width);
  if (y_unit == 1) result.y = at.y;
  if (y_unit == 2) result.y = box.height - percent(at.y, box.height);
  return result;
}

}  // namespace

std::optional<platform::size> size_in(const layout_size& size, platform::size box) {
  const auto [width, height] = size.value;
  switch (size.code.value_or(0)) {
    case 0: return size.value;
    case 1: return {{percent(width, box.width), percent(height, box.height)}};
    // In a box of 400 by 200, (20, 10) leaves 380 by 190.
    case 2: return {{box.width - width, box.height - height}};
    case 3: return {{percent(width, box.width), height}};
    case 4: return {{width, percent(height, box.height)}};
    default: return std::nullopt;
  }
}

platform::point position_in(const layout_position& position, platform::size box) {
  if (position.y_unit) return by_units(position.value, position.code, *position.y_unit, box);
  switch (position.code) {
    case 0:
    case 5: return by_units(position.value, 0, 0, box);
    case 2: return by_units(position.value, 1, 1, box);
    case 3: return by_units(position.value, 1, 0, box);
    case 4: return by_units(position.value, 2, 2, box);
    // Code 1 already counts from the top-left and passes unchanged, as does an unknown code.
    default: return position.value;
  }
}

}  // namespace quorvane
