#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "map/MapScene.h"
#include "map/MapSounds.h"
#include "scripts/ScriptChain.h"

namespace {

constexpr int kMusicCycleTag = 4242;

// The scene whose yinxiao plays the scripts' sounds; a newer map scene takes over from an older
// one that is still being released.
MapScene* scriptSoundScene = nullptr;

engine::FiniteTimeAction* musicCycle() {
  std::vector<engine::FiniteTimeAction*> pieces;
  for (const char* track : kMusicCycle) {
    pieces.push_back(engine::CallFunc::create([track] { engine::AudioEngine::instance().playMusic(track, true); }));
    pieces.push_back(engine::DelayTime::create(kMusicCycleSeconds));
  }
  return engine::Sequence::createWithVector(pieces);
}

}  // namespace

void MapScene::yinxiao(int number) {
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  const MapSound sound = mapSoundFor(number);
  switch (sound.kind) {
    case SoundKind::None:
      return;
    case SoundKind::Effect: {
      const unsigned id = audio.playEffect(sound.file);
      if (sound.keepsId) writingSoundId = id;
      return;
    }
    case SoundKind::StopWriting:
      audio.stopEffect(writingSoundId);
      return;
    case SoundKind::Music:
      audio.playMusic(sound.file, true);
      return;
    case SoundKind::MusicCycle: {
      // The scene asks again on every return from a battle: the new cycle replaces the old one,
      // so one cycle runs and it starts again on its first track.
      stopActionByTag(kMusicCycleTag);
      auto* cycle = engine::RepeatForever::create(musicCycle());
      cycle->setTag(kMusicCycleTag);
      runAction(cycle);
      return;
    }
  }
}

void MapScene::moveSound() {
  yinxiao(11);
}

void MapScene::installScriptSounds() {
  scriptSoundScene = this;
  ScriptSideEffects::setSoundPlayer([](int number) { scriptSoundScene->yinxiao(number); });
}

void MapScene::dropScriptSounds() {
  if (scriptSoundScene != this) return;
  scriptSoundScene = nullptr;
  ScriptSideEffects::setSoundPlayer(nullptr);
}
