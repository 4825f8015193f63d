/*
 * Moves a content group behind a fixed window and keeps it between its ends. A finger takes hold
 * in grab, pulls in drag_to, which also measures the speed, and leaves in let_go, which hands that
 * speed to coast for the frames that follow. The wheel and set_scroll_size enter the same
 * coasting, while scroll_to_position runs a transition instead. Both kinds of motion are tied to
 * motion_, so stop_moving must come before a new one starts.
 */
#include "platform/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// The share of the finger's way that the content follows beyond its ends.
constexpr float overscroll = 0.35F;
/// Per second: how fast a fling dies down, how fast it does beyond the ends, and how fast the content
/// returns.
constexpr float friction = 3.2F;
constexpr float edge_friction = 30;
constexpr float spring = 14;
// In units per second; below it a fling counts as over, once the content is also less than half a
// unit beyond its end.
constexpr float slowest_speed = 12;
/// A finger that rested this long before lifting flings nothing.
constexpr milliseconds rest_time = 100ms;
/// A notch of the wheel is a little fling over this distance.
constexpr float wheel_step = 130;

constexpr float bar_width = 7;
constexpr float bar_alpha = 0.4F;

float in_seconds(milliseconds time) {
  return std::chrono::duration<float>(time).count();
}

}  // namespace

scroll_view::scroll_view(platform::stage& stage, const scroll_options& options)
    : group(stage), options_(options), content_(&add()) {
  set_position({options.box.left, options.box.top});
  on_touch([this](const touch_event& event) { return handle_touch(event); });
  if (options.has_bar) add_bar();
}

void scroll_view::add_bar() {
  auto& bar = add<rectangle>(rect{}, color::black(), bar_width / 2);
  bar.id = "scroll_bar";
  bar.alpha = bar_alpha;
  stage().enter_frame.connect(bar.life(), [this, &bar](milliseconds) {
    const float window = options_.box.height;
    const float hidden = -lowest_position().y;
    bar.isVisible = hidden > 0;
    if (!bar.isVisible) return;

    const float shown_share = window / (window + hidden);
    bar.set_size({bar_width, window * shown_share});
    // The position is the bar's centre. With a window of 400 and content of 1000, hidden is 600
    // and the share 0.4, so the bar is 160 long. Its centre runs from 80 at the start to 320 at
    // position -600, where it touches the bottom.
    bar.set_position({options_.box.width - bar_width / 2, (window / 2 - content_position().y) * shown_share});
  });
}

void scroll_view::set_scroll_size(size least) {
  options_.scroll_size = least;
  // A finger or a scroll with a waiting on_done keeps control. Otherwise coasting from speed 0
  // lets the spring alone bring the content back, or one frame if it does not bounce.
  if (is_held_ || on_scroll_done_ || content_position() == clamped(content_position())) return;
  stop_moving();
  start_coasting();
}

void scroll_view::scroll_to_position(std::optional<float> to_x, std::optional<float> to_y, milliseconds time,
                                     std::function<void()> on_done) {
  stop_moving();
  // A finger still down loses its hold here; its next move grabs the content afresh in drag_to.
  grab_point_.reset();
  on_scroll_done_ = std::move(on_done);
  transition_params glide{.time = time, .transition = easing::inOutQuad, .x = to_x, .y = to_y};
  // The content is in place at once, and the transition still runs to deliver on_done later.
  if (time <= 0ms) apply_values(*content_, glide);
  glide.onComplete = [this] { finish_scroll(); };
  stage().transitions().to(*content_, motion_, std::move(glide));
}

void scroll_view::finish_scroll() {
  // The slot is emptied before the call, so on_done can start another scroll without losing that
  // scroll's own callback.
  if (const auto on_done = std::exchange(on_scroll_done_, nullptr)) on_done();
}

void scroll_view::stop_moving() {
  motion_.renew();
  velocity_ = {};
}

bool scroll_view::intercepts(const touch_event& event) {
  if (length(along_free_axes(event.position() - event.start())) <= touch_router::tap_slop) return false;
  // Grabbing at the present spot and not at the start keeps the content from jumping by the slop.
  // It also sets is_held_, without which handle_touch would refuse the moves that follow.
  grab(event.position());
  return true;
}

bool scroll_view::on_wheel(float notches_up) {
  if (is_held_ || on_scroll_done_) return true;
  // One notch gives 130 * 3.2 = 416 units per second, a speed that friction would use up after 130
  // units.
  const float push = notches_up * wheel_step * friction;
  const point direction = options_.vertical ? point{0, 1} : along_free_axes({1, 0});
  // Saved before stop_moving() clears it, so that quick notches add up.
  const point carried = velocity_;
  stop_moving();
  velocity_ = carried + direction * push;
  start_coasting();
  return true;
}

