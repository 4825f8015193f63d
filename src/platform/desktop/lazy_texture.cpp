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
  if (needs_upload() && !decoding_.valid()) decoding_ = std::async(std::launch::async, std::ref(source_));
}

bool lazy_texture::is_decoded() const {
  return decoding_.valid() && decoding_.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

bool lazy_texture::upload() {
  const std::optional<bitmap> pixels = decoding_.valid() ? decoding_.get() : source_();
  if (pixels) uploaded_ = device_->renderer->upload(*pixels);
  if (!pixels || !is_reloadable) source_ = nullptr;
  return pixels.has_value();
}

}  // namespace platform
