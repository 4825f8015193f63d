// The node operations that run on timelines: sequences, the breathing pulse, and the tear-down that ends
// them.
#include <algorithm>
#include <utility>

#include "quorvane/core/table_utils.hpp"
#include "quorvane/ui/layout/layout_data.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

constexpr auto breath_peak_time = 1150ms;
// The whole pulse: growing takes 1150 ms and shrinking back the remaining 700.
constexpr auto breath_length = 1850ms;

// Gives the first match, or null for an object without layout data or sequences. The pointer leads
// into the node's own list.
template <class Predicate>
const sequence_record* find_sequence(const layout_data* node, Predicate is_wanted) {
  if (!node || !node->sequences) return nullptr;
  const auto& list = node->sequences->sequences;
  const auto found = std::ranges::find_if(list, is_wanted);
  return found == list.end() ? nullptr : &*found;
}

std::vector<track> tracks_of(const tui_node& node, const node_keyframes& keyframes) {
  std::vector<track> tracks;
  tracks.reserve(keyframes.tracks.size() + 1);
  if (!keyframes.position.empty()) {
    pair_keys places;
    places.reserve(keyframes.position.size());
    for (const auto& key : keyframes.position) {
      // Positions are worked out against the parent's box as it is now, so a timeline already
      // filled does not follow a later change of that box.
      places.emplace_back(key.time, node.calc_position(&key.value), key.curve);
    }
    tracks.push_back(track::position(places));
  }
  table_add(tracks, keyframes.tracks);
  return tracks;
}

void cancel_sequence(layout_data& node) {
  // The field is emptied before the cancel runs. A callback that starts a new sequence therefore
  // finds a free place, and what it stores there is not overwritten afterwards.
  std::exchange(node.timeline, {}).cancel();
}

/// Callbacks may remove any of these objects; they stay in memory until the end of the frame.
void cancel_sequences(platform::display_object& object) {
  // The object's own sequence ends before those below it, and the children are taken from last to
  // first.
  if (auto* node = object.attached<layout_data>()) cancel_sequence(*node);
  if (const auto* group = object.as_group()) {
    const auto children = group->children();
    std::for_each(children.rbegin(), children.rend(), [](auto* child) { cancel_sequences(*child); });
  }
}

}  // namespace

c_timeline tui_node::play(std::string_view name, int loops, timeline_callback callback) const {
  const tui_node self =
      *this;  // the cancelled sequence's callback may drop the handle that this was called on
  layout_data* node = data();
  if (!node) return {};
  cancel_sequence(*node);
  // That callback may have started a sequence of its own, which must not go on beside this one.
  cancel_sequence(*node);

  const auto sequence_id = self.getSequenceId(name);
  // By now the old sequence is cancelled, so an unknown name leaves the node with nothing playing.
  if (!sequence_id) return {};
  node->timeline = c_timeline(*self);
  // All tracks are added before play(), for this node and those below, so that they run on one
  // timeline with one callback.
  self.fillTimeLineSet(node->timeline, *sequence_id);
  node->timeline.play(loops, std::move(callback));
  return node->timeline;
}

platform::milliseconds tui_node::play_autoplay(std::optional<int> loops, timeline_callback callback) const {
  const layout_data* node = data();
  const auto* sequence = find_sequence(node, [](const sequence_record& each) { return each.autoPlay; });
  if (!sequence) return 0ms;
  // A sequence was found, so `node` is not null here. Going through play() also cancels whatever
  // was running.
  return play(sequence->name, loops.value_or(node->autoplay_loops), std::move(callback)).length();
}

void tui_node::cancel() const {
  if (layout_data* node = data()) cancel_sequence(*node);
}

std::optional<int> tui_node::getSequenceId(std::string_view name) const {
  const auto* sequence =
      find_sequence(data(), [name](const sequence_record& each) { return each.name == name; });
  return sequence ? std::optional(sequence->sequenceId) : std::nullopt;
}

void tui_node::fillTimeLineSet(c_timeline& timeline, int sequence_id) const {
  const layout_data* node = data();
  if (!node) return;
  const auto& animated = node->record.animatedProperties;
  if (const auto keyframes = animated.find(sequence_id); keyframes != animated.end()) {
    timeline.add_obj_ani(*this, tracks_of(*this, keyframes->second));
  }
  for (const tui_node& child : children()) {
    // Nested layouts are left out because their ids belong to another file. A child without layout
    // data passes this test but returns at once, so the walk does not go below it. Only children
    // are tested, so calling this on a nested layout itself does fill in its tracks.
    if (child.tui_type() != tui_kind::tui) child.fillTimeLineSet(timeline, sequence_id);
  }
}

void tui_node::tui_removeSelf() const {
  platform::display_object* object = get();
  if (!object) return;
  // Cancelling comes before the removal, so callbacks run while the object is still in its place
  // in the tree.
  cancel_sequences(*object);
  object->remove_self();
}

void tui_node::play_breath() const {
  layout_data* node = data();
  if (!node) return;
  stop_breath();
  // The resting scale is stored once and reused. If it were read again in the middle of a pulse, a
  // node at 1.1 with a factor of 1.1 would next swell to 1.21, and grow with each restart.
  if (!node->breath_scale) node->breath_scale = {object_->xScale, object_->yScale};
  const platform::point base = *node->breath_scale;
  const platform::point peak = base * node->load->options.breath_time;

  node->breath_timeline = c_timeline(*object_);
  // The pulse has a timeline of its own, so play() and cancel() leave it running. It ends on the
  // scale it began with, so the endless loop has no jump.
  node->breath_timeline.add_obj_ani(
      *this, {track::scale({{0ms, base}, {breath_peak_time, peak}, {breath_length, base}})});
  node->breath_timeline.play(forever);
}

void tui_node::stop_breath() const {
  if (layout_data* node = data()) std::exchange(node->breath_timeline, {}).cancel();
}

}  // namespace quorvane
