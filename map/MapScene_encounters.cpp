/*
 * Leads from the map into a fight, either after a random roll or for a script's battle event. Both
 * ways share one show: approachLead pauses touch and sends a shadow to the lead, then
 * flashToBattle darkens the screen. Each part is told its next step by a member function pointer,
 * so the random way ends in zhandou_1 and the scripted way in zhandou_renwu2. Those two clear the
 * show, give touch back and have state prepare the monsters, then hand the lists to SceneRouter or
 * undo the battle marks when no monster is named.
 */
#include "common/SceneRouter.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "map/Cell.h"
#include "map/Decorations.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "model/MonsterGroupList.h"

namespace {

constexpr const char* kShadowParticle = "qzr_donghua/encounter_enermy/Heiying.plist";
constexpr const char* kSwirlPicture = "qzr_donghua/encounter_enermy/234.png";
constexpr const char* kCoverPicture = "qzr/black_bg.png";
constexpr int kShadowSound = 22;
constexpr int kStartledFirst = 1835;
constexpr int kStartledLast = 1914;
constexpr int kBossGroup = 502;
constexpr int kFromBelowBattle = 30;
constexpr float kLeadScale = 1.5f;

// The shadow's start beside the lead, in the lead node's rotated frame.
engine::Vec2 shadowStartFor(float rotation) {
  // The comparison is exact, so any other rotation, 0 and 360 alike, takes the last line's (0,
  // 100).
  if (rotation == 90) return engine::Vec2(100, 0);
  if (rotation == 180) return engine::Vec2(0, -100);
  if (rotation == 270) return engine::Vec2(-100, 0);
  return engine::Vec2(0, 100);
}

}  // namespace

bool MapScene::judgmentBattle() {
  state.growBattleProbability();
  const int roll = static_cast<int>(getARandomNumber(0, 1000));
  if (!state.encounterRollPasses(roll)) return false;
  if (!goToBattle()) return false;
  // Reached only when goToBattle has agreed, so a passed roll on a refused tile does not count as
  // an encounter begun.
  state.encounterStarted();
  return true;
}

bool MapScene::goToBattle() {
  state.isScriptBattle = false;
  // This can be true on map5 only, from level 1 up. The decoration test below looks for a d_sprite
  // node on the lead's own tile.
  const bool randomLevel = state.mapName == "map5" && MapSave::map5CurrentLevel(0) > 0;
  const bool decorated = mapNode && mapNode->getChildByName(decorationNodeName("d_sprite", state.leadPoint));
  if (!state.encounterAllowedHere(randomLevel, decorated)) return false;
  monster_animation();
  MapSave::setBattleCurrentMonster(1);
  return true;
}

void MapScene::monster_animation() {
  approachLead(shadowStartFor(getLeadRotation()), &MapScene::zhandou);
}

void MapScene::monster_animation_2() {
  state.stepsSinceBattle = 0;
  const bool fromBelow = state.battleEvent.battle.battleId == kFromBelowBattle;
  approachLead(engine::Vec2(0, fromBelow ? -100 : 100), &MapScene::zhandou_renwu);
}

void MapScene::approachLead(engine::Vec2 start, void (MapScene::*flash)(engine::Node*)) {
  pauseSceneTouch();
  engine::ParticleSystem* shadow = engine::ParticleSystem::create(kShadowParticle);
  // Without the particle file the flash runs at once with a null shadow, which flashToBattle
  // accepts, so the battle still comes.
  if (!shadow) {
    (this->*flash)(nullptr);
    return;
  }
  shadow->setPosition(start);
  shadow->setScale(0.45f);
  // The node must outlast its particles, because the callback passes it to the flash, which takes
  // it off the lead.
  shadow->setAutoRemoveOnFinish(false);
  leadNode->addChild(shadow, 3);
  yinxiao(kShadowSound);
  // For a start of (0, 100) the path runs (0, 100), (0, 100), (50, 150), (0, 0): it swings out and
  // ends on the lead's own origin after half a second.
  auto* path = engine::PointArray::create({start, start, start + engine::Vec2(50, 50), engine::Vec2(0, 0)});
  shadow->runAction(
      engine::Sequence::create(engine::CardinalSplineTo::create(0.5f, path, 0),
                               engine::CallFuncN::create([this, flash](engine::Node* node) { (this->*flash)(node); })));
}

void MapScene::zhandou(engine::Node* shadow) {
  flashToBattle(shadow, 0.1f, &MapScene::zhandou_1);
}

void MapScene::zhandou_renwu(engine::Node* shadow) {
  flashToBattle(shadow, 0.2f, &MapScene::zhandou_renwu2);
}

