/*
 * Turns a curve's name into its enumerator, and a share of the time into a share of the way. Both
 * rest on one numbering: zero is linear, then each family takes four values, one for each form.
 * The lookup counts through that numbering and the evaluation divides it back, so the enumeration,
 * the family table and the form names must change together.
 */
#include "platform/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float out_bounce(float t) {
  // This is 2.75 squared, and with it neighbouring arcs meet at 1: at t = 1 / 2.75 the second
  // gives 0.5 * 0.5 + 0.75.
  constexpr float steepness = 7.5625F;
  const auto arc = [t](float centre, float floor) {
    const float from_centre = t - centre / 2.75F;
    return steepness * from_centre * from_centre + floor;
  };
  if (t < 1 / 2.75F) return arc(0, 0);
  if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
  if (t < 2.5F / 2.75F) return arc(2.25F, 0.9375F);
  return arc(2.625F, 0.984375F);
}

/// A family is given by its "in" curve; the other three are that curve mirrored and joined. Back and
/// Elastic swing wider in the halves of their inOut form.
struct family {
  std::string_view name;
  float (*in)(float t, bool in_out);
};

// In the order of the enumeration.
constexpr std::array<family, 8> families{{
    {"Sine", [](float t, bool) { return 1 - std::cos(t * pi / 2); }},
    {"Quad", [](float t, bool) { return t * t; }},
    {"Cubic", [](float t, bool) { return t * t * t; }},
    {"Expo", [](float t, bool) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, bool) { return 1 - std::sqrt(1 - t * t); }},
    {"Back",
     [](float t, bool in_out) {
       const float overshoot = in_out ? 1.70158F * 1.525F : 1.70158F;
       return t * t * ((overshoot + 1) * t - overshoot);
     }},
    {"Elastic",
     [](float t, bool in_out) {
       const float period = in_out ? 0.45F : 0.3F;
       return t <= 0 ? 0 : -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
     }},
    {"Bounce", [](float t, bool) { return 1 - out_bounce(1 - t); }},
}};

enum class form { in, out, in_out, out_in };
constexpr std::array<std::string_view, 4> form_names{"in", "out", "inOut", "outIn"};

}  // namespace

std::optional<easing> easing_by_name(std::string_view name) {
  if (name == "linear") return easing::linear;
  int value = 1;
  for (const family& curve : families) {
    for (const std::string_view prefix : form_names) {
      // The rest of the name must match whole: "inOutSine" passes by "in", which leaves "OutSine",
      // and is found under "inOut" with the value 3.
      if (name.starts_with(prefix) && name.substr(prefix.size()) == curve.name) return easing{value};
      ++value;
    }
  }
  return std::nullopt;
}

float ease(easing curve, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (curve == easing::linear) return progress;

  // Undoes the count of easing_by_name(): outCubic is 10, so index 9 gives family 2 and form 1.
  const auto index = static_cast<std::size_t>(curve) - 1;
  const auto shape = static_cast<form>(index % form_names.size());
  const auto in = [&](float t) { return families[index / form_names.size()].in(t, shape == form::in_out); };
  const auto out = [&](float t) { return 1 - in(1 - t); };
  // Each half of the time runs a whole curve at half height: inOutQuad at 0.25 is in(0.5) / 2 =
  // 0.125.
  const float twice = 2 * progress;
  switch (shape) {
    case form::in: return in(progress);
    case form::out: return out(progress);
    case form::in_out: return (twice < 1 ? in(twice) : 1 + out(twice - 1)) / 2;
    case form::out_in: return (twice < 1 ? out(twice) : 1 + in(twice - 1)) / 2;
  }
  return progress;
}

}  // namespace platform
