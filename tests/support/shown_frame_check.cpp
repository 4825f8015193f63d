#include "support/shown_frame_check.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/desktop/lazy_texture.hpp"
#include "platform/desktop/pictures.hpp"

// Last: Xlib's macros, such as None and Status, would clash with names above.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace support {
namespace {

/// XDestroyImage is a macro.
struct image_freed {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

/// Where the image's mask puts a channel of eight bits in a pixel.
int shift_of(unsigned long mask) {
  const int shift = std::countr_zero(mask);
  if (mask >> shift != 0xff) throw std::runtime_error("the window's pixels are not of 8 bits a channel");
  return shift;
}

platform::bitmap black(platform::pixel_size size) {
  platform::bitmap pixels{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
  for (std::size_t i = 3; i < pixels.bytes.size(); i += 4) pixels.bytes[i] = 255;
  return pixels;
}

bool same_colour(const std::uint8_t* one, const std::uint8_t* other) {
  return one[0] == other[0] && one[1] == other[1] && one[2] == other[2];
}

}  // namespace

shown_frame_check::shown_frame_check(platform::headless& host, platform::sdl_graphics& window, float scale)
    : host_(host), window_(window), scale_(scale) {
  if (&host.runtime().assets.graphics() != &window) {
    throw std::logic_error("the host must draw through the window that is checked");
  }
  host.frame_ended.connect(life_, [this] { check_frame(); });
}

void shown_frame_check::check_frame() {
  ++frame_;
  const platform::size content = host_.runtime().stage.content_size();
  const platform::pixel_size size{static_cast<int>(content.width * scale_),
                                  static_cast<int>(content.height * scale_)};
  next_.repaint([&](platform::draw_list& list) { host_.runtime().stage.paint(list, size); });
  platform::frame_damage damage = platform::damage_between(shown_, next_);
  // A frame whose only region is left out is drawn all the same, over the last.
  if (!count(damage)) return;

  platform::sdl_renderer& renderer = window_.renderer();
  const platform::pixel_size output = renderer.output_size();
  const SDL_Point origin{(output.width - size.width) / 2, (output.height - size.height) / 2};
  window_.present(next_, damage, origin);
  const platform::bitmap kept = shown();
  if (!renderer.keeps_back_buffer()) {
    compare(kept, drawn_in_a_texture(origin), "");
  } else {
    // Shown once more, the back buffer must be as the swap left it, which is what lets the next frame draw
    // over it.
    renderer.show_kept(origin);
    compare(shown(), kept, ", shown again");
    compare(kept, drawn_in_the_window(origin), "");
  }
  std::swap(shown_, next_);
}

platform::bitmap shown_frame_check::drawn_in_a_texture(SDL_Point origin) {
  platform::bitmap frame = host_.screenshot(scale_);
  // It comes straight, and the window shows premultiplied colours. Over an opaque ground a frame has no
  // translucent pixel, which premultiplying leaves as it is; one that were translucent would come back to
  // its premultiplied colour exactly, unless it shows more light than its alpha lets through.
  platform::premultiply(frame);
  platform::bitmap in_window = black(window_.renderer().output_size());
  const std::size_t row = std::size_t{4} * frame.size.width;
  for (int y = 0; y < frame.size.height; ++y) {
    std::memcpy(&in_window.bytes[std::size_t{4} * ((origin.y + y) * in_window.size.width + origin.x)],
                &frame.bytes[row * y], row);
  }
  return in_window;
}

platform::bitmap shown_frame_check::drawn_in_the_window(SDL_Point origin) {
  // Over a kept frame that is right this changes nothing: the next frame draws its regions over the same
  // pixels, and the cells kept below them are left as they are.
  window_.renderer().present(next_.list(), origin, [](platform::texture& picture) {
    return static_cast<platform::lazy_texture&>(picture).get();
  });
  return shown();
}

platform::bitmap shown_frame_check::shown() const {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window_.renderer().window(), &system) || system.subsystem != SDL_SYSWM_X11) {
    throw std::logic_error("the window is not on X11");
  }
  Display* display = system.info.x11.display;
  const Window window = system.info.x11.window;
  // OpenGL swaps on the window's own connection, so a round trip on it comes back once the server has taken
  // in the frame.
  XSync(display, False);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const std::unique_ptr<XImage, image_freed> image(
      XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
  if (!image) throw std::runtime_error("the X server gives no image of the window");
  if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
    throw std::runtime_error("the window's pixels are not of 32 bits, lowest byte first");
  }

  const int shifts[] = {shift_of(image->red_mask), shift_of(image->green_mask), shift_of(image->blue_mask)};
  platform::bitmap pixels = black({attributes.width, attributes.height});
  for (int y = 0; y < attributes.height; ++y) {
    const char* from = image->data + std::ptrdiff_t{image->bytes_per_line} * y;
    std::uint8_t* to = &pixels.bytes[std::size_t{4} * y * attributes.width];
    for (int x = 0; x < attributes.width; ++x, from += 4, to += 4) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, from, 4);
      for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>(pixel >> shifts[c]);
    }
  }
  return pixels;
}

void shown_frame_check::compare(const platform::bitmap& shown, const platform::bitmap& wanted,
                                const std::string& when) {
  if (shown.bytes == wanted.bytes) return;
  if (shown.size != wanted.size) {
    faults_.push_back({stop + when, frame_, shown.size.width * shown.size.height, {}});
    return;
  }
  fault found{stop + when, frame_, 0, {}};
  for (std::size_t i = 0; i < shown.bytes.size(); i += 4) {
    // The window has no alpha.
    if (same_colour(&shown.bytes[i], &wanted.bytes[i])) continue;
    const int pixel = static_cast<int>(i / 4);
    if (found.pixels++ == 0) {
      const int x = pixel % shown.size.width;
      const int y = pixel / shown.size.width;
      found.at = {static_cast<float>(x), static_cast<float>(y)};
    }
  }
  if (found.pixels > 0) faults_.push_back(std::move(found));
}

}  // namespace support