void MapScene::flashToBattle(engine::Node* shadow, float hold, void (MapScene::*setUp)(engine::Node*, engine::Node*)) {
  if (shadow) leadNode->removeChild(shadow, true);
  runLeadFrames(kStartledFirst, kStartledLast, false);
  engine::Sprite* swirl = engine::Sprite::create(kSwirlPicture);
  if (swirl) {
    swirl->setPosition(360, 640);
    swirl->setScale(3);
    rootNode->addChild(swirl);
    // The swirl turns for one second while it shrinks from 3 to 1.5 and then fades. It does not
    // remove itself; that is left to setUp, which gets the pointer.
    swirl->runAction(engine::Spawn::create(
        engine::RotateBy::create(1, 230),
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.5f), engine::FadeOut::create(0.5f))));
  }
  leadNode->runAction(engine::ScaleTo::create(0.5f, 2.5f));
  engine::Sprite* cover = engine::Sprite::create(kCoverPicture);
  if (!cover) {
    (this->*setUp)(swirl, nullptr);
    return;
  }
  cover->setPosition(360, 640);
  cover->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  cover->setOpacity(0);
  rootNode->addChild(cover, 100);
  // Fade and hold come to 0.9 seconds for a random battle (0.8 + 0.1) and 1.0 for a scripted one
  // (0.8 + 0.2); setUp runs only then.
  cover->runAction(engine::Sequence::create(
      engine::FadeIn::create(0.8f), engine::DelayTime::create(hold),
      engine::CallFunc::create([this, setUp, swirl, cover] { (this->*setUp)(swirl, cover); })));
}

void MapScene::zhandou_1(engine::Node* swirl, engine::Node* cover) {
  if (swirl) rootNode->removeChild(swirl, true);
  if (cover) rootNode->removeChild(cover, true);
  leadNode->setScale(kLeadScale);
  const bool light = state.currentLighting && (state.currentLighting->picture == kTorchPicture ||
                                               state.currentLighting->picture == kFlashlightPicture);
  runLeadFrames(light ? 1332 : 491, light ? 1832 : 966);
  const std::string entry = state.randomEncounterEntry(state.mapName == "map5" ? MapSave::map5AnleiList() : "");
  const MonsterChoice choice = parseMonsterString(entry);
  const int pick = static_cast<int>(getARandomNumber(0, static_cast<unsigned>(choice.ids.size())));
  // Touch returns before the entry is checked, so the early return below leaves the map usable
  // too.
  resumeSceneTouch();
  if (!state.prepareBattle(choice, pick, nullptr)) {
    engine::logOnce(engine::LogLevel::Warning, "map_empty_encounter:" + entry,
                    "map: encounter entry \"%s\" names no monster", entry.c_str());
    MapSave::setBattleCurrentMonster(0);
    return;
  }
  pushHandOver(nullptr);
}

void MapScene::zhandou_renwu2(engine::Node* swirl, engine::Node* cover) {
  if (swirl) rootNode->removeChild(swirl, true);
  if (cover) rootNode->removeChild(cover, true);
  resumeSceneTouch();
  stand(0);
  leadNode->setScale(kLeadScale);
  const int battleId = state.battleEvent.battle.battleId;
  const MonsterGroup group = MonsterGroupList::getPropByGroupId(battleId);
  state.battleEndsScript = state.battleEvent.goOn;
  state.isScriptBattle = true;
  const MonsterChoice choice = parseMonsterString(group.monsters);
  int pick = static_cast<int>(getARandomNumber(0, static_cast<unsigned>(choice.ids.size())));
  // On map5 the boss group drops the roll and takes its pick from the level instead.
  if (battleId == kBossGroup && state.mapName == "map5")
    pick = MapState::bossPickForLevel(MapSave::map5CurrentLevel(1));
  if (!state.prepareBattle(choice, pick, &group.lootGroup)) {
    engine::logOnce(engine::LogLevel::Warning, engine::format("map_empty_battle:%d", battleId),
                    "map: battle %d names no monster", battleId);
    state.isScriptBattle = false;
    MapSave::setBattleCurrentMonster(0);
    // With nobody to fight, the script's step is finished here, since no battle will come back to
    // finish it.
    SingleEventFinsh(state.battleEndsScript, state.currentScript.currentStep + 1);
    return;
  }
  // The event is a member of state, so the pointer stays good after this function returns.
  pushHandOver(&state.battleEvent);
}

void MapScene::pushHandOver(const MyEvent* event) {
  SceneRouter::pushBattle(SceneRouter::BattleHandOver{state.battleMonsterList(), state.battlePeopleList(), event});
}
