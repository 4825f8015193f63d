/*
 * Turns the keyframes of every kind of track into one form: a time, up to three float channels and
 * an easing. Plain properties name the display object's fields, which the player reads and writes
 * itself. The other kinds bring a function that receives the channels, so that visibility, frame
 * names, fills and calls can all be played in the same way.
 */
#include "quorvane/ui/timeline/track.hpp"

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

using platform::display_object;

// NaN survives the blending of channels, so the player can still tell afterwards that a value was
// left open.
float channel_of(const key_number& number) {
  return number.value.value_or(std::numeric_limits<float>::quiet_NaN());
}

float time_of(platform::milliseconds time) {
  return static_cast<float>(time.count());
}

}  // namespace

track::track(std::vector<key> keys, std::array<field, 2> fields, applier apply)
    : keys_(std::move(keys)), fields_(fields), apply_(std::move(apply)) {
  // The player takes the first key after the moment and the one before it, which needs them in
  // order. The sort is stable, so of two keys at 200 with 50 and then 80, the value runs to 50 and
  // jumps to 80.
  if (!std::ranges::is_sorted(keys_, {}, &key::time)) std::ranges::stable_sort(keys_, {}, &key::time);
}

std::vector<track::key> track::keys_of(const number_keys& keys) {
  std::vector<key> result;
  result.reserve(keys.size());
  for (const auto& each : keys) result.push_back({time_of(each.time), {channel_of(each.value)}, each.curve});
  return result;
}

std::vector<track::key> track::keys_of(const pair_keys& keys) {
  std::vector<key> result;
  result.reserve(keys.size());
  for (const auto& [time, value, curve] : keys) {
    result.push_back({time_of(time), {channel_of(value.first), channel_of(value.second)}, curve});
  }
  return result;
}

track track::position(const pair_keys& keys) {
  // One curve drives both axes, but each is captured by itself: a start of {current, 40} takes x
  // from the target and 40 for y.
  return {keys_of(keys), {&display_object::x, &display_object::y}, {}};
}

track track::scale(const pair_keys& keys) {
  return {keys_of(keys), {&display_object::xScale, &display_object::yScale}, {}};
}

track track::x(const number_keys& keys) {
  // The second field stays null, and the player skips it.
  return {keys_of(keys), {&display_object::x}, {}};
}

track track::y(const number_keys& keys) {
  return {keys_of(keys), {&display_object::y}, {}};
}

track track::xScale(const number_keys& keys) {
  return {keys_of(keys), {&display_object::xScale}, {}};
}

track track::yScale(const number_keys& keys) {
  return {keys_of(keys), {&display_object::yScale}, {}};
}

track track::rotation(const number_keys& keys) {
  return {keys_of(keys), {&display_object::rotation}, {}};
}

track track::alpha(const number_keys& keys) {
  return {keys_of(keys), {&display_object::alpha}, {}};
}

track track::maskX(const number_keys& keys) {
  return {keys_of(keys), {&display_object::maskX}, {}};
}

track track::isVisible(const std::vector<keyframe<bool>>& keys) {
  std::vector<key> steps;
  steps.reserve(keys.size());
  // Held, as an easing from 0 to 1 would pass through fractions, and anything but 0 shows the
  // target before its keyframe.
  for (const auto& each : keys) steps.push_back({time_of(each.time), {each.value ? 1.0F : 0.0F}, hold});
  return {std::move(steps), {}, [](const tui_node& target, const channels& value) {
            target.set_visible(value[0] != 0);
          }};
}

track track::frame(const std::vector<keyframe<std::string>>& frame_names) {
  std::vector<key> steps;
  std::vector<std::string> names;
  for (const auto& each : frame_names) {
    // The channel carries the index of the name: "a", "b", "a" give 0, 1 and 2. Sorting the keys
    // leaves the names where they are, so each index still fits. The keys are held because a
    // blended value would pick a name in between.
    steps.push_back({time_of(each.time), {static_cast<float>(names.size())}, hold});
    names.push_back(each.value);
  }
  return {std::move(steps), {}, [names = std::move(names)](const tui_node& target, const channels& value) {
            target.setFramebyName(names[static_cast<std::size_t>(value[0])]);
          }};
}

track track::color(const std::vector<keyframe<platform::color>>& keys) {
  std::vector<key> fills;
  fills.reserve(keys.size());
  for (const auto& [time, fill, curve] : keys) {
    // Red, green and blue are blended separately, which takes all three channels.
    fills.push_back({time_of(time), {fill.r, fill.g, fill.b}, curve});
  }
  return {std::move(fills), {}, [](const tui_node& target, const channels& value) {
            target.set_fill({value[0], value[1], value[2]});
          }};
}

track track::setter(std::function<void(display_object&, float)> set, const number_keys& keys) {
  // There is no field to read `current` from, so the function is not called while the value
  // depends on it.
  return {keys_of(keys), {}, [set = std::move(set)](const tui_node& target, const channels& value) {
            set(*target, value[0]);
          }};
}

// A track's last keyframe is applied once a pass, so a call is a track of one keyframe.
track track::call(platform::milliseconds time, std::function<void(const tui_node&)> action) {
  // The key's channels stay 0, not NaN, as the player would hold the action back for a NaN.
  return {{key{time_of(time)}}, {}, [action = std::move(action)](const tui_node& target, const channels&) {
            if (action) action(target);
          }};
}

track track::call(platform::milliseconds time, std::function<void()> action) {
  return call(time, [action = std::move(action)](const tui_node&) {
    if (action) action();
  });
}

track track::remove(platform::milliseconds time) {
  return call(time, [](const tui_node& target) { target.tui_removeSelf(); });
}

}  // namespace quorvane
