// A node's keyframes, turned into timeline tracks as far as they do not depend on where the node is.
#include <array>
#include <cmath>

#include "quorvane/ui/layout/layout_parser.hpp"

namespace quorvane {
namespace {

using platform::easing;

/// By their codes, from 1. Any other code holds the earlier value.
constexpr std::array easings{easing::linear,    easing::inSine,      easing::outSine,      easing::inOutSine,
                             easing::inElastic, easing::outElastic,  easing::inOutElastic, easing::inBounce,
                             easing::outBounce, easing::inOutBounce, easing::inBack,       easing::outBack,
                             easing::outInBack};

std::optional<easing> parse_easing(const field_reader& key) {
  const auto record = key.record("easing");
  const int code = record ? record->integer("type").value_or(0) : 0;
  // No easing record, or one without a type, counts as code 0 and so holds. Codes start at 1 and
  // the array at 0: code 1 reads easings[0], linear, and 13 the last entry, outInBack.
  if (code < 1 || code > static_cast<int>(easings.size())) return hold;
  return easings[code - 1];
}

/// A keyframe for which `read_value` has nothing is left out.
template <class Value, class ReadValue>
std::vector<keyframe<Value>> parse_keys(const field_reader& properties, std::string_view name,
                                        ReadValue read_value) {
  // Keys keep the order of the file; nothing is sorted here. A property that is absent gives an
  // empty list, which parse_sequence takes to mean no track.
  std::vector<keyframe<Value>> keys;
  const auto property = properties.record(name);
  if (!property) return keys;
  for (const field_reader& key : property->records("keyframes")) {
    // Seconds become whole milliseconds by rounding, not by cutting off, so a stored time a hair
    // below 0.35 still gives 350 and not 349.
    const platform::milliseconds time{std::llround(key.number("time").value_or(0) * 1000.0)};
    if (const auto value = read_value(key)) keys.emplace_back(time, Value(*value), parse_easing(key));
  }
  return keys;
}

std::optional<float> read_opacity(const field_reader& key) {
  const auto byte = key.number("value");
  // The file counts opacity from 0 to 255 and the track from 0 to 1: 51 becomes 0.2.
  return byte ? std::optional(*byte / 255) : std::nullopt;
}

std::optional<std::string> read_frame_name(const field_reader& key) {
  const auto value = key.list("value");
  if (value.empty()) return std::nullopt;
  const std::string name = value[0].text_or();
  const bool is_path = value.size() > 1 && value[1].text() == "Use regular file";
  // A path is cut down to its last part, so "ui/icons/star.png" gives "star.png". Without a slash
  // rfind returns npos, and adding 1 wraps round to 0, which keeps the whole name.
  return is_path ? name.substr(name.rfind('/') + 1) : name;
}

/// Only the times count: hidden until the first, shown from there, hidden from the next, and so on.
std::vector<keyframe<bool>> parse_visibility(const field_reader& properties) {
  bool shown = false;
  // The flag lives outside the lambda and flips once per keyframe, which relies on parse_keys
  // calling the reader exactly once for each key, in order.
  auto keys = parse_keys<bool>(properties, "visible", [&](const field_reader&) {
    shown = !shown;
    return std::optional(shown);
  });
  // Keys at 500 and 1000 ms give shown and hidden, and this adds hidden at 0 so that the node does
  // not show during the first half second. A first key at 0 needs no addition.
  if (!keys.empty() && keys[0].time.count() != 0) {
    keys.insert(keys.begin(), {platform::milliseconds{0}, false});
  }
  return keys;
}

node_keyframes parse_sequence(const field_reader& properties, platform::point flip) {
  const auto read_position = [](const field_reader& key) { return parse_position(key, "value"); };
  const auto read_number = [](const field_reader& key) { return key.number("value"); };
  const auto read_color = [](const field_reader& key) { return key.color("value"); };
  // The flip is multiplied into each key because the track sets the whole scale: with a flip.x of
  // -1 a key of 1.5 becomes -1.5, and the node stays mirrored while it plays.
  const auto read_scale = [flip](const field_reader& key) {
    const auto scale = key.pair("value");
    return scale ? std::optional(platform::point{scale->x * flip.x, scale->y * flip.y}) : std::nullopt;
  };

  // Positions stay in layout form, outside the tracks, since they depend on the parent's box.
  // tracks_of turns them into points when a sequence is played.
  node_keyframes result{parse_keys<layout_position>(properties, "position", read_position)};
  const auto add = [&](auto make_track, const auto& keys) {
    if (!keys.empty()) result.tracks.push_back(make_track(keys));
  };
  const auto frames = parse_keys<std::string>(properties, "displayFrame", read_frame_name);
  add(track::rotation, parse_keys<key_number>(properties, "rotation", read_number));
  add(track::scale, parse_keys<key_pair>(properties, "scale", read_scale));
  add(track::alpha, parse_keys<key_number>(properties, "opacity", read_opacity));
  add(track::color, parse_keys<platform::color>(properties, "color", read_color));
  add(track::frame, frames);
  add(track::isVisible, parse_visibility(properties));
  for (const auto& each : frames) result.frame_names.push_back(each.value);
  return result;
}

}  // namespace

// Reads node.flip, so that has to be set before this is called.
void parse_keyframes(const field_reader& record, node_record& node) {
  const auto sequences = record.record("animatedProperties");
  if (!sequences) return;
  for (const auto& [name, unused] : record["animatedProperties"].entries()) {
    // The object's keys are sequence ids written as text, such as "3". One that is not a number is
    // reported and skipped; the others are stored under the id that fillTimeLineSet looks up.
    const auto id = json_value(name).as_int();
    const auto properties = sequences->record(name);
    if (!id) record.report_wrong(name, "a sequence id");
    if (id && properties) node.animatedProperties[*id] = parse_sequence(*properties, node.flip);
  }
}

}  // namespace quorvane
