// What the tests of the ads share: pictures to serve, and the events that were recorded.
#pragma once

#include <string>
#include <vector>

#include "support/rig.hpp"

namespace support {

/// A grey picture as a PNG file.
std::string plain_png(platform::runtime& runtime, platform::pixel_size size);

/// The fields of each analytics event of that name, in order.
std::vector<platform::text_fields> recorded(const rig& in, std::string_view event);

}  // namespace support
