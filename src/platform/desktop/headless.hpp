// The platform without a window, on a virtual clock: frames run as fast as the processor allows, and nothing
// is rasterised until a picture is asked for. It then goes through the real renderer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime.hpp"

namespace platform {

struct headless_options {
  folder_paths folders;
  size content_size{640, 1136};
  device_profile device = device_profile::desktop();
  std::uint64_t seed = 1;
  std::int64_t epoch_seconds = virtual_clock::default_epoch;

  /// Stand-ins, which must outlive the host. Without them: no window, no sound card, real HTTP, no outside
  /// service.
  platform::graphics* graphics = nullptr;
  audio_device* audio = nullptr;
  http_client* http = nullptr;
  std::optional<outside_services> services;
};

class headless {
public:
  static constexpr milliseconds frame_time{33};

  explicit headless(const headless_options& options);
  ~headless();

  platform::runtime& runtime() { return *runtime_; }
  virtual_clock& clock() { return clock_; }

  /// For a caller that wants to see, or to show, every frame.
  signal<> frame_ended;

  /// Runs frames for exactly that long; the last one may be short.
  void advance(milliseconds time);
  void frame() { advance(frame_time); }
  /// Runs frames until the condition holds. False when it still does not after the limit.
  bool advance_until(const std::function<bool()>& condition, milliseconds limit = milliseconds{30'000});
  /// Waits, in real time and with the virtual clock standing, until no HTTP request is in flight.
  void finish_requests();

  /// Down, one frame, up.
  void tap(point at);
  /// Taps the middle of the object, through whatever lies above it.
  void tap(const display_object& object);
  /// Down, a move in each of `frames` frames, up.
  void drag(point from, point to, int frames = 4);
  /// Down and up.
  void press(key name);

  void start() { runtime_->notify({system_event_type::start}); }
  /// While suspended, advance() moves the clock and runs no frame.
  void suspend() { runtime_->notify({system_event_type::suspend}); }
  void resume() { runtime_->notify({system_event_type::resume}); }

  /// The screen over black, at `scale` pixels a unit.
  bitmap screenshot(float scale = 1);
  bool save_screenshot(const std::filesystem::path& file, float scale = 1);

private:
  virtual_clock clock_;
  std::unique_ptr<graphics> offscreen_;
  no_audio no_audio_;
  std::unique_ptr<http_client> real_http_;
  absent_services no_services_;
  std::unique_ptr<platform::runtime> runtime_;
};

}  // namespace platform
