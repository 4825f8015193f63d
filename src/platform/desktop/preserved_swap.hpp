// Whether a window keeps what its back buffer holds when it is shown, so that the next frame can draw over
// it. OpenGL leaves the back buffer undefined after a swap unless EGL is asked to preserve it.
#pragma once

namespace platform {

/// Asks EGL to keep the back buffer of the surface that the current context draws to. False where the context
/// is not EGL's, or its driver cannot promise it.
bool preserve_back_buffer();

}  // namespace platform
