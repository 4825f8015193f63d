// A texture whose pixels are made, and handed to the renderer, no sooner than someone asks for that.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "platform/desktop/sdl_renderer.hpp"
#include "platform/opacity_map.hpp"

namespace platform {

/// Shared by the textures, which may be the last to go.
struct texture_device {
  std::unique_ptr<sdl_renderer> renderer;
  std::size_t texture_bytes = 0;
};

class lazy_texture final : public texture {
public:
  /// Gives premultiplied pixels, or nothing for a damaged picture. It may be run on another thread.
  using pixel_source = std::function<std::optional<bitmap>()>;

  lazy_texture(std::shared_ptr<texture_device> device, pixel_size size, bool is_opaque, pixel_source source);
  ~lazy_texture() override;

  /// Keeps the source after an upload, so that the texture can be unloaded and made again.
  bool is_reloadable = false;
  /// The number of the last frame that showed it.
  std::uint64_t last_shown = 0;

  std::size_t byte_count() const { return std::size_t{4} * size().width * size().height; }
  bool needs_upload() const { return !uploaded_ && source_; }
  /// Null until it is uploaded, and for a damaged picture.
  SDL_Texture* get() const { return uploaded_.get(); }
  /// How often its pixels have been made and handed to the renderer: once, unless it was unloaded.
  int upload_count() const { return upload_count_; }

  void decode_in_background();
  /// An upload would not have to wait.
  bool is_decoded() const;
  /// False when the picture turns out to be damaged.
  bool upload();
  void unload() { uploaded_.reset(); }

  bool is_opaque_within(const pixel_box& pixels) const override;

private:
  struct decoded {
    std::optional<bitmap> pixels;
    opacity_map opacity;
  };
  decoded decode() const;

  std::shared_ptr<texture_device> device_;
  pixel_source source_;
  /// After the source, which its thread uses until this has waited for it.
  std::future<decoded> decoding_;
  sdl_texture_ptr uploaded_;
  int upload_count_ = 0;
  /// Of the pixels uploaded last, which are those of every upload.
  opacity_map opacity_;
};

}  // namespace platform
