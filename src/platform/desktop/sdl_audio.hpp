// The audio interface on SDL_mixer.
#pragma once

#include <memory>

#include "platform/audio.hpp"

namespace platform {

/// On a machine without a sound card this is no_audio.
std::unique_ptr<audio_device> open_audio();

}  // namespace platform
