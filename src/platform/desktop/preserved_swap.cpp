/*
 * Asks EGL to preserve the current draw surface's back buffer across swaps, and reports whether it
 * agreed. The functions are fetched from the library at run time and used only if all four are
 * found. EGL keeps its current context for each thread, so call this on the thread that draws,
 * once the context is current.
 */
#include "platform/desktop/preserved_swap.hpp"

#include <EGL/egl.h>
#include <dlfcn.h>

namespace platform {
namespace {

/// EGL is looked up when it is wanted: a desktop without it still runs on GLX.
template <class Function>
Function* from_egl(void* library, const char* name) {
  return reinterpret_cast<Function*>(dlsym(library, name));
}

}  // namespace

bool preserve_back_buffer() {
  // RTLD_NOLOAD finds the library only if the process has it loaded already, so a GLX window does
  // not pull EGL in.
  void* library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return false;
  auto* current_display = from_egl<EGLDisplay()>(library, "eglGetCurrentDisplay");
  auto* current_surface = from_egl<EGLSurface(EGLint)>(library, "eglGetCurrentSurface");
  auto* set = from_egl<EGLBoolean(EGLDisplay, EGLSurface, EGLint, EGLint)>(library, "eglSurfaceAttrib");
  auto* query = from_egl<EGLBoolean(EGLDisplay, EGLSurface, EGLint, EGLint*)>(library, "eglQuerySurface");
  bool is_preserved = false;
  if (current_display && current_surface && set && query) {
    const EGLDisplay display = current_display();
    const EGLSurface surface = current_surface(EGL_DRAW);
    EGLint behaviour = 0;
    // The order matters: the surface is changed only once known to exist, and then asked what it
    // really holds.
    is_preserved = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                   set(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
                   query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
                   behaviour == EGL_BUFFER_PRESERVED;
  }
  dlclose(library);
  return is_preserved;
}

}  // namespace platform
