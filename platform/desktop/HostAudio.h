#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "platform/desktop/HostOptions.h"

namespace host {

// The sound device for a run: SDL_mixer when the game plays in a window; null for a headless run,
// which keeps the engine's recording so that a scripted run leaves the sound card alone.
std::unique_ptr<engine::AudioDevice> makeAudioDevice(const HostOptions& options);

}  // namespace host
