/*
 * Stands in for a real device by appending one record per call and following what the music would
 * be doing. Each record fills in just the fields its kind uses and leaves the rest at their
 * defaults. Text is made from the records on request, so recording itself formats nothing.
 * Clearing the records leaves the music state as it was.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/base/Log.h"

namespace engine {

using Kind = RecordingAudio::Call::Kind;

std::string describe(const RecordingAudio::Call& call) {
  const std::string& name = call.file.name;
  switch (call.kind) {
    case Kind::PlayMusic:
      return "playMusic " + name + (call.flag ? " loop" : " once");
    case Kind::StopMusic:
      // The same flag means looping for playMusic and releasing for stopMusic, so it can only be
      // read together with the kind.
      return call.flag ? "stopMusic release" : "stopMusic keep";
    case Kind::PauseMusic:
      return "pauseMusic";
    case Kind::ResumeMusic:
      return "resumeMusic";
    case Kind::MusicVolume:
      // %g drops trailing zeros, so 0.5 prints as "0.5" and 1 as "1".
      return format("musicVolume %g", call.volume);
    case Kind::PlayEffect: {
      std::string line = format("playEffect %u %s", call.id, name.c_str());
      const EffectOptions& o = call.options;
      if (o.loop) line += " loop";
      // One unusual value prints all three: a pan of -1 alone gives " pitch 1 pan -1 gain 1".
      if (o.pitch != 1 || o.pan != 0 || o.gain != 1) line += format(" pitch %g pan %g gain %g", o.pitch, o.pan, o.gain);
      return line;
    }
    case Kind::StopEffect:
      return format("stopEffect %u", call.id);
    case Kind::StopAllEffects:
      return "stopAllEffects";
    case Kind::EffectsVolume:
      return format("effectsVolume %g", call.volume);
    case Kind::PreloadEffect:
      return "preloadEffect " + name;
    case Kind::UnloadEffect:
      return "unloadEffect " + name;
  }
  // Every listed kind returns above, so only a value outside the enum gets here.
  return "?";
}

std::vector<std::string> RecordingAudio::lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const Call& call : calls_) out.push_back(describe(call));
  return out;
}

void RecordingAudio::playMusic(const SoundFile& file, bool loop) {
  add({.kind = Kind::PlayMusic, .file = file, .flag = loop});
  // A file that was not found leaves the music stopped, even if another track was playing, since
  // the new call replaces it.
  musicState_ = file.path.empty() ? MusicState::Stopped : MusicState::Playing;
}

void RecordingAudio::stopMusic(bool releaseData) {
  add({.kind = Kind::StopMusic, .flag = releaseData});
  musicState_ = MusicState::Stopped;
}

void RecordingAudio::pauseMusic() {
  add({.kind = Kind::PauseMusic});
  // Pausing stopped music changes nothing, so a later resume cannot make it count as playing.
  if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void RecordingAudio::resumeMusic() {
  add({.kind = Kind::ResumeMusic});
  if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void RecordingAudio::setMusicVolume(float volume) {
  add({.kind = Kind::MusicVolume, .volume = volume});
}

void RecordingAudio::playEffect(unsigned id, const SoundFile& file, const EffectOptions& options) {
  // Effects are recorded without any playing state, so stopping an unknown id is simply one more
  // record.
  add({.kind = Kind::PlayEffect, .file = file, .id = id, .options = options});
}

void RecordingAudio::stopEffect(unsigned id) {
  add({.kind = Kind::StopEffect, .id = id});
}

void RecordingAudio::stopAllEffects() {
  add({.kind = Kind::StopAllEffects});
}

void RecordingAudio::setEffectsVolume(float volume) {
  add({.kind = Kind::EffectsVolume, .volume = volume});
}

void RecordingAudio::preloadEffect(const SoundFile& file) {
  add({.kind = Kind::PreloadEffect, .file = file});
}

void RecordingAudio::unloadEffect(const SoundFile& file) {
  add({.kind = Kind::UnloadEffect, .file = file});
}

}  // namespace engine
