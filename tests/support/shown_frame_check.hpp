// Presents every frame of a headless game in a real window, as the desktop host does: only where it differs
// from the frame before, and through a swap. What the X server then shows in the window must equal the whole
// frame drawn anew, between black bars. Any pixel that differs is a fault.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"
#include "platform/desktop/sdl_graphics.hpp"
#include "support/frame_tally.hpp"

namespace support {

class shown_frame_check : public frame_tally {
public:
  /// The host must draw through `window`, whose renderer is that of a window on X11. The frames are drawn at
  /// `scale` pixels a unit, in the middle of the window.
  shown_frame_check(platform::headless& host, platform::sdl_graphics& window, float scale);

private:
  void check_frame();
  /// The frame to come drawn whole, as the window would show it were it drawn into a texture, or straight
  /// into the window.
  platform::bitmap drawn_in_a_texture(SDL_Point origin);
  platform::bitmap drawn_in_the_window(SDL_Point origin);
  /// What the X server shows in the window, once it has done all that was asked of it.
  platform::bitmap shown() const;
  /// Each pixel must have the colour of `wanted`. `when` is added to the name of the stop in a fault.
  void compare(const platform::bitmap& shown, const platform::bitmap& wanted, const std::string& when);

  platform::headless& host_;
  platform::sdl_graphics& window_;
  float scale_;
  platform::scanned_list shown_;
  platform::scanned_list next_;
  int frame_ = 0;
  platform::lifetime life_;
};

}  // namespace support
