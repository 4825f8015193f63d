// The platform as the app sees it. A host (a window, or the headless one) owns the devices, makes a runtime
// on them and feeds it frames and input; the app hands each of its modules the members it needs.
#pragma once

#include <functional>
#include <optional>

#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/display/stage.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/random_source.hpp"
#include "platform/scene_manager.hpp"
#include "platform/services.hpp"
#include "platform/widgets/native_dialogs.hpp"

namespace platform {

struct host_devices {
  const platform::clock& clock;
  platform::graphics& graphics;
  audio_device& audio;
  http_client& http;
  outside_services services;
  folder_paths folders;
  device_profile device;
  size content_size;
  /// See random_source.
  std::optional<std::uint64_t> pinned_seed;
};

class runtime {
public:
  static constexpr int frames_per_second = 30;

  explicit runtime(const host_devices& host);

  const platform::clock& clock;
  audio_device& audio;
  http_client& http;
  const outside_services services;
  const device_profile device;
  const file_system files;
  random_source random;
  platform::assets assets;
  platform::stage stage;
  platform::timers& timers;
  platform::transitions& transitions;
  scene_manager scenes;
  native_dialogs dialogs;

  /// "start" comes once the app has been built, before the first frame.
  signal<const system_event&> system;
  /// The keys that no alert or text field used.
  handlers<const key_event&> keys;

  /// Asks the host to close the app: it is suspended and then told to exit.
  void request_exit() { exit_requested_ = true; }
  bool exit_requested() const { return exit_requested_; }
  bool is_suspended() const { return suspended_; }

  // For the host. An exception that escapes a listener is reported to stage.error, and the app goes on.

  /// Network, sound, timers, transitions, enter_frame; then frees what was removed.
  void run_frame();
  void touch(touch_phase phase, point at);
  void wheel(point at, float notches_up);
  void press_key(const key_event& event);
  void type(std::string_view typed);
  /// A suspend while suspended and a resume while running are dropped. A suspend cancels the touch.
  void notify(const system_event& event);

private:
  void guarded(const std::function<void()>& work);

  point last_touch_;
  bool suspended_ = false;
  bool exit_requested_ = false;
};

}  // namespace platform
