/*
 * Checks each frame when it ends by drawing it twice: redraw() brings the kept picture up to date
 * from the damage alone, and a screenshot draws everything anew. The damage is the difference
 * between the draw lists of the last frame and this one. count() may take a region out of it, so
 * it runs before the redraw.
 */
#include "support/kept_frame_check.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

platform::sdl_graphics& real_renderer(platform::headless& host) {
  auto* graphics = dynamic_cast<platform::sdl_graphics*>(&host.runtime().assets.graphics());
  if (!graphics) throw std::logic_error("the kept frame is checked on the real renderer only");
  return *graphics;
}

}  // namespace

kept_frame_check::kept_frame_check(platform::headless& host, float scale)
    : host_(host), graphics_(real_renderer(host)), scale_(scale) {
  host.frame_ended.connect(life_, [this] { check_frame(); });
}

void kept_frame_check::check_frame() {
  ++frame_;
  const platform::size content = host_.runtime().stage.content_size();
  next_.repaint([&](platform::draw_list& list) {
    host_.runtime().stage.paint(
        list, {static_cast<int>(content.width * scale_), static_cast<int>(content.height * scale_)});
  });
  platform::frame_damage damage = platform::damage_between(shown_, next_);
  if (!damage.whole) {
    for (const platform::pixel_box& region : damage.regions) {
      // A region of 64 by 100 pixels in a frame of 640 by 1000 adds 0.01. This precedes count(),
      // so a region left out on purpose is included.
      partial_share +=
          static_cast<double>(region.area()) / (next_.list().size.width * next_.list().size.height);
    }
  }
  // A frame with nothing to draw is held against the whole frame too: damage missed there shows at once.
  count(damage);

  const platform::bitmap kept = graphics_.redraw(next_, damage);
  const platform::bitmap whole = host_.screenshot(scale_);
  // Swapped before the early returns, so that the next frame is compared with this one even after
  // a fault.
  std::swap(shown_, next_);
  if (kept.size != whole.size) {
    // Pictures of different sizes can't be compared by pixel, so the whole frame counts as wrong.
    faults_.push_back({stop, frame_, whole.size.width * whole.size.height, {}});
    return;
  }
  if (kept.bytes == whole.bytes) return;
  fault found{stop, frame_, 0, {}};
  for (int y = 0; y < whole.size.height; ++y) {
    for (int x = 0; x < whole.size.width; ++x) {
      if (kept.at(x, y) == whole.at(x, y)) continue;
      if (found.pixels++ == 0) found.at = {static_cast<float>(x), static_cast<float>(y)};
    }
  }
  if (found.pixels > 0) faults_.push_back(std::move(found));
}

}  // namespace support
