/*
 * Passes each operation of a handle on to the state that its copies share. Tracks and calls become
 * entries of that state, and playing it registers it with the stage's driver, which then runs it
 * at every frame. A handle without state answers false or zero. The two static operations go
 * straight to the driver and need no handle.
 */
#include "quorvane/ui/timeline/c_timeline.hpp"

#include "quorvane/ui/timeline/timeline_driver.hpp"
#include "quorvane/ui/timeline/timeline_state.hpp"

namespace quorvane {

c_timeline::c_timeline(platform::stage& stage, platform::tie life)
    : state_(std::make_shared<timeline_state>(stage, std::move(life))) {}

void c_timeline::add_obj_ani(const tui_node& target, std::vector<track> tracks) {
  if (state_) state_->add({.target = target}, std::move(tracks));
}

void c_timeline::add_obj_ani(target_factory make_target, std::vector<track> tracks) {
  if (state_) state_->add({.make_target = std::move(make_target)}, std::move(tracks));
}

void c_timeline::add_call(platform::milliseconds time, std::function<void()> action) {
  // The entry is marked as needing no target, as render would otherwise pass it over for having an
  // empty one.
  if (state_) state_->add({.needs_target = false}, {track::call(time, std::move(action))});
}

void c_timeline::set_length(platform::milliseconds length) {
  if (state_) state_->set_length(length);
}

void c_timeline::play(int loops, timeline_callback callback) {
  if (state_) state_->play(loops, std::move(callback));
}

void c_timeline::set_speed(float factor) {
  // Elapsed time is multiplied by the factor, so 0 would freeze the timeline and a negative one
  // run it backwards.
  if (state_ && factor > 0) state_->set_speed(factor);
}

bool c_timeline::pause() {
  return state_ && state_->pause();
}

bool c_timeline::resume() {
  return state_ && state_->resume();
}

void c_timeline::cancel() {
  // The callback may drop this very handle.
  if (const auto state = state_) state->cancel();
}

void c_timeline::cancel_all(platform::stage& stage) {
  timeline_driver::of(stage).cancel_all();
}

std::size_t c_timeline::playing_count(platform::stage& stage) {
  return timeline_driver::of(stage).playing_count();
}

bool c_timeline::is_playing() const {
  return state_ && state_->is_playing();
}

platform::milliseconds c_timeline::length() const {
  return state_ ? state_->length() : platform::milliseconds{0};
}

}  // namespace quorvane
