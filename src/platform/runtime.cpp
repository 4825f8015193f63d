/*
 * Connects the host's devices to the stage, scenes and dialogs, and passes frames, input and
 * system events on to them. Listeners are called through guarded(), so that one that fails does
 * not stop the app. Input is dropped while suspended_ is set, and only notify() changes that.
 */
#include "platform/runtime.hpp"

#include <exception>

namespace platform {

// Members are made in the order of their declaration, and later ones use earlier ones: assets
// needs files, stage needs assets, and the timers, transitions, scenes and dialogs need stage.
runtime::runtime(const host_devices& host)
    : clock(host.clock),
      audio(host.audio),
      http(host.http),
      services(host.services),
      device(host.device),
      files(host.folders),
      random(host.pinned_seed),
      assets(host.graphics, files),
      stage(host.content_size, clock, assets),
      timers(stage.timers()),
      transitions(stage.transitions()),
      scenes(stage),
      dialogs(stage) {}

void runtime::guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    stage.error.emit(std::string("uncaught error: ") + failure.what());
  }
}

void runtime::run_frame() {
  // Each step has a guard of its own, so an exception in one does not cost the frame the steps
  // after it.
  guarded([this] { http.poll(milliseconds::zero()); });
  guarded([this] { audio.poll(); });
  guarded([this] { timers.fire_due(); });
  guarded([this] { transitions.update(); });
  guarded([this] { stage.enter_frame.emit(clock.now()); });
  stage.free_removed();
}

void runtime::touch(touch_phase phase, point at) {
  if (suspended_) return;
  last_touch_ = at;
  guarded([&] { stage.touches().route(stage.top(), phase, at); });
}

void runtime::wheel(point at, float notches_up) {
  if (!suspended_) guarded([&] { touch_router::route_wheel(stage.top(), at, notches_up); });
}

void runtime::press_key(const key_event& event) {
  if (suspended_) return;
  guarded([&] {
    // An open alert keeps all keys from the text field and from the app; only the release of back
    // answers it.
    if (dialogs.current_alert()) {
      if (event.name == key::back && event.phase == key_phase::up) dialogs.answer({});
      return;
    }
    keyboard_client* client = stage.keyboard_focus();
    if (!client || !client->on_key(event)) keys.emit(event);
  });
}

void runtime::type(std::string_view typed) {
  keyboard_client* client = stage.keyboard_focus();
  if (client && !suspended_ && !dialogs.current_alert()) guarded([&] { client->on_text(typed); });
}

void runtime::notify(const system_event& event) {
  const bool suspends = event.type == system_event_type::suspend;
  if (suspends || event.type == system_event_type::resume) {
    if (suspends == suspended_) return;
    // This must come before suspended_ is set, or touch() would drop the cancel. On a resume
    // suspended_ is still true here, so no touch is sent.
    touch(touch_phase::cancelled, last_touch_);
    suspended_ = suspends;
    audio.set_suspended(suspends);
  }
  guarded([&] { system.emit(event); });
}

}  // namespace platform
