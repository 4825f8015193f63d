/*
 * Writes and reads PNG files of one fixed layout: signature, IHDR, a single IDAT, IEND. Both
 * directions build the same opening() for a given size, so the decoder recognises its kind of file
 * by comparing bytes rather than by parsing chunks. Whatever differs gives nothing, and
 * decode_picture() then turns to the general decoder.
 */
#include "platform/desktop/plain_png.hpp"

#include <cstring>
#include <memory>

#include <libdeflate.h>

#include "platform/desktop/sdl.hpp"

namespace platform {
namespace {

using namespace std::string_view_literals;

/// Eight bits a channel, RGBA, deflate, the one filter method, not interlaced.
constexpr std::string_view plain_format = "\x08\x06\0\0\0"sv;
/// Each row opens with a byte that names its filter.
constexpr std::uint8_t no_filter = 0;
/// A chunk opens with its length and its type.
constexpr std::size_t length_bytes = 4;
constexpr std::size_t type_bytes = 4;
constexpr int quickest_level = 1;

std::string big_endian(std::uint32_t value) {
  const Uint32 swapped = SDL_SwapBE32(value);
  // The length is given because the bytes may hold zeros, at which a plain C string would end.
  return {reinterpret_cast<const char*>(&swapped), sizeof swapped};
}

std::string chunk(std::string_view type, std::string_view content) {
  const std::string body = std::string(type).append(content);
  // The checksum covers the type and the content, but not the length before them.
  return big_endian(content.size()) + body + big_endian(libdeflate_crc32(0, body.data(), body.size()));
}

// The signature's 8 bytes and an IHDR chunk of 4 + 4 + 13 + 4 make 33, so the compressed stream
// begins at 41.
std::string opening(pixel_size size) {
  return std::string(png_signature) +
         chunk("IHDR", big_endian(size.width) + big_endian(size.height).append(plain_format));
}

}  // namespace

std::optional<bitmap> decode_plain_png(std::string_view file_bytes, pixel_size size) {
  const std::string expected = opening(size);
  const std::size_t stream_at = expected.size() + length_bytes + type_bytes;
  // One comparison settles size, format and header checksum. Another chunk between IHDR and IDAT
  // makes the file not plain.
  if (!file_bytes.starts_with(expected) || file_bytes.size() < stream_at) return std::nullopt;
  if (!file_bytes.substr(0, stream_at).ends_with("IDAT")) return std::nullopt;

  const std::size_t row = std::size_t{4} * size.width;
  std::vector<std::uint8_t> bytes((row + 1) * size.height);
  const std::unique_ptr<libdeflate_decompressor, freed_by<libdeflate_free_decompressor>> unpacker(
      libdeflate_alloc_decompressor());
  // The stream knows its own end, and has a checksum.
  const std::string_view stream = file_bytes.substr(stream_at);
  // With a null last argument libdeflate succeeds only if the output fills the buffer exactly, so
  // a stream with too few rows fails as well.
  if (!unpacker || libdeflate_zlib_decompress(unpacker.get(), stream.data(), stream.size(), bytes.data(),
                                              bytes.size(), nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }

  for (int y = 0; y < size.height; ++y) {
    const std::uint8_t* filtered = &bytes[y * (row + 1)];
    if (*filtered != no_filter) return std::nullopt;
    // Closes the gaps left by the filter bytes, in place. At a width of 2 a row is 8 bytes, and
    // row 1 moves from 10 to 8. Going from the top down, no row is overwritten before it has
    // moved, but source and target overlap, hence memmove.
    std::memmove(&bytes[y * row], filtered + 1, row);
  }
  bytes.resize(row * size.height);
  return bitmap{size, std::move(bytes)};
}

std::string encode_plain_png(const bitmap& pixels) {
  const std::size_t row = std::size_t{4} * pixels.size.width;
  // Filled with the filter byte, so the loop need only copy the pixels in behind it.
  std::vector<std::uint8_t> rows((row + 1) * pixels.size.height, no_filter);
  for (int y = 0; y < pixels.size.height; ++y) {
    std::memcpy(&rows[y * (row + 1) + 1], &pixels.bytes[y * row], row);
  }

  const std::unique_ptr<libdeflate_compressor, freed_by<libdeflate_free_compressor>> packer(
      libdeflate_alloc_compressor(quickest_level));
  if (!packer) throw std::bad_alloc();
  std::string stream(libdeflate_zlib_compress_bound(packer.get(), rows.size()), '\0');
  stream.resize(
      libdeflate_zlib_compress(packer.get(), rows.data(), rows.size(), stream.data(), stream.size()));
  return opening(pixels.size) + chunk("IDAT", stream) + chunk("IEND", "");
}

}  // namespace platform
