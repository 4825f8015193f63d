// Owning pointers for SDL's objects, and the use of one of its subsystems.
#pragma once

#include <memory>

#include <SDL.h>

namespace platform {

// Makes a C library's free function a deleter. The function is part of the type, so the pointer
// stores nothing extra; unique_ptr does not call it for null.
template <auto Free>
struct freed_by {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

using window_ptr = std::unique_ptr<SDL_Window, freed_by<SDL_DestroyWindow>>;
using renderer_ptr = std::unique_ptr<SDL_Renderer, freed_by<SDL_DestroyRenderer>>;
using surface_ptr = std::unique_ptr<SDL_Surface, freed_by<SDL_FreeSurface>>;
using sdl_texture_ptr = std::unique_ptr<SDL_Texture, freed_by<SDL_DestroyTexture>>;

// Holds one use of a subsystem. SDL counts the uses, so only a successful start is paired with a
// quit, and a copy, which would quit twice, is forbidden.
class sdl_subsystem {
public:
  explicit sdl_subsystem(Uint32 which) : which_(which), started_(SDL_InitSubSystem(which) == 0) {}
  ~sdl_subsystem() {
    if (started_) SDL_QuitSubSystem(which_);
  }
  sdl_subsystem(const sdl_subsystem&) = delete;
  sdl_subsystem& operator=(const sdl_subsystem&) = delete;

  bool started() const { return started_; }

private:
  Uint32 which_;
  bool started_;
};

}  // namespace platform
