/*
 * Keeps the popup effects as a constant table and turns a row into transition values for a given
 * screen. Each row holds the pose that the view enters from and, where it differs, the one that it
 * leaves to. The manager moves the view from the first and to the second, so the rest position is
 * never stated here. Fields without a value stay unset in the result.
 */
#include "quorvane/ui/popups/popup_effects.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace quorvane {
namespace {

/// How the view differs from its rest. Positions are fractions of the screen.
struct pose {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> xScale;
  std::optional<float> yScale;
  std::optional<float> rotation;
  std::optional<float> alpha;
};

struct effect_row {
  popup_effect effect;
  std::string_view name;
  pose entrance;
  /// Without one it leaves the way it came.
  std::optional<pose> exit;
};

constexpr float tiny = 0.001F;
// One whole turn, so the view has the same angle at both ends of the movement.
constexpr float turn = -360;

// Works on its own copy, so the shared poses below keep their alpha unset.
constexpr pose faded(pose plain, float alpha) {
  plain.alpha = alpha;
  return plain;
}

// Without a y_scale the height is left alone: spun(4) stretches only the width.
constexpr pose spun(float x_scale, std::optional<float> y_scale = std::nullopt) {
  return {.x = 0.5F, .y = 0.5F, .xScale = x_scale, .yScale = y_scale, .rotation = turn};
}

constexpr pose shrunk{.x = 0.5F, .y = 0.5F, .xScale = tiny, .yScale = tiny};
// The offset keeps the growth centred when scaling is from the top left: a view 1000 wide at scale
// 2, moved by -500, spans -500 to 1500.
constexpr pose enlarged{.x = -0.5F, .y = -0.5F, .xScale = 2, .yScale = 2};
constexpr pose edge_on{.x = 0.5F, .xScale = tiny};
constexpr pose right{.x = 1};
constexpr pose left{.x = -1};
constexpr pose above{.y = -1};
constexpr pose below{.y = 1};

using enum popup_effect;

constexpr auto effects = std::to_array<effect_row>({
    {none, "", {}},
    {fade, "fade", {.alpha = 0}},
    {zoomOutIn, "zoomOutIn", shrunk},
    {zoomOutInFade, "zoomOutInFade", faded(shrunk, tiny)},
    {zoomInOut, "zoomInOut", enlarged},
    {zoomInOutFade, "zoomInOutFade", faded(enlarged, tiny)},
    {flip, "flip", edge_on},
    {flipFadeOutIn, "flipFadeOutIn", faded(edge_on, tiny)},
    {zoomOutInRotate, "zoomOutInRotate", spun(tiny, tiny)},
    {zoomOutInFadeRotate, "zoomOutInFadeRotate", faded(spun(tiny), 0), faded(spun(tiny, tiny), 0)},
    {zoomInOutRotate, "zoomInOutRotate", spun(4), spun(2)},
    {zoomInOutFadeRotate, "zoomInOutFadeRotate", faded(spun(4), 0), faded(spun(2), 0)},
    {fromRight, "fromRight", right},
    {fromLeft, "fromLeft", left},
    {fromTop, "fromTop", above},
    {fromBottom, "fromBottom", below},
    {slideLeft, "slideLeft", right, left},
    {slideRight, "slideRight", left, right},
    {slideDown, "slideDown", above, below},
    {slideUp, "slideUp", below, above},
    {crossfade, "crossfade", {.alpha = tiny}},
});

// The result is used without a test for the end, so every popup_effect needs a row in the table.
// Add the row together with any new enumerator.
const effect_row& row_of(popup_effect effect) {
  return *std::ranges::find(effects, effect, &effect_row::effect);
}

platform::transition_params on_screen(const pose& wanted, platform::size screen) {
  platform::transition_params values{
      .xScale = wanted.xScale, .yScale = wanted.yScale, .rotation = wanted.rotation, .alpha = wanted.alpha};
  // Only positions depend on the screen: an x of -1 on a screen 1000 wide becomes -1000, while
  // scales, rotation and alpha pass through unchanged.
  if (wanted.x) values.x = *wanted.x * screen.width;
  if (wanted.y) values.y = *wanted.y * screen.height;
  return values;
}

}  // namespace

popup_effect popup_effect_by_name(std::string_view name) {
  const auto* const row = std::ranges::find(effects, name, &effect_row::name);
  return row == effects.end() ? none : row->effect;
}

platform::transition_params entrance_values(popup_effect effect, platform::size screen) {
  return on_screen(row_of(effect).entrance, screen);
}

platform::transition_params exit_values(popup_effect effect, platform::size screen) {
  const effect_row& row = row_of(effect);
  // fromRight has no exit pose and goes back to the right, while slideLeft enters from the right
  // and leaves to the left.
  return on_screen(row.exit.value_or(row.entrance), screen);
}

}  // namespace quorvane