bool scroll_view::handle_touch(const touch_event& event) {
  if (event.phase == touch_phase::began) {
    stage().touches().set_focus(this);
    grab(event.position());
  } else if (!is_held_) {
    return false;
  } else if (event.phase == touch_phase::moved) {
    drag_to(event.position());
  } else {
    let_go();
  }

  touch_event reported = event;
  if (reported.is_over()) reported.phase = touch_phase::ended;
  dragged.emit(reported);
  return true;
}

void scroll_view::grab(point at) {
  stop_moving();
  // The finger cuts the scroll short, but its callback waits for a timer and does not run in the
  // middle of touch handling.
  if (on_scroll_done_) stage().timers().after(0ms, life(), std::exchange(on_scroll_done_, nullptr));
  is_held_ = true;
  grab_point_ = content_to_local(at);
  sampled_position_ = content_position();
  // Content that is caught beyond an end goes on from there, as if this finger had pulled it out.
  const point within = clamped(sampled_position_);
  // Content caught 35 beyond the start gets a grab position of 35 / 0.35 = 100, which drag_to
  // turns back into 35, so it does not jump.
  grab_position_ = within + (sampled_position_ - within) * (1 / overscroll);
  sampled_at_ = stage().clock().now();
}

void scroll_view::drag_to(point at) {
  if (!grab_point_) return grab(at);
  const point wanted = grab_position_ + along_free_axes(content_to_local(at) - *grab_point_);
  const point within = clamped(wanted);
  content_->set_position(options_.bounces ? within + (wanted - within) * overscroll : within);

  const milliseconds now = stage().clock().now();
  // Moves closer together than this are gathered into the next sample, since dividing by a tiny
  // time would give wild speeds. The blend with the old speed smooths the rest.
  if (now - sampled_at_ >= 15ms) {
    const point latest = (content_position() - sampled_position_) * (1 / in_seconds(now - sampled_at_));
    velocity_ = latest * 0.7F + velocity_ * 0.3F;
    sampled_position_ = content_position();
    sampled_at_ = now;
  }
  scrolled.emit();
}

void scroll_view::let_go() {
  is_held_ = false;
  // scroll_to_position() has taken the content over, and its glide goes on.
  if (!grab_point_) return;
  if (!options_.momentum || stage().clock().now() - sampled_at_ > rest_time) velocity_ = {};
  // Needed even at speed 0, to bring back content that was left beyond an end.
  start_coasting();
}

void scroll_view::start_coasting() {
  sampled_at_ = stage().clock().now();
  // Expects earlier motion to be stopped already; a second connection would coast twice in each
  // frame.
  stage().enter_frame.connect(motion_, [this](milliseconds now) {
    if (!removed()) coast(now);
  });
}

void scroll_view::coast(milliseconds now) {
  const float seconds = in_seconds(now - std::exchange(sampled_at_, now));
  const point before = content_position();
  const float slowing = before == clamped(before) ? friction : edge_friction;
  const float kept = std::exp(-slowing * seconds);
  // The exact way under exponential slowing, so a fling goes equally far at any frame rate.
  const point carried = before + velocity_ * ((1 - kept) / slowing);
  velocity_ = velocity_ * kept;

  const point within = clamped(carried);
  const point beyond = options_.bounces ? (carried - within) * std::exp(-spring * seconds) : point{};
  // In a frame of no length nothing moves either, which must not pass for hitting the end.
  const bool hit_the_end = !options_.bounces && within == before && seconds > 0;
  const bool at_rest = hit_the_end || (length(velocity_) < slowest_speed && length(beyond) < 0.5F);
  content_->set_position(at_rest ? within : within + beyond);
  if (at_rest) stop_moving();
  if (content_position() != before) scrolled.emit();
}

point scroll_view::lowest_position() const {
  const rect held = content_->local_bounds();
  // Content smaller than the window gives 0 and so cannot move. The limit is never above 0, as
  // std::clamp needs in clamped().
  return {std::min(0.0F, options_.box.width - std::max(options_.scroll_size.width, held.right())),
          std::min(0.0F, options_.box.height - std::max(options_.scroll_size.height, held.bottom()))};
}

point scroll_view::clamped(point position) const {
  const point lowest = lowest_position();
  // A locked axis passes unchanged and so never counts as beyond an end.
  return {options_.horizontal ? std::clamp(position.x, lowest.x, 0.0F) : position.x,
          options_.vertical ? std::clamp(position.y, lowest.y, 0.0F) : position.y};
}

point scroll_view::along_free_axes(point vector) const {
  return {options_.horizontal ? vector.x : 0, options_.vertical ? vector.y : 0};
}

}  // namespace platform
