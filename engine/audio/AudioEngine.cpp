/*
 * Turns requests for named sounds into device calls, finding the file and limiting the settings
 * first. Volumes and the last effect id are kept here, not read back from the device, so a device
 * can be replaced midway. There is a device at all times, which lets the methods call it
 * unchecked.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"

namespace engine {
namespace {

// NaN reads as 0, so a bad setting cannot reach the device.
float clampTo(float value, float low, float high) {
  // NaN fails the comparison and so takes the `low` branch.
  return value >= low ? std::min(value, high) : low;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine() : device_(std::make_unique<RecordingAudio>()) {}

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<RecordingAudio>();
  device_->setMusicVolume(musicVolume_);
  device_->setEffectsVolume(effectsVolume_);
}

RecordingAudio* AudioEngine::recording() {
  return dynamic_cast<RecordingAudio*>(device_.get());
}

SoundFile AudioEngine::find(const std::string& name) const {
  SoundFile file{name, SearchPaths::instance().fullPathFor(name)};
  // The key holds the name, so each missing sound warns separately. The result still goes to the
  // device, with an empty path.
  if (file.path.empty()) logOnce(LogLevel::Warning, "sound:" + name, "audio: no sound file \"%s\"", name.c_str());
  return file;
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
  device_->playMusic(find(name), loop);
}

void AudioEngine::stopMusic(bool releaseData) {
  device_->stopMusic(releaseData);
}

void AudioEngine::setMusicVolume(float volume) {
  musicVolume_ = clampTo(volume, 0, 1);
  device_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
  // The unsigned counter wraps to 0 after its largest value; 0 is skipped because ids are never 0.
  if (++lastEffectId_ == 0) lastEffectId_ = 1;
  // A zero, negative or NaN pitch falls back to 1.
  EffectOptions options{loop, pitch > 0 ? pitch : 1, clampTo(pan, -1, 1), clampTo(gain, 0, 1)};
  device_->playEffect(lastEffectId_, find(name), options);
  return lastEffectId_;
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampTo(volume, 0, 1);
  device_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(const std::string& name) {
  device_->preloadEffect(find(name));
}

void AudioEngine::unloadEffect(const std::string& name) {
  // Unloading needs no file: a missing one was never loaded.
  device_->unloadEffect({name, SearchPaths::instance().fullPathFor(name)});
}

void AudioEngine::reset() {
  musicVolume_ = 1;
  effectsVolume_ = 1;
  lastEffectId_ = 0;
  // Unlike setDevice, this sends no volumes to the new device, so its list of calls starts empty.
  device_ = std::make_unique<RecordingAudio>();
}

}  // namespace engine
