// An unseen sheet over the whole screen. It keeps the game from taking touches while the player is on the
// way to a link or a video, and outlasts scene changes.
#pragma once

#include "platform/runtime.hpp"

namespace quorvane {

class touch_mask {
public:
  explicit touch_mask(platform::runtime& runtime) : runtime_(runtime) {}

  /// A video is playing, which does not suspend the app. Whoever hears of its end hides the mask.
  bool is_held = false;

  void mask_show();
  void mask_hide();
  /// Hides the mask a second after the app is back in the foreground, or after two if it never left.
  void hide_on_return();

private:
  platform::runtime& runtime_;
  platform::handle<platform::display_object> sheet_;
  platform::lifetime watch_;
};

}  // namespace quorvane
