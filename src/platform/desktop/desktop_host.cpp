/*
 * Runs the app in an SDL window, taking turns between waiting for events and running frames. Mouse
 * positions are turned into content units before the runtime gets them, and window events suspend,
 * resume or refit it. A frame is painted into a list and compared with the list shown last, and
 * only the difference is presented. Whatever changes the viewport or loses the kept picture must
 * therefore clear the shown list.
 */
#include "platform/desktop/desktop_host.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/desktop_system.hpp"
#include "platform/desktop/installation.hpp"
#include "platform/desktop/pictures.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/sdl_graphics.hpp"

namespace platform {
namespace {

constexpr pixel_size phone_screen{640, 1136};
constexpr std::chrono::microseconds frame_period{1'000'000 / runtime::frames_per_second};
/// While minimised the loop only looks up now and then, in case a signal has asked it to quit.
constexpr int doze_ms = 250;

// Other keys give nothing and are not reported as presses; typed characters arrive separately, as
// SDL_TEXTINPUT.
std::optional<key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return key::back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::enter;
    case SDLK_BACKSPACE: return key::backspace;
    default: return std::nullopt;
  }
}

}  // namespace

std::filesystem::path program_folder() {
  // On failure read_symlink gives an empty path, so the caller gets an empty folder and no
  // exception.
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

class desktop_host::parts {
public:
  explicit parts(const desktop_options& options)
      : installation_(options),
        graphics_(sdl_renderer::in_window(options.title, options.screen.value_or(phone_screen))),
        audio_(open_audio()),
        http_(open_http()),
        runtime_(devices(options)) {
    // The handler uses runtime_, so it is set only now that the runtime has been built.
    graphics_.on_error = [this](std::string_view message) { runtime_.stage.error.emit(message); };
    if (const auto icon = decode_picture(runtime_.files.read(options.icon).value_or(""))) {
      SDL_SetWindowIcon(window(), as_surface(*icon).get());
    }
    fit_to_window();
  }

  platform::runtime& runtime() { return runtime_; }

  void run_until_closed() {
    std::chrono::microseconds next_frame = clock_.now();
    while (!closed_ && !runtime_.exit_requested()) {
      // Rounded up, so that the wait does not end just short of the frame: with 13,333
      // microseconds left it is 14 ms. A late frame makes it negative, which becomes a wait of
      // zero, and events are still taken.
      const auto wait = std::chrono::ceil<milliseconds>(next_frame - clock_.now()).count();
      take_events(runtime_.is_suspended() ? doze_ms : static_cast<int>(std::max<std::int64_t>(wait, 0)));
      // An event ends the wait early, so the time is looked at again before a frame is run.
      if (runtime_.is_suspended() || clock_.now() < next_frame) continue;

      // Counting from the time the frame was due, not from now, keeps small delays from adding up.
      // After a long stall the current time wins, so missed frames are dropped instead of being
      // run in a burst.
      next_frame = std::max<std::chrono::microseconds>(next_frame + frame_period, clock_.now());
      runtime_.run_frame();
      draw();
      graphics_.between_frames();
    }
  }

private:
  host_devices devices(const desktop_options& options) {
    device_profile device = this_machine();
    device.device_id = installation_.device_id();
    // Only the environment is borrowed from the simulator's profile; the rest still describes this
    // machine.
    if (options.simulator) device.environment = device_profile::simulator().environment;
    return {
        .clock = clock_,
        .graphics = graphics_,
        .audio = *audio_,
        .http = *http_,
        .services = {links_, absent_.social, absent_.games, absent_.analytics, absent_.sharing,
                     absent_.notifications, absent_.ads},
        .folders = installation_.folders(),
        .device = std::move(device),
        .content_size = options.content_area(options.screen.value_or(phone_screen)),
    };
  }

  SDL_Window* window() { return graphics_.renderer().window(); }

  /// The content keeps its proportions, centred between black bars.
  void fit_to_window() {
    const pixel_size output = graphics_.renderer().output_size();
    const size content = runtime_.stage.content_size();
    // The smaller ratio lets the whole content fit. Content of 640 by 1136 in an output of 1280 by
    // 1136 gets the scale 1, a width of 640 and bars of 320 on either side.
    const float scale = std::min(output.width / content.width, output.height / content.height);
    // A window of whole pixels is never quite the content's shape, and a bar of one pixel looks like a fault.
    const auto side = [scale](float units, int available) {
      const int pixels = std::max(1, static_cast<int>(std::lround(units * scale)));
      // With 1137 pixels available and 1136 needed, the side takes all 1137.
      return available - pixels == 1 ? available : pixels;
    };
    const int width = side(content.width, output.width);
    const int height = side(content.height, output.height);
    viewport_ = {(output.width - width) / 2, (output.height - height) / 2, width, height};
    runtime_.stage.pixel_scale = scale;

    int window_width = 0;
    SDL_GetWindowSize(window(), &window_width, nullptr);
    // SDL gives the mouse in window points, while the viewport is in pixels. On a dense screen,
    // 1280 pixels across 640 points make 2.
    pixels_per_point_ = static_cast<float>(output.width) / std::max(window_width, 1);
    // The last frame was laid out for the old viewport, so the next one is compared with an empty
    // list.
    shown_ = {};
  }

  point to_content(int x, int y) const {
    // A position in the black bars gives a point outside the content, negative to the left of it
    // or above it.
    const point pixel{x * pixels_per_point_ - viewport_.x, y * pixels_per_point_ - viewport_.y};
    return pixel * (1 / runtime_.stage.pixel_scale);
  }

  /// Only what differs from the frame on the screen is drawn again; a frame that equals it, not at all.
  void draw() {
    next_.repaint([this](draw_list& list) { runtime_.stage.paint(list, {viewport_.w, viewport_.h}); });
    const frame_damage damage = damage_between(shown_, next_);
    if (damage.none()) return;
    graphics_.present(next_, damage, {viewport_.x, viewport_.y});
    // Swapped only after presenting, so shown_ goes on describing the screen if present throws.
    std::swap(next_, shown_);
  }

  void take_events(int wait_ms) {
    SDL_Event event;
    // Only the first event is waited for; the rest of the queue is then emptied without waiting,
    // so a burst of mouse moves does not cost a frame each.
    for (int more = SDL_WaitEventTimeout(&event, wait_ms); more != 0; more = SDL_PollEvent(&event)) {
      take(event);
    }
  }

  void take(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT: take_window_event(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: take_button(event.button); break;
      case SDL_MOUSEMOTION:
        // Remembered because the wheel event is sent on with the last known position.
        pointer_ = to_content(event.motion.x, event.motion.y);
        runtime_.touch(touch_phase::moved, pointer_);
        break;
      case SDL_MOUSEWHEEL: runtime_.wheel(pointer_, event.wheel.preciseY); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto name = key_of(event.key.keysym.sym)) {
          runtime_.press_key({*name, event.type == SDL_KEYDOWN ? key_phase::down : key_phase::up});
        }
        break;
      case SDL_TEXTINPUT: runtime_.type(event.text.text); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Such a reset loses what was drawn into render targets, so the kept picture and the list
        // describing it go together.
        graphics_.renderer().forget_kept();
        shown_ = {};
        break;
      default: break;
    }
  }

  void take_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    pointer_ = to_content(event.x, event.y);
    // A release counts anywhere, so a touch that began on the content and left it still gets its
    // end. A press in the bars begins none.
    if (event.state == SDL_RELEASED) return runtime_.touch(touch_phase::ended, pointer_);
    if (runtime_.stage.content_rect().contains(pointer_)) runtime_.touch(touch_phase::began, pointer_);
  }

  void take_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: return runtime_.notify({system_event_type::suspend});
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      // The output may have another size by now, so resuming goes on to refit the viewport.
      case SDL_WINDOWEVENT_SHOWN: runtime_.notify({system_event_type::resume}); [[fallthrough]];
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED: return fit_to_window();
      default: return;
    }
  }

  // Members are built in this order, and devices() hands the runtime references to those above it.
  // The runtime must stay below them, to be built after them and destroyed before them.
  installation installation_;
  system_clock clock_;
  sdl_graphics graphics_;
  std::unique_ptr<audio_device> audio_;
  std::unique_ptr<http_client> http_;
  browser_links links_;
  absent_services absent_;
  platform::runtime runtime_;

  SDL_Rect viewport_{};
  float pixels_per_point_ = 1;
  point pointer_;
  /// What the kept frame shows, which also keeps its pictures alive.
  scanned_list shown_;
  scanned_list next_;
  bool closed_ = false;
};

desktop_host::desktop_host(const desktop_options& options) : parts_(std::make_unique<parts>(options)) {}

desktop_host::~desktop_host() = default;

runtime& desktop_host::runtime() {
  return parts_->runtime();
}

void desktop_host::run(const std::optional<std::string>& url) {
  runtime().notify({system_event_type::start});
  if (url) runtime().notify({system_event_type::open, *url});
  try {
    parts_->run_until_closed();
  } catch (...) {
    // The renderer has failed. The app can still save.
    runtime().notify({system_event_type::suspend});
    // On this path the app gets no exit event, and the caller gets the exception.
    throw;
  }
  runtime().notify({system_event_type::suspend});
  runtime().notify({system_event_type::exit});
}

}  // namespace platform
