/*
 * Decodes a picture on a thread of its own or, failing that, inside upload(), which hands the
 * pixels to the renderer on the caller's thread. The shared byte count includes a texture for its
 * whole life, uploaded or not.
 */
#include "platform/desktop/lazy_texture.hpp"

#include <chrono>
#include <utility>

namespace platform {

lazy_texture::lazy_texture(std::shared_ptr<texture_device> device, pixel_size size, bool is_opaque,
                           pixel_source source)
    : texture(size, is_opaque), device_(std::move(device)), source_(std::move(source)) {
  device_->texture_bytes += byte_count();
}

lazy_texture::~lazy_texture() {
  device_->texture_bytes -= byte_count();
}

void lazy_texture::decode_in_background() {
  // A decode already under way, or finished and not yet collected, is not started twice.
  if (needs_upload() && !decoding_.valid()) {
    decoding_ = std::async(std::launch::async, [this] { return decode(); });
  }
}

bool lazy_texture::is_decoded() const {
  return decoding_.valid() && decoding_.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

lazy_texture::decoded lazy_texture::decode() const {
  decoded made{source_()};
  if (made.pixels && !is_opaque()) made.opacity = opacity_map(*made.pixels);
  return made;
}

bool lazy_texture::upload() {
  // get() waits for a running decode and empties the future, so a later reload can start another.
  decoded made = decoding_.valid() ? decoding_.get() : decode();
  if (made.pixels) {
    uploaded_ = device_->renderer->upload(*made.pixels);
    ++upload_count_;
    opacity_ = std::move(made.opacity);
  }
  // Without its source a damaged picture no longer needs an upload, so it is not tried again.
  if (!made.pixels || !is_reloadable) source_ = nullptr;
  return made.pixels.has_value();
}

bool lazy_texture::is_opaque_within(const pixel_box& pixels) const {
  return uploaded_ && (is_opaque() || opacity_.is_opaque(pixels));
}

}  // namespace platform
