// Preloaded into a program, this prints a line for each frame that it has shown: the monotonic clock, in
// seconds. The program that is measured can so be the very one that is shipped.
#include <chrono>
#include <cstdio>

#include <dlfcn.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("frame %.6f\n", now.count());
  std::fflush(stdout);
}
