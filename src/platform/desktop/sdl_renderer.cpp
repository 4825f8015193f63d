/*
 * Plays draw lists through SDL's OpenGL renderer: straight to the window, into a texture to be
 * read back, or into a frame that is kept and repaired between calls. A factory opens the window,
 * and start() has to run before the first drawing because it makes the renderer and decides where
 * the kept frame lives. play() walks the commands with a stack of target sheets and hands the
 * triangles to draw_triangles(). redraw() brings the kept frame up to date, whole or in parts, and
 * show_kept() then puts it on the screen.
 */
#include "platform/desktop/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/desktop/preserved_swap.hpp"
#include "platform/desktop/quiet_stderr.hpp"
#include "platform/desktop/startup_error.hpp"

namespace platform {
namespace {

SDL_BlendMode sdl_blend(blend_mode mode) {
  const auto factors = [](SDL_BlendFactor source, SDL_BlendFactor destination, SDL_BlendFactor source_alpha,
                          SDL_BlendFactor destination_alpha) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source_alpha,
                                      destination_alpha, SDL_BLENDOPERATION_ADD);
  };
  constexpr auto zero = SDL_BLENDFACTOR_ZERO;
  constexpr auto one = SDL_BLENDFACTOR_ONE;
  constexpr auto uncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  switch (mode) {
    case blend_mode::add: return factors(one, one, zero, one);
    case blend_mode::multiply: return factors(SDL_BLENDFACTOR_DST_COLOR, uncovered, zero, one);
    case blend_mode::screen: return factors(one, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, one, uncovered);
    // Neither this nor the next adds any colour of its own: a source alpha of 0.25 leaves a
    // quarter of the destination here and three quarters in a hole.
    case blend_mode::mask: return factors(zero, SDL_BLENDFACTOR_SRC_ALPHA, zero, SDL_BLENDFACTOR_SRC_ALPHA);
    case blend_mode::hole: return factors(zero, uncovered, zero, uncovered);
    case blend_mode::normal: break;
  }
  return factors(one, uncovered, one, uncovered);
}

SDL_Rect sdl_rect(const pixel_box& box) {
  return {box.left, box.top, box.width(), box.height()};
}

/// The pixels that the clip leaves, within those of `only` where there is one.
pixel_box clipped(const rect& clip, const pixel_box* only) {
  const pixel_box box = whole_pixels(clip);
  return only ? intersection(box, *only) : box;
}

/// The wanted size, or the largest of its shape that leaves the desktop's panels and a title bar their room.
pixel_size fitted_to_screen(pixel_size wanted) {
  // The tighter of the two ratios sets the scale: 1000 by 2000 on a usable 1920 by 1000 has ratios
  // 1.92 and 0.5, thus a scale of 0.46 and a window of 460 by 920. When SDL cannot tell the
  // bounds, the wanted size stands.
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0 ||
      (wanted.width <= screen.w && wanted.height <= screen.h)) {
    return wanted;
  }
  const double scale = 0.92 * std::min(1.0 * screen.w / wanted.width, 1.0 * screen.h / wanted.height);
  return {static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale)};
}

}  // namespace

sdl_renderer::sdl_renderer() : video_(SDL_INIT_VIDEO) {
  if (!video_.started()) throw startup_error(std::string("there is no display to open: ") + SDL_GetError());
}

std::unique_ptr<sdl_renderer> sdl_renderer::in_window(const std::string& title, pixel_size wanted) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const quiet_stderr probing;
  std::unique_ptr<sdl_renderer> made(new sdl_renderer);

  // Without a display SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw startup_error("there is no display to open: neither X11 nor Wayland answers");
  }
  const pixel_size size = fitted_to_screen(wanted);
  // On X11 only EGL can promise to keep the back buffer between frames, which saves a copy of the screen in
  // each. GLX serves where EGL does not.
  constexpr Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  try {
    made->open(title, size, flags);
  } catch (const startup_error&) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    made->open(title, size, flags);
  }
  SDL_SetWindowMinimumSize(made->window(), std::min(180, size.width), std::min(320, size.height));
  return made;
}

