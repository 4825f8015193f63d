// The one hash of all that the kept frame compares, and the digest of what a run of commands draws within a
// box, by which a cell of the base is known to hold what a later list draws there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "platform/kept_frame/scan.hpp"

namespace platform {

/// Everything that decides what a command's triangles do to the pixels below them, but for its vertices: its
/// picture by serial. The hash and the diff's likeness of two commands both go by these alone. Each field is
/// bound here by name, so that one added to the command stops the build here until it is placed.
inline auto drawn_fields(const draw_command& command) {
  // Where its vertices lie in the list says nothing of them: they are compared one by one.
  [[maybe_unused]] const auto& [type, source, blend, clip, first, count] = command;
  const auto& [left, top, width, height] = clip;
  return std::tuple(type, blend, source ? source->serial() : 0, left, top, width, height);
}
/// Its place, colour and point of the picture.
inline auto drawn_fields(const vertex& corner) {
  const auto& [position, rgba, uv] = corner;
  return std::tuple(position, rgba, uv);
}

class hasher {
public:
  /// Values are fed one by one, never a whole record, so that no padding is read.
  template <class T>
  hasher& add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    hash_ = (hash_ ^ bits) * 0x9E3779B97F4A7C15ULL;
    hash_ ^= hash_ >> 29U;
    return *this;
  }
  hasher& add(const draw_command& command) { return add_each(drawn_fields(command)); }
  hasher& add(const vertex& corner) { return add_each(drawn_fields(corner)); }

  std::uint64_t value() const { return hash_; }

private:
  template <class... Field>
  hasher& add_each(const std::tuple<Field...>& fields) {
    std::apply([this](const Field&... field) { (add(field), ...); }, fields);
    return *this;
  }

  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

/// A digest of what the commands from `begin` up to `end` draw within the box: the triangles that touch it,
/// in their order, with their pictures, blending and clips. Two runs of commands with the same digest there
/// draw the same pixels there, whatever lies elsewhere and at whatever places in their lists.
std::uint64_t digest_within(const draw_list& list, const list_scan& scan, const pixel_box& box,
                            std::size_t begin, std::size_t end);

}  // namespace platform
