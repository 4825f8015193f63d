// The tracks of a timeline. Each animates one property of a target through keyframes:
//
//   track::position({{0ms, from}, {200ms, to, easing::outBack}})
//   track::scale({{100ms, current}, {300ms, 1.2}, {400ms, {1, 0.5}, hold}})
//   track::call(400ms, [this] { play_sound("pop"); })
//   track::remove(500ms)
//
// Nothing happens before a track's first keyframe, and its last value is set once and then left alone.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/clock.hpp"
#include "platform/easing.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {

/// In place of a value: what the target has when the segment starts. It is read once and then kept.
inline constexpr std::nullopt_t current = std::nullopt;
/// In place of an easing: the earlier value stands until this keyframe.
inline constexpr std::nullopt_t hold = std::nullopt;

template <class T>
concept arithmetic = std::is_arithmetic_v<T>;

struct key_number {
  key_number(arithmetic auto number) : value(static_cast<float>(number)) {}
  key_number(std::nullopt_t /*current*/) {}

  std::optional<float> value;
};

struct key_pair {
  key_pair(key_number x, key_number y) : first(x), second(y) {}
  key_pair(platform::point both) : first(both.x), second(both.y) {}
  key_pair(arithmetic auto both) : first(both), second(both) {}
  key_pair(std::nullopt_t /*current*/) : first(current), second(current) {}

  key_number first;
  key_number second;
};

template <class Value>
struct keyframe {
  keyframe(platform::milliseconds at, Value reached)
      : keyframe(at, std::move(reached), platform::easing::linear) {}
  keyframe(platform::milliseconds at, Value reached, std::optional<platform::easing> way)
      : time(at), value(std::move(reached)), curve(way) {}

  platform::milliseconds time;
  Value value;
  /// Shapes the way to this keyframe from the one before it.
  std::optional<platform::easing> curve;
};

using number_keys = std::vector<keyframe<key_number>>;
using pair_keys = std::vector<keyframe<key_pair>>;

class track {
public:
  static track position(const pair_keys& keys);
  static track scale(const pair_keys& keys);
  static track x(const number_keys& keys);
  static track y(const number_keys& keys);
  static track xScale(const number_keys& keys);
  static track yScale(const number_keys& keys);
  static track rotation(const number_keys& keys);
  static track alpha(const number_keys& keys);
  static track maskX(const number_keys& keys);
  /// These two switch at their keyframes, whatever the easing.
  static track isVisible(const std::vector<keyframe<bool>>& keys);
  static track frame(const std::vector<keyframe<std::string>>& frame_names);
  /// The fill, always opaque.
  static track color(const std::vector<keyframe<platform::color>>& keys);
  /// Called at every frame with the value of that moment.
  static track setter(std::function<void(platform::display_object&, float)> set, const number_keys& keys);

  /// Called once a pass, at the first frame at or after the time, unless the target has been removed.
  static track call(platform::milliseconds time, std::function<void(const tui_node& target)> action);
  static track call(platform::milliseconds time, std::function<void()> action);
  /// Tears the target down. The tracks listed after this one do nothing more, not even in that frame.
  static track remove(platform::milliseconds time);

private:
  friend class track_player;

  static constexpr std::size_t max_channels = 3;
  /// NaN stands for `current`.
  using channels = std::array<float, max_channels>;
  using field = float platform::display_object::*;
  using applier = std::function<void(const tui_node&, const channels&)>;

  struct key {
    float time = 0;
    channels value{};
    std::optional<platform::easing> curve;
  };

  track(std::vector<key> keys, std::array<field, 2> fields, applier apply);
  static std::vector<key> keys_of(const number_keys& keys);
  static std::vector<key> keys_of(const pair_keys& keys);

  /// Sorted by time.
  std::vector<key> keys_;
  /// The values go into these fields, or else to the function.
  std::array<field, 2> fields_{};
  applier apply_;
};

}  // namespace quorvane
