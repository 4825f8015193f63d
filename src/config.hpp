// The build settings: the editions there are, and the content area that every layout is drawn in.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.hpp"

namespace app::config {

struct edition {
  /// As in the app info's "gametype", and the name of its resource and data folders.
  std::string_view name;
  std::string_view title;
};

/// The first is the one that starts unless another is asked for.
inline constexpr std::array editions{edition{"gloamfinch", "Gloamfinch"},
                                     edition{"tarnwhistle", "Tarnwhistle"}};

/// For a screen of that many pixels: 640 to 768 units wide and 960 to 1136 high, as near to the screen's
/// proportions as that allows.
platform::size content_area(platform::pixel_size screen);

}  // namespace app::config
