/*
 * Makes flat pictures with the runtime's own PNG encoder and picks recorded analytics events by
 * name.
 */
#include "support/ad_samples.hpp"

namespace support {

std::string plain_png(platform::runtime& runtime, platform::pixel_size size) {
  // Four bytes per pixel, alpha included, so the grey is slightly transparent.
  const std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.width * size.height * 4), 200);
  return runtime.assets.graphics().encode_png({size, bytes});
}

std::vector<platform::text_fields> recorded(const rig& in, std::string_view event) {
  std::vector<platform::text_fields> found;
  for (const auto& [name, fields] : in.analytics.events) {
    if (name == event) found.push_back(fields);
  }
  return found;
}

}  // namespace support
