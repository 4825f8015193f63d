/*
 * Hosts the runtime without a window, on a clock that moves only when the caller advances it. Time
 * is cut into frames, and the input helpers send touches and keys between them. Devices given in
 * the options take the place of the host's own. Pictures are rendered only when a screenshot is
 * asked for.
 */
#include "platform/desktop/headless.hpp"

#include <algorithm>

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/sdl_graphics.hpp"

namespace platform {

headless::headless(const headless_options& options) : clock_(options.epoch_seconds), real_http_(open_http()) {
  auto renderer = std::make_unique<sdl_graphics>();
  // runtime_ is still null here and is looked up when an error comes, so the renderer must not
  // report one before the runtime is made below.
  renderer->on_error = [this](std::string_view message) { runtime_->stage.error.emit(message); };
  offscreen_ = std::move(renderer);
  runtime_ = std::make_unique<platform::runtime>(host_devices{
      .clock = clock_,
      .graphics = options.graphics ? *options.graphics : *offscreen_,
      .audio = options.audio ? *options.audio : no_audio_,
      .http = options.http ? *options.http : *real_http_,
      .services = options.services ? *options.services : no_services_.all(),
      .folders = options.folders,
      .device = options.device,
      .content_size = options.content_size,
      .pinned_seed = options.seed,
  });
}

headless::~headless() = default;

void headless::advance(milliseconds time) {
  if (runtime_->is_suspended()) return clock_.advance(time);
  while (time > milliseconds::zero()) {
    // 100 ms become frames of 33, 33, 33 and 1 ms.
    const milliseconds step = std::min(time, frame_time);
    time -= step;
    clock_.advance(step);
    runtime_->run_frame();
    frame_ended.emit();
  }
}

bool headless::advance_until(const std::function<bool()>& condition, milliseconds limit) {
  // The condition is tested before the deadline, so one that holds at the start runs no frame, and
  // one met by the last frame still counts. Whole frames may pass the limit: 50 ms gives up at 66.
  for (const milliseconds deadline = clock_.now() + limit; !condition(); frame()) {
    if (clock_.now() >= deadline) return false;
  }
  return true;
}

void headless::finish_requests() {
  while (runtime_->http.pending_count() > 0) runtime_->http.poll(milliseconds{50});
}

void headless::tap(point at) {
  runtime_->touch(touch_phase::began, at);
  // The app gets one frame with the finger down. None follows the release, so the caller must run
  // one to see what the frame after it does.
  frame();
  runtime_->touch(touch_phase::ended, at);
}

void headless::tap(const display_object& object) {
  tap(object.content_bounds().center());
}

void headless::drag(point from, point to, int frames) {
  runtime_->touch(touch_phase::began, from);
  for (int i = 1; i <= frames; ++i) {
    frame();
    // From 0 to 100 in four frames the moves are 25, 50, 75 and 100, so the last lies on the
    // target before the finger lifts.
    runtime_->touch(touch_phase::moved, from + (to - from) * (static_cast<float>(i) / frames));
  }
  runtime_->touch(touch_phase::ended, to);
}

void headless::press(key name) {
  runtime_->press_key({name, key_phase::down});
  runtime_->press_key({name, key_phase::up});
}

bitmap headless::screenshot(float scale) {
  const size content = runtime_->stage.content_size();
  draw_list list;
  runtime_->stage.paint(list,
                        {static_cast<int>(content.width * scale), static_cast<int>(content.height * scale)});

  // An opaque ground, as in a window.
  const rect screen{0, 0, static_cast<float>(list.size.width), static_cast<float>(list.size.height)};
  // The command goes first, to be drawn below everything, but its vertices go last, so the
  // positions that the other commands hold stay right.
  list.commands.insert(list.commands.begin(),
                       {.clip = screen, .first = static_cast<int>(list.vertices.size()), .count = 3});
  // One triangle with sides twice the screen's covers it whole, as the far corner lies on its long
  // edge; the clip cuts off the rest.
  for (const point corner : {point{}, point{2 * screen.width, 0}, point{0, 2 * screen.height}}) {
    list.vertices.push_back({corner, {0, 0, 0, 255}});
  }
  return runtime_->assets.graphics().render(list);
}

bool headless::save_screenshot(const std::filesystem::path& file, float scale) {
  return !write_file(file, runtime_->assets.graphics().encode_png(screenshot(scale)));
}

}  // namespace platform
