// The keyframe timeline: targets with tracks, set to their values of the moment at every frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/stage.hpp"
#include "quorvane/ui/timeline/timeline_event.hpp"
#include "quorvane/ui/timeline/track.hpp"

namespace quorvane {

class timeline_state;

/// A handle: copies share one timeline, and dropping them all leaves it playing, so it may be dropped or
/// replaced from its own callbacks. A target that has been removed is left alone, and an endless timeline
/// stops once all its targets are gone.
class c_timeline {
public:
  using target_factory = std::function<tui_node()>;

  /// No timeline: every operation does nothing.
  c_timeline() = default;
  /// A stopped timeline without tracks. When the lifetime ends it stops, and calls no one.
  c_timeline(platform::stage& stage, platform::tie life);
  /// The same, for as long as the object is on the screen.
  explicit c_timeline(const platform::display_object& owner) : c_timeline(owner.stage(), owner.life()) {}

  explicit operator bool() const { return state_ != nullptr; }

  // These are refused, with an error line, while it plays.

  /// An empty target animates nothing, but its keyframes still count towards the length.
  void add_obj_ani(const tui_node& target, std::vector<track> tracks);
  /// The factory runs once, at the first frame at which one of the tracks has reached a keyframe.
  void add_obj_ani(target_factory make_target, std::vector<track> tracks);
  /// A call that needs no target. Without an action it only makes the timeline last that long.
  void add_call(platform::milliseconds time, std::function<void()> action = {});
  /// Without one, a pass lasts until the latest keyframe.
  void set_length(platform::milliseconds length);
  /// `loops` passes, or `forever`. The callback is kept, so it must not hold a copy of this handle.
  void play(int loops, timeline_callback callback = {});

  /// A factor of 0 or less is ignored.
  void set_speed(float factor);
  bool pause();
  bool resume();
  /// Stops, and tells the callback "canceled" even when the timeline has already ended.
  void cancel();
  /// Cancels every playing timeline, the most recently started first.
  static void cancel_all(platform::stage& stage);
  static std::size_t playing_count(platform::stage& stage);

  bool is_playing() const;
  /// Of one pass; known once it has been set or the timeline has been played.
  platform::milliseconds length() const;

private:
  std::shared_ptr<timeline_state> state_;
};

}  // namespace quorvane
