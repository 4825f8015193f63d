/*
 * Keeps the time of one timeline and applies its tracks. Playing it notes the start time and
 * registers with the stage's driver, which calls back at every frame; the elapsed time then gives
 * the pass and the moment within it, and the due tracks are rendered in order. A track's call may
 * stop or restart the timeline in the middle of this, so run_ changes at each start and stop, and
 * both render and the driver compare it.
 */
#include "quorvane/ui/timeline/timeline_state.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "quorvane/ui/timeline/timeline_driver.hpp"

namespace quorvane {

/// An error in one timeline's calls must not hold up the others.
template <class Work>
void timeline_state::guarded(const Work& work) const {
  // An error skips the rest of this timeline's frame, but does not stop the timeline.
  try {
    work();
  } catch (const std::exception& error) {
    stage_.error.emit(std::string("!!!error in c_timeline : ") + error.what());
  }
}

void timeline_state::add(entry added, std::vector<track> tracks) {
  if (refuses_changes()) return;
  added.tracks.reserve(tracks.size());
  for (track& each : tracks) added.tracks.emplace_back(std::move(each));
  entries_.push_back(std::move(added));
}

void timeline_state::set_length(platform::milliseconds length) {
  if (!refuses_changes()) length_ = length;
}

bool timeline_state::refuses_changes() const {
  if (is_playing()) stage_.error.emit("c_timeline:add_animated_properties  while playing");
  return is_playing();
}

void timeline_state::play(int loops, timeline_callback callback) {
  if (!life_.alive()) return;
  if (is_playing_) {
    stage_.error.emit("_timeline:play  while playing");
    return;
  }

  // Tracks that end at 200 and 500 make a pass of 500, and the result is kept for later plays.
  if (length_.count() <= 0) {
    float latest = 0;
    for (const entry& each : entries_) {
      for (const track_player& played : each.tracks) latest = std::max(latest, played.length());
    }
    length_ = platform::milliseconds(std::lround(latest));
  }
  // Tracks that ended in an earlier play become due again.
  begin_pass();
  callback_ = std::move(callback);
  loops_ = loops;
  pass_ = 0;
  began_at_ = stage_.clock().now();
  is_playing_ = true;
  // Raised before the driver adds the timeline, as it notes the number then and takes any other
  // for a play that is over.
  ++run_;
  timeline_driver::of(stage_).add(shared_from_this());
}

bool timeline_state::pause() {
  if (!is_playing()) stage_.error.emit("c_timeline:pause while not playing");
  if (!is_playing() || paused_at_) return false;
  paused_at_ = stage_.clock().now();
  return true;
}

bool timeline_state::resume() {
  if (!is_playing()) stage_.error.emit("c_timeline:resume while not playing");
  if (!is_playing() || !paused_at_) return false;
  // The start moves by the length of the pause: started at 100, paused at 300 and resumed at 500,
  // it becomes 300, and 200 have still elapsed.
  began_at_ += stage_.clock().now() - *paused_at_;
  paused_at_.reset();
  return true;
}

void timeline_state::run_frame() {
  if (!paused_at_) guarded([this] { advance(); });
}

void timeline_state::show_start() {
  if (!paused_at_ && length_.count() > 0) guarded([this] { render(0); });
}

double timeline_state::elapsed() const {
  return static_cast<double>((stage_.clock().now() - began_at_).count()) * speed_;
}

// With a length of 500 and 3 loops, 1200 is pass 2 at 200, and the end comes at 1500.
void timeline_state::advance() {
  const double time = elapsed();
  const auto length = static_cast<double>(length_.count());
  if (length <= 0 || (loops_ > 0 && time >= loops_ * length)) {
    // The end is shown at the full length, not at the remainder, which would be the start of a
    // pass again.
    if (render(static_cast<float>(length))) end(timeline_event::completed);
    return;
  }

  if (const auto pass = static_cast<std::int64_t>(time / length); pass > pass_) {
    pass_ = pass;
    begin_pass();
  }
  if (render(static_cast<float>(std::fmod(time, length))) && loops_ <= 0 && !has_anything_to_move()) stop();
}

void timeline_state::begin_pass() {
  for (entry& each : entries_) {
    for (track_player& played : each.tracks) played.begin_pass();
  }
}

bool timeline_state::render(float time) {
  const unsigned this_run = run_;
  // Asking is_playing would not do, as a call may cancel the timeline and play it again at once.
  const auto goes_on = [&] { return run_ == this_run && life_.alive(); };
  for (entry& each : entries_) {
    for (track_player& played : each.tracks) {
      if (!played.is_due(time)) continue;
      if (each.make_target) {
        // The factory is emptied before it runs, so it runs once even if it throws.
        each.target = std::exchange(each.make_target, {})();
        if (!goes_on()) return false;
      }
      // The tracks of an entry share its target, so the rest of them are left out too.
      if (each.needs_target && !each.target) break;
      played.render(time, each.target);
      if (!goes_on()) return false;
    }
  }
  return true;
}

bool timeline_state::has_anything_to_move() const {
  return entries_.empty() || std::ranges::any_of(entries_, [](const entry& each) {
           return each.target || each.make_target || !each.needs_target;
         });
}

void timeline_state::stop() {
  is_playing_ = false;
  paused_at_.reset();
  ++run_;
}

void timeline_state::end(timeline_event how) {
  // Stopped first, so that the callback finds a timeline that it may change or play.
  stop();
  // A copy, as the callback may play the timeline again with another.
  if (callback_ && life_.alive()) guarded([callback = callback_, how] { callback(how); });
}

}  // namespace quorvane
