// The baseline: the game's window and renderer with nothing in it, on SDL's own choice of OpenGL (GLX on X11,
// where the game asks for EGL). It shows black frames until it is closed.
#include "platform/desktop/sdl_renderer.hpp"

int main() {
  constexpr int frame_ms = 33;
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
  const auto renderer = platform::sdl_renderer::in_window("Bare window", {640, 1136});
  renderer->start();
  const platform::draw_list nothing{.size = renderer->output_size()};
  for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEventTimeout(&event, frame_ms)) {
    renderer->present(nothing, {}, {});
  }
}
