// A window with its OpenGL renderer, and the playing of draw lists on it. Colours are premultiplied
// throughout.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_opengl.h>

#include "platform/desktop/sdl.hpp"
#include "platform/graphics.hpp"
#include "platform/kept_frame/base_cells.hpp"

namespace platform {

class sdl_renderer {
public:
  /// The renderer's own texture for one of the list's; null to leave those triangles out.
  using texture_lookup = std::function<SDL_Texture*(texture&)>;

  /// Both throw startup_error.
  static std::unique_ptr<sdl_renderer> in_window(const std::string& title, pixel_size wanted);
  static std::unique_ptr<sdl_renderer> offscreen();

  /// Starts OpenGL, before the first drawing. That takes a while, in which the first pictures can be decoded.
  /// Throws startup_error.
  void start();

  SDL_Window* window() const { return window_.get(); }
  pixel_size output_size() const;

  sdl_texture_ptr upload(const bitmap& premultiplied);
  /// Shows the list with its top-left corner at that pixel of a black window.
  void present(const draw_list& list, SDL_Point origin, const texture_lookup& lookup);
  /// The result is premultiplied.
  bitmap read_back(const draw_list& list, const texture_lookup& lookup);

  /// Draws the list over black into the frame that is kept from one frame to the next, within the damaged
  /// regions only: the rest is as the last frame left it. A kept frame of another size or place, or none, is
  /// drawn whole. The kept frame is the window's back buffer where the window preserves it, with the list's
  /// top-left corner at `origin`, and otherwise a texture of its own. A list whose layers do not pair throws
  /// std::logic_error, and the kept frame is then forgotten.
  void redraw(const scanned_list& frame, const frame_damage& damage, SDL_Point origin,
              const texture_lookup& lookup);
  /// Shows the kept frame with its top-left corner at that pixel of a black window.
  void show_kept(SDL_Point origin);
  /// The kept frame, premultiplied; nothing before the first redraw.
  bitmap read_kept();
  /// What the targets held is gone, as after the window's device was reset: the next redraw is whole.
  void forget_kept();
  /// The window shows its back buffer without losing it, so the kept frame needs no copy of its own.
  bool keeps_back_buffer() const { return keeps_back_buffer_; }

private:
  sdl_renderer();

  void open(const std::string& title, pixel_size size, Uint32 flags);
  SDL_Texture* layer(std::size_t depth, pixel_size size);
  sdl_texture_ptr new_texture(pixel_size size, SDL_TextureAccess access);
  /// The commands from `from` up to `to`, which must lie on no layer, within the pixels of `only` when there
  /// is one. A scan of the list lets a region skip the triangles beyond it. Throws std::logic_error where the
  /// layers of those commands do not pair.
  void play(const draw_list& list, SDL_Texture* bottom, const texture_lookup& lookup,
            const pixel_box* only = nullptr, std::size_t from = 0, std::size_t to = SIZE_MAX,
            const list_scan* scan = nullptr);
  void draw_triangles(const draw_list& list, const draw_command& command, SDL_Texture* source,
                      const pixel_box* only, const list_scan* scan);
  void draw_in_parts(const scanned_list& frame, const frame_damage& damage, SDL_Texture* target,
                     const texture_lookup& lookup);
  /// Draws the cells into the window and copies them out, leaving the window as it was.
  void draw_cells_in_window(const scanned_list& frame, const base_cells::cells& cells,
                            const texture_lookup& lookup);
  /// Between the window's pixels in the area, in the list's pixels, and a sheet of the list's size that holds
  /// them with their rows from the bottom, as OpenGL counts them in a window.
  void copy_from_window(SDL_Texture* sheet, const pixel_box& area);
  void copy_into_window(SDL_Texture* sheet, const pixel_box& area);
  bitmap read_pixels(pixel_size size);
  /// Draws on the sheet from now on; null for the window.
  void draw_on(SDL_Texture* sheet);
  void clear(const SDL_Rect* area, Uint8 alpha);

  sdl_subsystem video_;
  window_ptr window_;
  renderer_ptr renderer_;
  std::vector<sdl_texture_ptr> layers_;
  pixel_size layer_size_;
  bool is_offscreen_ = false;
  bool keeps_back_buffer_ = false;
  sdl_texture_ptr kept_;
  /// The bottom of the frame, kept cell by cell below the commands that change there, and its pixels.
  std::optional<base_cells> base_;
  sdl_texture_ptr base_pixels_;
  /// Where the window keeps the frame, its cells are drawn into the window and copied out, since only what is
  /// drawn there equals the whole frame to the pixel: a texture breaks the tie the other way where a pixel's
  /// centre lies on a horizontal edge, and a triangle at another place in its target rounds its texture's
  /// weights otherwise. Meanwhile this holds what the window showed under the cells.
  sdl_texture_ptr under_cells_;
  /// OpenGL's copy from the frame being drawn into the bound texture.
  using copy_function = void(APIENTRY*)(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei);
  copy_function copy_from_frame_ = nullptr;
  /// Of the kept frame, in either place; an empty size when there is none.
  pixel_size kept_size_;
  SDL_Point kept_origin_{};
};

}  // namespace platform
