/*
 * Fits a screen into the allowed content sizes by limiting first its proportions, then the height,
 * then the width. Each later step recomputes the other side from the limited aspect, so the
 * proportions hold apart from rounding.
 */
#include "config.hpp"

#include <algorithm>
#include <cmath>

namespace app::config {
namespace {

constexpr double min_aspect = 1.3333;
constexpr double max_aspect = 1.775;
constexpr double min_height = 960;
constexpr double max_height = 1136;
constexpr double min_width = 640;
constexpr double max_width = 768;

}  // namespace

platform::size content_area(platform::pixel_size screen) {
  double width = screen.width;
  double height = screen.height;

  // A 1080x1920 screen has an aspect of 1.778, cut to 1.775; its height drops to 1136 and its
  // width becomes 640.
  double aspect = height / width;
  if (aspect < min_aspect) {
    aspect = min_aspect;
    width = height / aspect;
  } else if (aspect > max_aspect) {
    aspect = max_aspect;
    height = width * aspect;
  }
  if (height < min_height || height > max_height) {
    height = std::clamp(height, min_height, max_height);
    width = std::round(height / aspect);
  }
  // For 600x960 the width rises to 640 and the height follows to 1024, still within its limits.
  if (width < min_width || width > max_width) {
    width = std::clamp(width, min_width, max_width);
    height = std::round(width * aspect);
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace app::config
