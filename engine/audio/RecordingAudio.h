#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The headless device: plays nothing and keeps every call in order, so tests can check what
// played. Music counts as playing from its start until it is stopped or paused (a track played
// once never ends here, as its length is unknown without decoding it).
class RecordingAudio : public AudioDevice {
 public:
  struct Call {
    enum class Kind {
      PlayMusic,
      StopMusic,
      PauseMusic,
      ResumeMusic,
      MusicVolume,
      PlayEffect,
      StopEffect,
      StopAllEffects,
      EffectsVolume,
      PreloadEffect,
      UnloadEffect,
    };
    Kind kind = Kind::PlayMusic;
    SoundFile file{};         // the sound calls
    unsigned id = 0;          // effect calls
    bool flag = false;        // playMusic: loop; stopMusic: release the data
    float volume = 0;         // the volume calls
    EffectOptions options{};  // playEffect
  };

  const std::vector<Call>& calls() const { return calls_; }
  // One short line per call, for tests that compare whole sequences:
  // "playMusic yx/a.mp3 loop", "playEffect 3 yx/b.mp3", "stopMusic keep", "effectsVolume 0.5"...
  std::vector<std::string> lines() const;
  void clear() { calls_.clear(); }

  void playMusic(const SoundFile& file, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return musicState_ == MusicState::Playing; }
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const SoundFile& file, const EffectOptions& options) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  void preloadEffect(const SoundFile& file) override;
  void unloadEffect(const SoundFile& file) override;

 private:
  enum class MusicState { Stopped, Playing, Paused };

  void add(Call call) { calls_.push_back(std::move(call)); }

  std::vector<Call> calls_;
  MusicState musicState_ = MusicState::Stopped;
};

std::string describe(const RecordingAudio::Call& call);

}  // namespace engine
