// A window onto larger content, moved by drag, fling and mouse wheel. It has no background.
// Its origin is its top-left corner and, like a plain group, it ignores its anchor.
#pragma once

#include <functional>
#include <optional>

#include "platform/clock.hpp"
#include "platform/display/group.hpp"
#include "platform/transitions.hpp"

namespace platform {

struct scroll_options {
  /// The window, in the parent's space.
  rect box;
  /// The content is at least this large; it is as large as what it holds.
  size scroll_size;
  bool horizontal = true;
  bool vertical = true;
  bool bounces = true;
  /// The content coasts on after a fling.
  bool momentum = true;
  /// A bar at the right edge shows where the window is, while the content is taller than it.
  bool has_bar = false;
};

class scroll_view : public group {
public:
  scroll_view(platform::stage& stage, const scroll_options& options);

  /// The touches that the view itself handles: "began", "moved" and "ended".
  signal<const touch_event&> dragged;
  /// The player moved the content, by drag, fling or wheel.
  signal<> scrolled;

  /// Put what scrolls in here.
  group& content() const { return *content_; }
  /// (0, 0) at the start, negative as the content moves left and up.
  point content_position() const { return content_->position(); }
  /// Stops any fling or earlier scroll, whose `on_done` is then dropped. An absent axis stays. `on_done` runs
  /// in a later frame, also for a time of 0, and also when the player's finger has cut the scroll short.
  void scroll_to_position(std::optional<float> to_x, std::optional<float> to_y, milliseconds time,
                          std::function<void()> on_done = {});
  /// Tell it when the content has changed: if it is now scrolled beyond its end, it glides back.
  void set_scroll_size(size least);

  rect local_bounds() const override { return {0, 0, options_.box.width, options_.box.height}; }
  std::optional<rect> clip_box() const override { return local_bounds(); }
  bool is_solid() const override { return true; }
  bool intercepts(const touch_event& event) override;
  bool on_wheel(float notches_up) override;

private:
  bool handle_touch(const touch_event& event);
  void grab(point at);
  void drag_to(point at);
  void let_go();
  void start_coasting();
  void coast(milliseconds now);
  void stop_moving();
  void finish_scroll();
  void add_bar();
  point lowest_position() const;
  point clamped(point position) const;
  point along_free_axes(point vector) const;

  scroll_options options_;
  group* content_;
  bool is_held_ = false;
  /// Where the finger took hold; nothing once scroll_to_position() has taken the content from it.
  std::optional<point> grab_point_;
  point grab_position_;
  /// Units per second.
  point velocity_;
  point sampled_position_;
  milliseconds sampled_at_{0};
  lifetime motion_;
  std::function<void()> on_scroll_done_;
};

}  // namespace platform
