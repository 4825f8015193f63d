#include "platform/desktop/sdl_graphics.hpp"

#include <chrono>
#include <future>
#include <utility>

#include <malloc.h>

#include "platform/desktop/pictures.hpp"
#include "platform/desktop/plain_png.hpp"
#include "platform/desktop/sdl_typeface.hpp"

namespace platform {

struct sdl_graphics::device {
  std::unique_ptr<sdl_renderer> renderer;
  std::size_t texture_bytes = 0;
};

class sdl_graphics::lazy_texture final : public texture {
public:
  lazy_texture(std::shared_ptr<device> owner, pixel_size size, bool is_opaque,
               std::future<std::optional<bitmap>> pixels)
      : texture(size, is_opaque), device_(std::move(owner)), pixels_(std::move(pixels)) {
    device_->texture_bytes += byte_count();
  }
  ~lazy_texture() override { device_->texture_bytes -= byte_count(); }

  bool is_waiting() const { return pixels_.valid(); }
  bool is_decoded() const { return pixels_.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }
  SDL_Texture* get() const { return uploaded_.get(); }

  bool upload() {
    if (const auto pixels = pixels_.get()) uploaded_ = device_->renderer->upload(*pixels);
    return uploaded_ != nullptr;
  }

private:
  std::size_t byte_count() const { return std::size_t{4} * size().width * size().height; }

  std::shared_ptr<device> device_;
  std::future<std::optional<bitmap>> pixels_;
  sdl_texture_ptr uploaded_;
};

sdl_graphics::sdl_graphics(std::unique_ptr<sdl_renderer> window)
    : device_(std::make_shared<device>(device{std::move(window)})),
      decodes_ahead_(device_->renderer != nullptr) {
  // Left to itself the allocator soon takes pictures from its heaps, which never give the memory back.
  constexpr int large_block = 256 * 1024;
  if (decodes_ahead_) mallopt(M_MMAP_THRESHOLD, large_block);
}

texture_ptr sdl_graphics::load_texture(std::string file_bytes, picture_use use) {
  const auto size = picture_size(file_bytes);
  if (!size) return nullptr;

  const bool is_opaque = use == picture_use::image && is_opaque_picture(file_bytes);
  auto decode_file = [file_bytes = std::move(file_bytes), use, is_opaque]() mutable {
    std::optional<bitmap> pixels = decode_picture(std::exchange(file_bytes, {}));
    if (pixels && use == picture_use::mask) brightness_to_alpha(*pixels);
    if (pixels && !is_opaque) premultiply(*pixels);
    return pixels;
  };
  const auto when = decodes_ahead_ ? std::launch::async : std::launch::deferred;
  auto made =
      std::make_shared<lazy_texture>(device_, *size, is_opaque, std::async(when, std::move(decode_file)));
  if (decodes_ahead_) decoding_.push_back(made);
  return made;
}

texture_ptr sdl_graphics::make_texture(bitmap pixels) {
  const pixel_size size = pixels.size;
  auto prepare = [pixels = std::move(pixels)]() mutable {
    premultiply(pixels);
    return std::optional(std::move(pixels));
  };
  return std::make_shared<lazy_texture>(device_, size, false,
                                        std::async(std::launch::deferred, std::move(prepare)));
}

std::optional<bitmap> sdl_graphics::decode(std::string_view file_bytes) {
  return decode_picture(file_bytes);
}

std::string sdl_graphics::encode_png(const bitmap& pixels) {
  return encode_plain_png(pixels);
}

std::unique_ptr<typeface> sdl_graphics::load_typeface(const std::filesystem::path& file) {
  return open_typeface(file, *this);
}

std::size_t sdl_graphics::texture_bytes() const {
  return device_->texture_bytes;
}

sdl_renderer& sdl_graphics::renderer() {
  if (!device_->renderer) device_->renderer = sdl_renderer::offscreen();
  return *device_->renderer;
}

SDL_Texture* sdl_graphics::uploaded(texture& picture) {
  auto& ours = static_cast<lazy_texture&>(picture);
  if (ours.is_waiting() && !ours.upload() && on_error) on_error("a damaged picture cannot be drawn");
  return ours.get();
}

bitmap sdl_graphics::render(const draw_list& list) {
  bitmap pixels = renderer().read_back(list, [this](texture& picture) { return uploaded(picture); });
  unpremultiply(pixels);
  return pixels;
}

void sdl_graphics::upload(const draw_list& list) {
  for (const draw_command& command : list.commands) {
    if (command.source) uploaded(*command.source);
  }
}

void sdl_graphics::upload_ahead() {
  constexpr std::chrono::milliseconds allowance{4};
  const auto deadline = std::chrono::steady_clock::now() + allowance;
  std::erase_if(decoding_, [&](const std::weak_ptr<lazy_texture>& each) {
    const auto picture = each.lock();
    if (!picture || !picture->is_waiting()) return true;
    if (!picture->is_decoded() || std::chrono::steady_clock::now() > deadline) return false;
    uploaded(*picture);
    return true;
  });
}

void sdl_graphics::present(const draw_list& list, SDL_Point origin) {
  renderer().present(list, origin, [this](texture& picture) { return uploaded(picture); });
}

}  // namespace platform
