/*
 * Plays one music stream and many short effects through SDL_mixer's function table. The
 * constructor sets the open flag only once every step of opening the device has worked, and the
 * calls into the mixer after that depend on it. Effects go from a cache of decoded chunks to a
 * free channel, and the channel's id and gain are noted so that later calls can find the effect or
 * rescale it. Music is held apart from the chunks, one file at a time.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/MixerLibrary.h"
#include "engine/backends/sdl/SdlLog.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 128;

const MixerLibrary& mix() {
  return MixerLibrary::get();
}

int mixerVolume(float volume) {
  // Adding 0.5 rounds to the nearest step: 0.7 x 128 + 0.5 = 90.1 gives 90, where plain truncation
  // of 89.6 would give 89.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool exists(const std::string& path) {
  // The error_code overload does not throw, so a path that cannot be examined counts as absent.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Whether a sound server or a sound card may answer. SDL tries its back ends in turn, and the ALSA
// one prints lines of errors when there is no card; with no sign of either the dummy driver takes
// their place at once. A driver the user names is left to SDL.
bool soundDeviceMayExist() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const std::string folder = runtime;
    if (exists(folder + "/pulse/native") || exists(folder + "/pipewire-0")) return true;
  }
  std::error_code error;
  // If the folder is missing or unreadable the iterator starts at its end, and the answer is
  // false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    if (entry.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

}  // namespace

struct SdlAudio::State {
  bool open = false;
  // Owns the chunks: each is freed by unloadEffect or the destructor.
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // by path
  Mix_Music* music = nullptr;
  std::string musicPath;
  // What each channel last played: the effect id (a channel is reused once its effect ends, so
  // an old id must not stop the new effect) and its own gain.
  std::vector<unsigned> channelIds;
  std::vector<float> channelGains;
  float effectsVolume = 1;

  // Decodes a file on first use and returns the cached chunk afterwards. A failure is not cached,
  // so the next call tries the file again though the warning is logged once.
  Mix_Chunk* chunkFor(const SoundFile& file) {
    if (file.path.empty()) return nullptr;
    auto known = chunks.find(file.path);
    if (known != chunks.end()) return known->second;
    // The final 1 makes the mixer close the file stream itself.
    Mix_Chunk* chunk = mix().loadWavRw(SDL_RWFromFile(file.path.c_str(), "rb"), 1);
    if (!chunk) {
      logOnce(LogLevel::Warning, "sound-decode:" + file.path, "audio: cannot play \"%s\": %s", file.name.c_str(),
              SDL_GetError());
      return nullptr;
    }
    chunks.emplace(file.path, chunk);
    return chunk;
  }

  // An id stays in channelIds after its effect ends, so a match counts only while the channel is
  // playing.
  int channelOf(unsigned id) const {
    for (size_t channel = 0; channel < channelIds.size(); ++channel)
      if (channelIds[channel] == id && mix().playing(static_cast<int>(channel))) return static_cast<int>(channel);
    return -1;
  }

  // Keeps the mixer's channel count and both vectors the same length, since channel numbers index
  // them. Growing leaves the entries of playing channels as they are.
  void setChannels(int count) {
    mix().allocateChannels(count);
    channelIds.resize(count, 0);
    channelGains.resize(count, 1);
  }

  void freeMusic() {
    if (music) mix().freeMusic(music);  // halts it first
    music = nullptr;
    musicPath.clear();
  }
};

SdlAudio::SdlAudio() : state_(std::make_unique<State>()) {
  routeSdlLog();
  if (!soundDeviceMayExist()) {
    log(LogLevel::Warning, "audio: no sound device; the game plays silently");
    // Must come before SDL_InitSubSystem, which picks the driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (!mix().error.empty()) {
    log(LogLevel::Warning, "audio: no sound (%s)", mix().error.c_str());
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(LogLevel::Warning, "audio: no sound (%s)", SDL_GetError());
    return;
  }
  mix().init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // Two output channels and a buffer of 2048 sample frames, about 46 ms at 44100 Hz.
  if (mix().openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    log(LogLevel::Warning, "audio: no sound (%s)", SDL_GetError());
    mix().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  state_->open = true;
  state_->setChannels(kFirstChannels);
}

// Playback is halted and the music and chunks freed while the device is still open; closing then
// undoes the constructor's steps in reverse.
SdlAudio::~SdlAudio() {
  if (!state_->open) return;
  mix().haltChannel(-1);
  state_->freeMusic();
  for (auto& [path, chunk] : state_->chunks) mix().freeChunk(chunk);
  mix().closeAudio();
  mix().quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::isOpen() const {
  return state_->open;
}

bool SdlAudio::isEffectPlaying(unsigned id) const {
  return state_->open && state_->channelOf(id) >= 0;
}

void SdlAudio::playMusic(const SoundFile& file, bool loop) {
  if (!state_->open) return;
  // The same path with its music still loaded skips the decoding and just starts again. An empty
  // path frees the current music and plays nothing.
  if (file.path != state_->musicPath || !state_->music) {
    state_->freeMusic();
    if (file.path.empty()) return;
    state_->music = mix().loadMus(file.path.c_str());
    if (!state_->music) {
      logOnce(LogLevel::Warning, "sound-decode:" + file.path, "audio: cannot play \"%s\": %s", file.name.c_str(),
              SDL_GetError());
      return;
    }
    state_->musicPath = file.path;
  }
  mix().playMusic(state_->music, loop ? -1 : 1);
}

void SdlAudio::stopMusic(bool releaseData) {
  if (!state_->open) return;
  mix().haltMusic();
  // Without a release the music stays loaded, so playing the same path again needs no decoding.
  if (releaseData) state_->freeMusic();
}

void SdlAudio::pauseMusic() {
  if (state_->open) mix().pauseMusic();
}

void SdlAudio::resumeMusic() {
  if (state_->open) mix().resumeMusic();
}

bool SdlAudio::isMusicPlaying() const {
  // The mixer reports paused music as playing, hence the second question.
  return state_->open && mix().playingMusic() && !mix().pausedMusic();
}

void SdlAudio::setMusicVolume(float volume) {
  if (state_->open) mix().volumeMusic(mixerVolume(volume));
}

void SdlAudio::playEffect(unsigned id, const SoundFile& file, const EffectOptions& options) {
  if (!state_->open) return;
  Mix_Chunk* chunk = state_->chunkFor(file);
  if (!chunk) return;
  // Channel -1 asks for any free one, loop count 0 plays once, and the last -1 sets no time limit.
  int channel = mix().playChannelTimed(-1, chunk, options.loop ? -1 : 0, -1);
  // With no free channel the pool doubles, 16 to 32, 64 and at most 128, and the effect is tried
  // once more.
  if (channel < 0 && static_cast<int>(state_->channelIds.size()) < kMostChannels) {
    state_->setChannels(static_cast<int>(state_->channelIds.size()) * 2);
    channel = mix().playChannelTimed(-1, chunk, options.loop ? -1 : 0, -1);
  }
  if (channel < 0) {
    logOnce(LogLevel::Warning, "sound-channels", "audio: too many effects at once; \"%s\" is dropped",
            file.name.c_str());
    return;
  }
  state_->channelIds[channel] = id;
  state_->channelGains[channel] = options.gain;
  mix().volume(channel, mixerVolume(state_->effectsVolume * options.gain));
  // Panning stays on a channel until it is set again, so every effect sets its own.
  float pan = std::clamp(options.pan, -1.0f, 1.0f);
  // The side panned away from gets quieter while the other stays full: pan 0.5 gives left 127 and
  // right 255.
  mix().setPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - pan)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1 + pan)));
}

void SdlAudio::stopEffect(unsigned id) {
  if (!state_->open) return;
  int channel = state_->channelOf(id);
  if (channel >= 0) mix().haltChannel(channel);
}

void SdlAudio::stopAllEffects() {
  if (state_->open) mix().haltChannel(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
  // Kept even when the device is closed. Effects started later multiply it by their own gain, as
  // the loop below does for the existing channels.
  state_->effectsVolume = volume;
  if (!state_->open) return;
  for (size_t channel = 0; channel < state_->channelGains.size(); ++channel)
    mix().volume(static_cast<int>(channel), mixerVolume(volume * state_->channelGains[channel]));
}

void SdlAudio::preloadEffect(const SoundFile& file) {
  if (state_->open) state_->chunkFor(file);
}

void SdlAudio::unloadEffect(const SoundFile& file) {
  if (!state_->open) return;
  auto known = state_->chunks.find(file.path);
  if (known == state_->chunks.end()) return;
  // The mixer reads a chunk while a channel plays it: halt those channels before freeing it.
  for (size_t channel = 0; channel < state_->channelIds.size(); ++channel)
    if (mix().getChunk(static_cast<int>(channel)) == known->second) mix().haltChannel(static_cast<int>(channel));
  mix().freeChunk(known->second);
  state_->chunks.erase(known);
}

}  // namespace engine
