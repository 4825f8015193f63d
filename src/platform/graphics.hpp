// What the display tree needs of a renderer: textures, type, and drawing lists of triangles.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

/// Pixels in rows from the top, four bytes each (red, green, blue, alpha), not premultiplied.
struct bitmap {
  pixel_size size;
  std::vector<std::uint8_t> bytes;

  std::array<std::uint8_t, 4> at(int x, int y) const;
};

class texture {
public:
  explicit texture(pixel_size size, bool is_opaque = false);
  virtual ~texture() = default;

  pixel_size size() const { return size_; }
  /// A number that no other texture of this run has or will have, so that what a frame drew can be told
  /// apart from a later one without keeping its pictures alive.
  std::uint64_t serial() const { return serial_; }
  /// Known to have no pixel that anything shows through.
  bool is_opaque() const { return is_opaque_; }
  /// Known to have, within the box, no pixel that anything shows through, and to be drawn when it is drawn.
  virtual bool is_opaque_within(const pixel_box& /*pixels*/) const { return false; }

private:
  pixel_size size_;
  bool is_opaque_;
  std::uint64_t serial_;
};

using texture_ptr = std::shared_ptr<texture>;

/// `mask` keeps what lies below by the source's alpha, `hole` clears it by the same.
enum class blend_mode { normal, add, multiply, screen, mask, hole };

/// "normal", "add", "multiply" or "screen".
std::optional<blend_mode> blend_mode_by_name(std::string_view name);

struct vertex {
  point position;
  /// Premultiplied.
  std::array<std::uint8_t, 4> rgba;
  point uv;

  friend bool operator==(const vertex&, const vertex&) = default;
};

struct draw_command {
  enum class kind {
    triangles,
    /// What follows is drawn on a clear sheet of its own...
    begin_layer,
    /// ...which these triangles then put on the sheet below, sampling it where they lie.
    end_layer,
  };

  kind type = kind::triangles;
  /// None for plain colour.
  texture_ptr source;
  blend_mode blend = blend_mode::normal;
  rect clip;
  /// The command's range of the list's vertices, three to a triangle.
  int first = 0;
  int count = 0;

  friend bool operator==(const draw_command&, const draw_command&) = default;
};

/// One frame, in pixels of the picture being made.
struct draw_list {
  pixel_size size;
  std::vector<vertex> vertices;
  std::vector<draw_command> commands;

  friend bool operator==(const draw_list&, const draw_list&) = default;
};

class typeface {
public:
  virtual ~typeface() = default;

  virtual float line_height(float font_size) = 0;
  virtual float width_of(const std::string& line, float font_size) = 0;
  /// One line in white, or nothing when it has no ink to show.
  virtual texture_ptr render(const std::string& line, int pixel_size) = 0;
};

/// A mask picture shows through where it is white and opaque.
enum class picture_use { image, mask };

class graphics {
public:
  virtual ~graphics() = default;

  /// Nothing when the bytes do not begin as a PNG or JPEG file does. The rest is decoded in the background.
  virtual texture_ptr load_texture(std::string file_bytes, picture_use use) = 0;
  virtual texture_ptr make_texture(bitmap pixels) = 0;
  virtual std::optional<bitmap> decode(std::string_view file_bytes) = 0;
  virtual std::string encode_png(const bitmap& pixels) = 0;
  virtual std::unique_ptr<typeface> load_typeface(const std::filesystem::path& file) = 0;

  /// Draws on a clear sheet and reads it back.
  virtual bitmap render(const draw_list& list) = 0;
  virtual std::size_t texture_bytes() const = 0;
};

}  // namespace platform
