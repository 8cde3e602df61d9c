#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudio;

// The game's audio player: one background-music track and any number of effects, named as
// assets and found through the search paths. A sound without a file is logged once and stays
// silent. Main thread only.
class AudioEngine {
 public:
  static AudioEngine& instance();

  // Where the sounds go: a recording until the host installs its device; null installs a fresh
  // recording. The volumes in force are handed to the new device.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }
  // The device when it is the recording one (headless runs and tests), else null.
  RecordingAudio* recording();

  void playMusic(const std::string& name, bool loop = false);
  // With `releaseData` false the track stays loaded.
  void stopMusic(bool releaseData = false);
  void pauseMusic() { device_->pauseMusic(); }
  void resumeMusic() { device_->resumeMusic(); }
  bool isMusicPlaying() const { return device_->isMusicPlaying(); }
  // 0 to 1; values outside are clamped.
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  // Returns the effect's id (never 0), for stopEffect; a missing file still gets one.
  unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void stopEffect(unsigned id) { device_->stopEffect(id); }
  void stopAllEffects() { device_->stopAllEffects(); }
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  void preloadEffect(const std::string& name);
  void unloadEffect(const std::string& name);

  // A fresh recording device and full volumes (tests start from here).
  void reset();

 private:
  AudioEngine();
  SoundFile find(const std::string& name) const;

  std::unique_ptr<AudioDevice> device_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  unsigned lastEffectId_ = 0;
};

}  // namespace engine
