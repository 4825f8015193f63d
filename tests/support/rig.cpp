#include "support/rig.hpp"

#include <cmath>

namespace support {
namespace {

constexpr const char* debian_font = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

}  // namespace

rig::rig(rig_options options) : options_(std::move(options)) {
  if (options_.resources.empty()) {
    options_.resources = scratch_.path() / "resources";
    // The font comes from the system, so a machine without it fails here, in value().
    write_resource("res/fonts/Quicksand-Bold.ttf", platform::read_file(debian_font).value());
  }
  start_host(platform::virtual_clock::default_epoch);
}

void rig::restart() {
  // Read before the reset, since the clock goes with the host. The old host is gone before the new
  // one opens the same folders.
  const std::int64_t epoch_seconds = host_->clock().epoch_seconds();
  host_.reset();
  start_host(epoch_seconds);
}

void rig::start_host(std::int64_t epoch_seconds) {
  host_ = std::make_unique<platform::headless>(platform::headless_options{
      .folders = platform::folder_paths::below(scratch_.path(), options_.resources),
      .content_size = options_.content_size,
      .device = options_.device,
      .seed = options_.seed,
      .epoch_seconds = epoch_seconds,
      .graphics = options_.graphics,
      .audio = &audio,
      .http = options_.real_http ? nullptr : &http,
      .services = platform::outside_services{links, options_.social ? *options_.social : absent_.social,
                                             options_.games ? *options_.games : absent_.games, analytics,
                                             options_.sharing ? *options_.sharing : absent_.sharing,
                                             notifications, ads},
  });
  // Each host has a new stage, so the listener is connected anew; the list of errors keeps
  // growing.
  stage().error.connect(life_, [this](std::string_view message) { errors.emplace_back(message); });
}

void rig::write_resource(const std::string& name, std::string_view content) {
  scratch_.write("resources/" + name, content);
}

void rig::write_picture(const std::string& name, platform::pixel_size size, platform::color fill) {
  platform::bitmap pixels{size};
  for (int i = 0; i < size.width * size.height; ++i) {
    for (const float channel : {fill.r, fill.g, fill.b, fill.a}) {
      // Scales 0 to 1 up to 0 to 255 with rounding: 0.5 gives 127.5 and is stored as 128.
      pixels.bytes.push_back(std::lround(channel * 255));
    }
  }
  write_resource(name, runtime().assets.graphics().encode_png(pixels));
}

std::array<std::uint8_t, 4> rig::pixel_at(platform::point at) {
  return host_->screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y));
}

}  // namespace support
