/*
 * Looks up SDL_mixer's functions by name at run time and keeps them in one table for the whole
 * process, with any failure recorded as text in it.
 */
#include "engine/backends/sdl/MixerLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// The pointers outlive the local SharedLibrary, so its destruction must leave the library loaded.
MixerLibrary open() {
  SharedLibrary library(kLibraryName, "SDL_mixer");
  MixerLibrary mixer;
  library.find("Mix_Init", mixer.init);
  library.find("Mix_Quit", mixer.quit);
  library.find("Mix_OpenAudio", mixer.openAudio);
  library.find("Mix_CloseAudio", mixer.closeAudio);
  library.find("Mix_AllocateChannels", mixer.allocateChannels);
  library.find("Mix_LoadWAV_RW", mixer.loadWavRw);
  library.find("Mix_FreeChunk", mixer.freeChunk);
  library.find("Mix_GetChunk", mixer.getChunk);
  library.find("Mix_PlayChannelTimed", mixer.playChannelTimed);
  library.find("Mix_Playing", mixer.playing);
  library.find("Mix_HaltChannel", mixer.haltChannel);
  library.find("Mix_Volume", mixer.volume);
  library.find("Mix_SetPanning", mixer.setPanning);
  library.find("Mix_LoadMUS", mixer.loadMus);
  library.find("Mix_FreeMusic", mixer.freeMusic);
  library.find("Mix_PlayMusic", mixer.playMusic);
  library.find("Mix_HaltMusic", mixer.haltMusic);
  library.find("Mix_PauseMusic", mixer.pauseMusic);
  library.find("Mix_ResumeMusic", mixer.resumeMusic);
  library.find("Mix_PlayingMusic", mixer.playingMusic);
  library.find("Mix_PausedMusic", mixer.pausedMusic);
  library.find("Mix_VolumeMusic", mixer.volumeMusic);
  // Read after the last lookup, so that it covers them all; callers check it before calling
  // through the table.
  mixer.error = library.error();
  return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::get() {
  // Initialised once even if threads race here; a failed open is kept too and not tried again.
  static const MixerLibrary mixer = open();
  return mixer;
}

}  // namespace engine
