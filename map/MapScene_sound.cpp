#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "map/MapScene.h"
#include "map/MapSounds.h"

namespace {

constexpr int kMusicCycleTag = 4242;

}  // namespace

void MapScene::yinxiao(int number) {
  const MapSound sound = mapSoundFor(number);
  switch (sound.kind) {
    case SoundKind::None:
      return;
    case SoundKind::Effect:
      // Effects go to the audio player once the engine has one; the ids stay in order meanwhile.
      ++lastEffectId;
      if (sound.keepsId) writingSoundId = lastEffectId;
      engine::logOnce(engine::LogLevel::Info, sound.file, "map: effect %s", sound.file);
      return;
    case SoundKind::StopWriting:
      writingSoundId = 0;
      return;
    case SoundKind::Music:
      playingMusic = sound.file;
      return;
    case SoundKind::MusicCycle: {
      // One cycle per scene: a scene that comes back from a battle keeps the one it has.
      if (getActionByTag(kMusicCycleTag)) return;
      std::vector<engine::FiniteTimeAction*> pieces;
      for (const char* track : kMusicCycle) {
        pieces.push_back(engine::CallFunc::create([this, track] { playingMusic = track; }));
        pieces.push_back(engine::DelayTime::create(kMusicCycleSeconds));
      }
      auto* cycle = engine::RepeatForever::create(engine::Sequence::createWithVector(pieces));
      cycle->setTag(kMusicCycleTag);
      runAction(cycle);
      return;
    }
  }
}

void MapScene::moveSound() {
  yinxiao(11);
}
