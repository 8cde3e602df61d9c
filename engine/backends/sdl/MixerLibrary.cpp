#include "engine/backends/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Function>
void find(void* library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function && error.empty()) error = std::string("SDL_mixer lacks ") + name;
}

MixerLibrary open() {
  MixerLibrary mixer;
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    mixer.error = std::string("cannot open ") + kLibraryName + (why ? std::string(": ") + why : "");
    return mixer;
  }
  find(library, "Mix_Init", mixer.init, mixer.error);
  find(library, "Mix_Quit", mixer.quit, mixer.error);
  find(library, "Mix_OpenAudio", mixer.openAudio, mixer.error);
  find(library, "Mix_CloseAudio", mixer.closeAudio, mixer.error);
  find(library, "Mix_AllocateChannels", mixer.allocateChannels, mixer.error);
  find(library, "Mix_LoadWAV_RW", mixer.loadWavRw, mixer.error);
  find(library, "Mix_FreeChunk", mixer.freeChunk, mixer.error);
  find(library, "Mix_GetChunk", mixer.getChunk, mixer.error);
  find(library, "Mix_PlayChannelTimed", mixer.playChannelTimed, mixer.error);
  find(library, "Mix_Playing", mixer.playing, mixer.error);
  find(library, "Mix_HaltChannel", mixer.haltChannel, mixer.error);
  find(library, "Mix_Volume", mixer.volume, mixer.error);
  find(library, "Mix_SetPanning", mixer.setPanning, mixer.error);
  find(library, "Mix_LoadMUS", mixer.loadMus, mixer.error);
  find(library, "Mix_FreeMusic", mixer.freeMusic, mixer.error);
  find(library, "Mix_PlayMusic", mixer.playMusic, mixer.error);
  find(library, "Mix_HaltMusic", mixer.haltMusic, mixer.error);
  find(library, "Mix_PauseMusic", mixer.pauseMusic, mixer.error);
  find(library, "Mix_ResumeMusic", mixer.resumeMusic, mixer.error);
  find(library, "Mix_PlayingMusic", mixer.playingMusic, mixer.error);
  find(library, "Mix_PausedMusic", mixer.pausedMusic, mixer.error);
  find(library, "Mix_VolumeMusic", mixer.volumeMusic, mixer.error);
  return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::get() {
  static const MixerLibrary mixer = open();
  return mixer;
}

}  // namespace engine
