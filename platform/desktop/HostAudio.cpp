/*
 * Picks the run's sound device, which the caller owns; null is a normal answer.
 */
#include "platform/desktop/HostAudio.h"

#include "engine/backends/sdl/SdlAudio.h"

namespace host {

std::unique_ptr<engine::AudioDevice> makeAudioDevice(const HostOptions& options) {
  if (options.headless) return nullptr;
  return std::make_unique<engine::SdlAudio>();
}

}  // namespace host
