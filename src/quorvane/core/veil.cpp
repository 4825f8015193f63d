/*
 * Lays a black rectangle over the stage's content area, as a child of the given group, and returns
 * it for further changes.
 */
#include "quorvane/core/veil.hpp"

#include "platform/display/shapes.hpp"

namespace quorvane {

platform::display_object& add_veil(platform::group& parent, float opacity) {
  auto& veil = parent.add<platform::rectangle>(parent.stage().content_rect(), platform::color::black());
  veil.alpha = opacity;
  veil.isHitTestable = true;
  veil.swallow_input();
  return veil;
}

}  // namespace quorvane
