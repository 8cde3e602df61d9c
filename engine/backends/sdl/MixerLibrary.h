#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// SDL_mixer, opened when a sound device is first made rather than at start: it and the decoders and
// synthesiser it brings take about 2 MiB of resident memory, and the headless host plays no sound.
struct MixerLibrary {
  decltype(&Mix_Init) init = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_GetChunk) getChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_SetPanning) setPanning = nullptr;
  decltype(&Mix_LoadMUS) loadMus = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_HaltMusic) haltMusic = nullptr;
  decltype(&Mix_PauseMusic) pauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) playingMusic = nullptr;
  decltype(&Mix_PausedMusic) pausedMusic = nullptr;
  decltype(&Mix_VolumeMusic) volumeMusic = nullptr;

  // Empty when the library was opened and every function found; otherwise why not.
  std::string error;

  // Opened once, on the first call; kept open until the process ends.
  static const MixerLibrary& get();
};

}  // namespace engine