std::unique_ptr<sdl_renderer> sdl_renderer::offscreen() {
  // SDL picks its driver while video starts, so this comes before the constructor, and the
  // override priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<sdl_renderer> made(new sdl_renderer);
  // Read by start(): a window of 16 by 16 cannot hold a frame, so the kept one goes into a
  // texture.
  made->is_offscreen_ = true;
  made->open("", {16, 16}, SDL_WINDOW_HIDDEN);  // only ever drawn to textures
  return made;
}

void sdl_renderer::open(const std::string& title, pixel_size size, Uint32 flags) {
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, flags | SDL_WINDOW_OPENGL));
  if (!window_) throw startup_error(std::string("cannot open a window: ") + SDL_GetError());
}

void sdl_renderer::start() {
  if (renderer_) return;

  // Asked for by name: SDL would quietly fall back on its software renderer, which cannot blend as we need.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  for (int i = 0; i < SDL_GetNumRenderDrivers() && !renderer_; ++i) {
    SDL_RendererInfo driver{};
    SDL_GetRenderDriverInfo(i, &driver);
    const std::string_view name = driver.name;
    if (name == "opengl" || name == "opengles2") renderer_.reset(SDL_CreateRenderer(window(), i, 0));
  }
  if (!renderer_) throw startup_error(std::string("OpenGL is not available: ") + SDL_GetError());
  // A window of the offscreen driver is a pixel buffer, which a swap leaves as it is. The base of a kept
  // window is copied out of it.
  copy_from_frame_ = reinterpret_cast<copy_function>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
  // Without the copy function the base could not be taken out of the window, so a texture keeps
  // the frame instead and preserve_back_buffer() is not even asked.
  keeps_back_buffer_ =
      !is_offscreen_ && copy_from_frame_ &&
      (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || preserve_back_buffer());
}

pixel_size sdl_renderer::output_size() const {
  pixel_size size;
  SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
  return size;
}

sdl_texture_ptr sdl_renderer::new_texture(pixel_size size, SDL_TextureAccess access) {
  sdl_texture_ptr made(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
  if (!made) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
  return made;
}

sdl_texture_ptr sdl_renderer::upload(const bitmap& premultiplied) {
  sdl_texture_ptr made = new_texture(premultiplied.size, SDL_TEXTUREACCESS_STATIC);
  SDL_UpdateTexture(made.get(), nullptr, premultiplied.bytes.data(), 4 * premultiplied.size.width);
  return made;
}

// Sheets are made as deep as asked and used again by later layers. Another size drops them all, so
// a pointer from here holds only until then.
SDL_Texture* sdl_renderer::layer(std::size_t depth, pixel_size size) {
  if (std::exchange(layer_size_, size) != size) layers_.clear();
  while (layers_.size() <= depth) {
    layers_.push_back(new_texture(size, SDL_TEXTUREACCESS_TARGET));
    SDL_SetTextureScaleMode(layers_.back().get(), SDL_ScaleModeNearest);
  }
  return layers_[depth].get();
}

void sdl_renderer::draw_on(SDL_Texture* sheet) {
  SDL_SetRenderTarget(renderer_.get(), sheet);
  // The renderer keeps the scissor of the last target when the clip rectangle that follows is the same, and a
  // window counts its rows from the other end.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

// Blending is off so that the alpha is written, not mixed in. The clip goes first because it would
// cut the filled rectangle.
void sdl_renderer::clear(const SDL_Rect* area, Uint8 alpha) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, alpha);
  if (area) {
    SDL_RenderFillRect(renderer_.get(), area);
  } else {
    // Unlike the fill, this ignores the viewport and so reaches the bars beside the frame.
    SDL_RenderClear(renderer_.get());
  }
}

