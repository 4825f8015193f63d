// The graphics interface on SDL. A texture is handed to the renderer when it is first drawn, at the latest.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/lazy_texture.hpp"
#include "platform/desktop/sdl_renderer.hpp"
#include "platform/graphics.hpp"

namespace platform {

class sdl_graphics final : public graphics {
public:
  /// With a window's renderer, large pictures are decoded on other threads from the moment they are loaded.
  /// Without one nothing is decoded, and no renderer is started, until something is drawn.
  explicit sdl_graphics(std::unique_ptr<sdl_renderer> window = nullptr);
  ~sdl_graphics() override;
  sdl_graphics(const sdl_graphics&) = delete;
  sdl_graphics& operator=(const sdl_graphics&) = delete;

  /// Told of a picture that turns out to be damaged when it is drawn.
  std::function<void(std::string_view)> on_error;

  texture_ptr load_texture(std::string file_bytes, picture_use use) override;
  texture_ptr make_texture(bitmap pixels) override;
  std::optional<bitmap> decode(std::string_view file_bytes) override;
  std::string encode_png(const bitmap& pixels) override;
  std::unique_ptr<typeface> load_typeface(const std::filesystem::path& file) override;
  bitmap render(const draw_list& list) override;
  std::size_t texture_bytes() const override;

  sdl_renderer& renderer();
  /// Hands the renderer those of the list's pictures that it lacks, decoding them side by side.
  void upload(const draw_list& list);
  /// Whether the heap keeps the blocks in which the renderer keeps the state of each draw, see the source.
  void keep_drawing_state(bool keep);
  /// Draws what the damage covers into the kept frame, and shows that with its top-left corner at the pixel.
  void present(const scanned_list& frame, const frame_damage& damage, SDL_Point origin);
  /// The same without showing it: the kept frame as it then is, as render() gives pixels.
  bitmap redraw(const scanned_list& frame, const frame_damage& damage);
  /// Unloads the small pictures that have been off the screen longest, and uploads large ones that are
  /// decoded, so that the frame which first shows them has less to do.
  void between_frames();

private:
  SDL_Texture* uploaded(texture& picture);
  void unload_spare_pictures();
  /// Those that this frame does not show.
  void unload_large_pictures();
  void upload_ahead();

  std::shared_ptr<texture_device> device_;
  bool has_window_;
  bool keeps_drawing_state_ = false;
  std::vector<std::weak_ptr<lazy_texture>> pictures_;
  std::uint64_t frame_number_ = 0;
  /// This frame has had pictures of its own to upload, and is busy enough.
  bool has_uploaded_ = false;
};

}  // namespace platform
