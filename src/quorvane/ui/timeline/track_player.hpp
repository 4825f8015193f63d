// One track as a timeline plays it: finds the segment of the moment and gives the target its value.
#pragma once

#include "quorvane/ui/timeline/track.hpp"

namespace quorvane {

/// Times are milliseconds from the start of the pass.
class track_player {
public:
  explicit track_player(track played) : track_(std::move(played)) {}

  float length() const { return track_.keys_.empty() ? 0 : track_.keys_.back().time; }
  /// It has reached its first keyframe, and has not yet applied its last.
  bool is_due(float time) const {
    return !has_ended_ && !track_.keys_.empty() && track_.keys_[0].time <= time;
  }
  void begin_pass() { has_ended_ = false; }

  /// Only when it is due.
  void render(float time, const tui_node& target);

private:
  void capture_start(track::key& start, const tui_node& target) const;
  void apply(const track::channels& value, const tui_node& target) const;

  track track_;
  bool has_ended_ = false;
};

}  // namespace quorvane
