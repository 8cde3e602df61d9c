#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through SDL_mixer: one music stream and a pool of effect channels. If the audio device
// cannot be opened (no sound card, a server without audio) every call is silent. A file that
// cannot be decoded is logged once and stays silent. Pitch is not supported by the mixer and is
// ignored.
class SdlAudio : public AudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool isOpen() const;
  // Whether the effect with this id is still sounding.
  bool isEffectPlaying(unsigned id) const;

  void playMusic(const SoundFile& file, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const SoundFile& file, const EffectOptions& options) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  void preloadEffect(const SoundFile& file) override;
  void unloadEffect(const SoundFile& file) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