void sdl_renderer::draw_triangles(const draw_list& list, const draw_command& command, SDL_Texture* source,
                                  const pixel_box* only, const list_scan* scan) {
  const pixel_box box = clipped(command.clip, only);
  if (box.empty()) return;
  int first_vertex = command.first;
  int end_vertex = command.first + command.count;
  // The index into the scan comes from the command's address, so the command has to be the element
  // of list.commands itself and not a copy.
  if (only && scan &&
      intersection(box, scan->commands[static_cast<std::size_t>(&command - list.commands.data())]).empty()) {
    return;
  }
  if (only) {
    // A region is small: most of the list lies beyond it, and of a batch all but a few triangles. Those
    // beyond the clip would draw nothing, and each draw costs the renderer a copy of its state.
    const auto touches = [&](int triangle) {
      return !intersection(box, scan ? scan->triangles[static_cast<std::size_t>(triangle / 3)]
                                     : pixels_around(&list.vertices[triangle], 3))
                  .empty();
    };
    while (first_vertex < end_vertex && !touches(first_vertex)) first_vertex += 3;
    while (end_vertex > first_vertex && !touches(end_vertex - 3)) end_vertex -= 3;
    // Only the ends are trimmed. Of five triangles from vertex 30, with just the second and fourth
    // touching, the range 30 to 45 becomes 33 to 42, and the third goes along, cut by the clip.
    if (first_vertex >= end_vertex) return;
  }
  const SDL_Rect clip = sdl_rect(box);
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  // SDL takes the blend mode from the texture when there is one, and from the renderer when not.
  if (source) {
    SDL_SetTextureBlendMode(source, sdl_blend(command.blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), sdl_blend(command.blend));
  }

  // SDL steps through the structs by the stride, so the colour has to stay four bytes in the order
  // red, green, blue, alpha. Without indices each three vertices make a triangle.
  const vertex& first = list.vertices[first_vertex];
  constexpr int stride = sizeof(vertex);
  SDL_RenderGeometryRaw(renderer_.get(), source, &first.position.x, stride,
                        reinterpret_cast<const SDL_Color*>(first.rgba.data()), stride, &first.uv.x, stride,
                        end_vertex - first_vertex, nullptr, 0, 0);
}

// Opening a layer pushes a sheet; closing it pops that sheet and draws it on the one below. The
// caller has to have made `bottom` the target already, since nothing here does so before the first
// command.
void sdl_renderer::play(const draw_list& list, SDL_Texture* bottom, const texture_lookup& lookup,
                        const pixel_box* only, std::size_t from, std::size_t to, const list_scan* scan) {
  std::vector<SDL_Texture*> sheets{bottom};
  to = std::min(to, list.commands.size());
  // With 40 commands, a `from` of 10 and the default `to`, the end becomes 40 and the count 30.
  for (const draw_command& command : std::span(list.commands).subspan(from, to - std::min(from, to))) {
    switch (command.type) {
      case draw_command::kind::begin_layer:
        sheets.push_back(layer(sheets.size() - 1, list.size));
        draw_on(sheets.back());
        // The sheet may hold an earlier layer's pixels. Those beyond this clip stay, and would
        // show if the closing command's clip reached further.
        if (const pixel_box area = clipped(command.clip, only); !area.empty()) {
          const SDL_Rect sheet_area = sdl_rect(area);
          clear(&sheet_area, 0);
        }
        break;
      case draw_command::kind::end_layer: {
        if (sheets.size() == 1) {
          throw std::logic_error("the commands drawn close a layer that they did not open");
        }
        SDL_Texture* finished = sheets.back();
        sheets.pop_back();
        draw_on(sheets.back());
        draw_triangles(list, command, finished, only, scan);
        break;
      }
      case draw_command::kind::triangles:
        // A texture that the lookup leaves out drops its triangles, while a command with no source
        // is drawn in its plain vertex colours.
        if (SDL_Texture* source = command.source ? lookup(*command.source) : nullptr;
            source || !command.source) {
          draw_triangles(list, command, source, only, scan);
        }
        break;
    }
  }
  if (sheets.size() > 1) throw std::logic_error("the commands drawn leave a layer open");
}

void sdl_renderer::present(const draw_list& list, SDL_Point origin, const texture_lookup& lookup) {
  draw_on(nullptr);
  const SDL_Rect viewport{origin.x, origin.y, list.size.width, list.size.height};
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  clear(nullptr, 255);
  play(list, nullptr, lookup);
  SDL_RenderPresent(renderer_.get());
}

