/*
 * Reads a picture's size from its header and turns the file into RGBA pixels, four bytes each.
 * decode_picture() needs the size first, tries the quick PNG path with it, and leaves what that
 * declines to SDL_image. The other functions change a bitmap in place or pass pixels between a
 * bitmap and an SDL surface.
 */
#include "platform/desktop/pictures.hpp"

#include <algorithm>

#include <SDL_image.h>

#include "platform/desktop/plain_png.hpp"

namespace platform {
namespace {

constexpr std::uint32_t longest_side = 8192;
constexpr std::string_view jpeg_signature = "\xff\xd8";

/// 0 beyond the end.
std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) return 0;
  std::uint32_t value = 0;
  // Where char is signed, a byte of 0xff would fill the higher bits with ones but for the cast.
  for (const char byte : bytes.substr(at, count)) value = value << 8U | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<pixel_size> checked_size(std::uint32_t width, std::uint32_t height) {
  // A header cut short reads as 0 and ends here too. Checked while unsigned, a huge value cannot
  // become a negative int.
  if (width == 0 || height == 0 || width > longest_side || height > longest_side) return std::nullopt;
  return pixel_size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<pixel_size> jpeg_size(std::string_view bytes) {
  for (std::size_t at = jpeg_signature.size(); big_endian(bytes, at, 1) == 0xff;) {
    const std::uint32_t marker = big_endian(bytes, at + 1, 1);
    const bool starts_frame = marker >= 0xc0 && marker <= 0xc2;
    if (starts_frame) return checked_size(big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2));
    // The length counts its own two bytes but not the marker's: FF E0 00 10 at 2 leads to 2 + 2 +
    // 16 = 20. A repeated FF is padding, passed one byte at a time.
    at += marker == 0xff ? 1 : 2 + big_endian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

template <class Change>
void for_each_pixel(bitmap& pixels, Change change) {
  // The byte count must be a multiple of four, or the pointer would step over the end.
  for (std::uint8_t *pixel = pixels.bytes.data(), *end = pixel + pixels.bytes.size(); pixel != end;
       pixel += 4) {
    change(pixel);
  }
}

void start_decoders() {
  // A static local is initialised once, even when several threads decode their first picture
  // together.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

std::optional<pixel_size> picture_size(std::string_view file_bytes) {
  if (file_bytes.starts_with(png_signature)) {
    return checked_size(big_endian(file_bytes, 16, 4), big_endian(file_bytes, 20, 4));
  }
  return file_bytes.starts_with(jpeg_signature) ? jpeg_size(file_bytes) : std::nullopt;
}

bool is_opaque_picture(std::string_view file_bytes) {
  return file_bytes.starts_with(jpeg_signature);
}

std::optional<bitmap> decode_picture(std::string_view file_bytes) {
  const auto expected = picture_size(file_bytes);
  if (!expected) return std::nullopt;
  if (auto plain = decode_plain_png(file_bytes, *expected)) return plain;

  start_decoders();
  const surface_ptr surface(
      IMG_Load_RW(SDL_RWFromConstMem(file_bytes.data(), static_cast<int>(file_bytes.size())), 1));
  if (!surface || pixel_size{surface->w, surface->h} != *expected) return std::nullopt;
  return to_bitmap(*surface);
}

bitmap to_bitmap(SDL_Surface& surface) {
  bitmap pixels{{surface.w, surface.h}, std::vector<std::uint8_t>(std::size_t{4} * surface.w * surface.h)};
  // Without this a surface with alpha would be blended onto the empty bitmap instead of copied,
  // alpha and all.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&surface, nullptr, as_surface(pixels).get(), nullptr);
  return pixels;
}

surface_ptr as_surface(const bitmap& pixels) {
  const auto [width, height] = pixels.size;
  return surface_ptr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.bytes.data()), width,
                                                        height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
}

void premultiply(bitmap& pixels) {
  for_each_pixel(pixels, [](std::uint8_t* pixel) {
    const int alpha = pixel[3];
    if (alpha == 255) return;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + 127) / 255;
  });
}

void unpremultiply(bitmap& pixels) {
  for_each_pixel(pixels, [](std::uint8_t* pixel) {
    const int alpha = pixel[3];
    const bool is_black = (pixel[0] | pixel[1] | pixel[2]) == 0;
    if (alpha == 0 || alpha == 255 || is_black) return;
    // A colour above its alpha, such as 130 at 128, would come to 259 and wrap round in a byte,
    // hence the cap.
    for (int i = 0; i < 3; ++i) pixel[i] = std::min(255, (pixel[i] * 255 + alpha / 2) / alpha);
  });
}

void brightness_to_alpha(bitmap& pixels) {
  for_each_pixel(pixels, [](std::uint8_t* pixel) {
    // Pure red, opaque, gets 255 * 255 / 765 = 85. The alpha has to be worked out before the
    // colours turn white.
    pixel[3] = (pixel[0] + pixel[1] + pixel[2]) * pixel[3] / (3 * 255);
    std::fill_n(pixel, 3, 255);
  });
}

}  // namespace platform
