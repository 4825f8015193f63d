// The standard easing equations.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// clang-format off
enum class easing {
  linear,
  inSine,    outSine,    inOutSine,    outInSine,
  inQuad,    outQuad,    inOutQuad,    outInQuad,
  inCubic,   outCubic,   inOutCubic,   outInCubic,
  inExpo,    outExpo,    inOutExpo,    outInExpo,
  inCirc,    outCirc,    inOutCirc,    outInCirc,
  inBack,    outBack,    inOutBack,    outInBack,
  inElastic, outElastic, inOutElastic, outInElastic,
  inBounce,  outBounce,  inOutBounce,  outInBounce,
};
// clang-format on

std::optional<easing> easing_by_name(std::string_view name);

/// How far the value has come when `progress` of the time, from 0 to 1, has passed.
float ease(easing curve, float progress);

inline float ease(easing curve, float elapsed, float duration, float start, float change) {
  return start + change * ease(curve, duration > 0 ? elapsed / duration : 1);
}

}  // namespace platform