// The sheet starts wholly transparent, so the result keeps the alpha that the list gives it.
bitmap sdl_renderer::read_back(const draw_list& list, const texture_lookup& lookup) {
  const sdl_texture_ptr sheet = new_texture(list.size, SDL_TEXTUREACCESS_TARGET);
  draw_on(sheet.get());
  clear(nullptr, 0);
  play(list, sheet.get(), lookup);
  bitmap pixels = read_pixels(list.size);
  draw_on(nullptr);
  return pixels;
}

bitmap sdl_renderer::read_pixels(pixel_size size) {
  bitmap pixels{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(), 4 * size.width);
  return pixels;
}

void sdl_renderer::redraw(const scanned_list& frame, const frame_damage& damage, SDL_Point origin,
                          const texture_lookup& lookup) {
  const draw_list& list = frame.list();
  const bool is_new_size = kept_size_ != list.size;
  // After forget_kept() the empty kept_size_ differs from the list's, which forces a whole frame
  // in the back buffer too, where there is no texture to be missing.
  const bool is_whole = damage.whole || is_new_size || kept_origin_.x != origin.x ||
                        kept_origin_.y != origin.y || (!keeps_back_buffer_ && !kept_);
  // Stored before the drawing, because copies to and from the window work out their rows from
  // these.
  kept_size_ = list.size;
  kept_origin_ = origin;
  SDL_Texture* target = nullptr;
  if (keeps_back_buffer_) {
    draw_on(nullptr);
    const SDL_Rect viewport{origin.x, origin.y, list.size.width, list.size.height};
    SDL_RenderSetViewport(renderer_.get(), &viewport);
  } else {
    if (!kept_ || is_new_size) {
      // The old texture goes first: should making the new one throw, kept_ is empty and the next
      // redraw is whole.
      kept_.reset();
      kept_ = new_texture(list.size, SDL_TEXTUREACCESS_TARGET);
      SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    }
    target = kept_.get();
    draw_on(target);
  }

  try {
    if (is_whole) {
      base_.reset();
      base_pixels_.reset();
      under_cells_.reset();
      clear(nullptr, 255);  // with the black bars beside a frame of another shape
      play(list, target, lookup);
    } else {
      draw_in_parts(frame, damage, target, lookup);
    }
  } catch (...) {
    // Half drawn, the kept frame is no start for the next.
    forget_kept();
    draw_on(nullptr);
    throw;
  }
  if (target) draw_on(nullptr);
}

// Draws the new cells of the base first, because a part may copy them. Each damaged part is then
// given its starting pixels, and the commands from part.from on are played over it.
void sdl_renderer::draw_in_parts(const scanned_list& frame, const frame_damage& damage, SDL_Texture* target,
                                 const texture_lookup& lookup) {
  const draw_list& list = frame.list();
  if (!base_ || base_->size() != list.size) {
    base_.emplace(list.size);
    base_pixels_.reset();
  }
  const base_cells::frame_plan plan = base_->plan(frame, damage);
  if (!plan.new_cells.empty() && !base_pixels_) {
    const auto sheet = [&] {
      sdl_texture_ptr made = new_texture(list.size, SDL_TEXTUREACCESS_TARGET);
      SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_NONE);
      return made;
    };
    base_pixels_ = sheet();
    if (!target) under_cells_ = sheet();
  }
  for (const base_cells::cells& cells : plan.new_cells) {
    if (!target) {
      draw_cells_in_window(frame, cells, lookup);
      continue;
    }
    draw_on(base_pixels_.get());  // with no clip left by the cells before
    const SDL_Rect area = sdl_rect(cells.box);
    if (cells.from == 0) clear(&area, 255);
    play(list, base_pixels_.get(), lookup, &cells.box, cells.from, cells.to, &frame.scan());
  }
  for (const base_cells::part& part : plan.parts) {
    draw_on(target);  // with no clip left by the part before
    const SDL_Rect area = sdl_rect(part.box);
    switch (part.starts_on) {
      case base_cells::part::start::black: clear(&area, 255); break;
      case base_cells::part::start::base:
        if (target) {
          SDL_RenderCopy(renderer_.get(), base_pixels_.get(), &area, &area);
        } else {
          copy_into_window(base_pixels_.get(), part.box);
        }
        break;
      // The old pixels stay, so the commands from part.from on have to paint over the whole
      // region.
      case base_cells::part::start::cover: break;
    }
    play(list, target, lookup, &part.box, part.from, SIZE_MAX, &frame.scan());
  }
}

