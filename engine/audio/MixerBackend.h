#pragma once
// The SDL_mixer backend, kept apart so that only its .cpp sees SDL.
#include "engine/audio/AudioDevice.h"

namespace ke {

// nullptr (with one log line saying why) when no sound card can be used.
std::unique_ptr<AudioBackend> OpenMixerBackend(const AudioDeviceOptions& options);

}  // namespace ke
