// The ways in which a popup comes and goes.
#pragma once

#include <string_view>

#include "platform/geometry.hpp"
#include "platform/transitions.hpp"

namespace quorvane {

enum class popup_effect {
  none,
  fade,
  zoomOutIn,
  zoomOutInFade,
  zoomInOut,
  zoomInOutFade,
  flip,
  flipFadeOutIn,
  zoomOutInRotate,
  zoomOutInFadeRotate,
  zoomInOutRotate,
  zoomInOutFadeRotate,
  fromRight,
  fromLeft,
  fromTop,
  fromBottom,
  slideLeft,
  slideRight,
  slideDown,
  slideUp,
  crossfade,
};

/// `none` for a name that is no effect.
popup_effect popup_effect_by_name(std::string_view name);

/// The values that the popup's view starts from, and those that it leaves to, on a screen of that size.
platform::transition_params entrance_values(popup_effect effect, platform::size screen);
platform::transition_params exit_values(popup_effect effect, platform::size screen);

}  // namespace quorvane