// The window is the scratch sheet, so its pixels are saved before the cells are drawn and put back
// after they are copied out.
void sdl_renderer::draw_cells_in_window(const scanned_list& frame, const base_cells::cells& cells,
                                        const texture_lookup& lookup) {
  copy_from_window(under_cells_.get(), cells.box);
  draw_on(nullptr);
  const SDL_Rect area = sdl_rect(cells.box);
  if (cells.from == 0) clear(&area, 255);
  play(frame.list(), nullptr, lookup, &cells.box, cells.from, cells.to, &frame.scan());
  copy_from_window(base_pixels_.get(), cells.box);
  // Drops the clip that the last command left, which would cut the restoring copy.
  draw_on(nullptr);
  copy_into_window(under_cells_.get(), cells.box);
}

void sdl_renderer::copy_from_window(SDL_Texture* sheet, const pixel_box& area) {
  // Drawing is batched, so without the flush OpenGL would copy pixels from before the latest
  // draws.
  SDL_RenderFlush(renderer_.get());
  if (SDL_GL_BindTexture(sheet, nullptr, nullptr) != 0) {
    throw std::runtime_error(std::string("cannot copy the window into a texture: ") + SDL_GetError());
  }
  // OpenGL counts rows from the bottom. In a window 1000 high, with a frame 800 high at y 100, an
  // area from 50 to 250 starts at window row 1000 - 100 - 250 = 650 and sheet row 800 - 250 = 550.
  const int window_row = output_size().height - kept_origin_.y - area.bottom;
  copy_from_frame_(GL_TEXTURE_2D, 0, area.left, kept_size_.height - area.bottom, kept_origin_.x + area.left,
                   window_row, area.width(), area.height());
  SDL_GL_UnbindTexture(sheet);
}

void sdl_renderer::copy_into_window(SDL_Texture* sheet, const pixel_box& area) {
  const SDL_Rect to = sdl_rect(area);
  // The same sheet row as in copy_from_window(), and the flip turns the rows back. The viewport
  // adds the origin.
  const SDL_Rect from{area.left, kept_size_.height - area.bottom, area.width(), area.height()};
  SDL_RenderCopyEx(renderer_.get(), sheet, &from, &to, 0, nullptr, SDL_FLIP_VERTICAL);
}

// Where the back buffer is the kept frame, redraw() has already put it in place, so only the swap
// is left and `origin` is not used.
void sdl_renderer::show_kept(SDL_Point origin) {
  if (!keeps_back_buffer_) {
    draw_on(nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    const pixel_size output = output_size();
    const SDL_Rect shown{origin.x, origin.y, kept_size_.width, kept_size_.height};
    // The black bars beside a frame of another shape; the back buffer holds nothing worth keeping.
    if (!kept_ || shown.x > 0 || shown.y > 0 || shown.w < output.width || shown.h < output.height) {
      clear(nullptr, 255);
    }
    if (kept_) SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, &shown);
  }
  SDL_RenderPresent(renderer_.get());
}

void sdl_renderer::forget_kept() {
  kept_.reset();
  base_.reset();
  base_pixels_.reset();
  under_cells_.reset();
  // The empty size marks that there is no frame, both for redraw() and for read_kept().
  kept_size_ = {};
}

// kept_ is empty when the window keeps the frame, and a null sheet makes the window the target, so
// one path serves both places.
bitmap sdl_renderer::read_kept() {
  if (kept_size_ == pixel_size{}) return {};
  // In the back buffer the viewport is still that of the kept frame.
  draw_on(kept_.get());
  bitmap pixels = read_pixels(kept_size_);
  draw_on(nullptr);
  return pixels;
}

}  // namespace platform
