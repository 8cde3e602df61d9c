#pragma once

#include <string>

namespace engine {

// A sound as the game names it and the file it was found at; the path is empty when no file
// exists, and the device then plays nothing.
struct SoundFile {
  std::string name;
  std::string path;
};

struct EffectOptions {
  bool loop = false;
  float pitch = 1;  // 1: as recorded
  float pan = 0;    // -1 left, 0 centre, 1 right
  float gain = 1;   // 0 to 1, on top of the effects volume
};

// Where the audio engine's calls go: a recording for headless runs and tests, SDL_mixer in the
// SDL back end. Main thread only. Volumes are 0 to 1; effect ids are never 0.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Replaces the track that plays.
  virtual void playMusic(const SoundFile& file, bool loop) = 0;
  // With `releaseData` false the track stays loaded, so playing it again starts at once.
  virtual void stopMusic(bool releaseData) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual void playEffect(unsigned id, const SoundFile& file, const EffectOptions& options) = 0;
  // An id that has finished, or never played, is ignored.
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual void preloadEffect(const SoundFile& file) = 0;
  // Stops whatever plays the file first.
  virtual void unloadEffect(const SoundFile& file) = 0;
};

}  // namespace engine
