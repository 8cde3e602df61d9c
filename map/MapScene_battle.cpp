#include "catalog/PeopleList.h"
#include "common/RandomNumber.h"
#include "common/SceneRouter.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "map/Decorations.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapText.h"
#include "screens/SettlementScene.h"

namespace {

struct MapMusic {
  const char* mapName;
  int sound;
};
constexpr MapMusic kMapMusic[] = {
    {"outdoor_map1", 1}, {"map1", 38}, {"map2", 39}, {"map3", 40}, {"map4", 41}, {"map5", 42},
};

constexpr int kBattleWonAchievement = 19;
constexpr int kEscapeAchievement = 28;
constexpr int kSettlementTag = 3333;
constexpr const char* kDeadlyEntryAnimation = "donghua/064.csb";

}  // namespace

MapScene::BattleOutcome MapScene::placeholderBattleOutcome = MapScene::BattleOutcome::Win;

void MapScene::onEnter() {
  Layer::onEnter();
  if (!state.isPlayable()) return;
  for (const MapMusic& music : kMapMusic) {
    if (state.mapName == music.mapName) yinxiao(music.sound);
  }
  returnFromBattle();
  // A battle hands the party back with its skills spent; the catalogue's are the real ones.
  for (auto& member : state.peoples) {
    auto fresh = PeopleList::getPeopleByName(member->id);
    if (!fresh) continue;
    member->skills = fresh->skills;
    member->mainSkill = fresh->mainSkill;
  }
}

void MapScene::onExit() {
  // A story hurried at five times the speed never speeds up the scene that comes next.
  engine::Director::getInstance()->getScheduler().setTimeScale(1);
  Layer::onExit();
}

void MapScene::monster_animation_2() {
  const MyEventBattle& battle = state.battleEvent.battle;
  MapSave::setBattleCurrentMonster(0);
  switch (placeholderBattleOutcome) {
    case BattleOutcome::Win:
      MapSave::setEventBattleJump(battle.winStep);
      break;
    case BattleOutcome::Escape:
      MapSave::setEventBattleJump(battle.escapeStep);
      MapSave::setBattleFailed(true);
      break;
    case BattleOutcome::Loss:
      MapSave::setEventBattleJump(battle.loseStep);
      MapSave::setBattleDead(true);
      // A lost battle takes the revival buff it used.
      for (auto& member : state.peoples) state.removeBuff(*member, kRevivalBuff);
      break;
  }
  resumeSceneTouch();
  returnFromBattle();
}

void MapScene::returnFromBattle() {
  if (state.isScriptBattle && MapSave::battleDead()) {
    // One rule for lost scripted battles: a loss step of 0 or more goes there; without one the
    // party goes home, unless a member carried the revival buff into the battle, which then counts
    // as a win throughout.
    const int loseStep = state.battleEvent.battle.loseStep;
    if (loseStep == -1 && state.revivalCarried) {
      MapSave::setBattleDead(false);
    } else if (loseStep >= 0) {
      MapSave::setBattleDead(false);
      state.isScriptBattle = false;
      state.battleProps.clear();
      updatePeoplesShowState(false);
      SingleEventFinsh(state.battleEndsScript, loseStep);
      return;
    } else {
      state.isScriptBattle = false;
      state.battleProps.clear();
      MapSave::setCurrentMapName("home");
      changeScene(SceneRouter::Destination::Loading);
      return;
    }
  }
  const bool escaped = MapSave::battleFailed();
  if (!state.battleProps.empty() && !escaped) {
    // The loot screen ends a scripted battle's step when it closes.
    countAchievement(kBattleWonAchievement, 1);
    openSettlement(std::vector<Prop>(state.battleProps), false);
    return;
  }
  if (state.isScriptBattle) {
    updatePeoplesShowState(false);
    state.isScriptBattle = false;
    const int jump = MapSave::eventBattleJump();
    if (jump == -2) {
      eventRollBack(state.currentScript);
      handMapBack();
    } else {
      SingleEventFinsh(state.battleEndsScript, jump == -1 ? state.currentScript.currentStep + 1 : jump);
    }
    if (escaped) {
      taopaoReplaceImg();
      AnLeiTaoPao();
      showToast(text("escape_success"), true, 1);
    } else {
      countAchievement(kBattleWonAchievement, 1);
    }
  } else {
    updatePeoplesShowState(true);
    // The first showing is no return from a battle, whatever the store says.
    if (!state.isFirstEntry) {
      if (escaped) {
        showToast(text("escape_success"), true, 1);
        countAchievement(kEscapeAchievement, 2.5f);
        AnLeiTaoPao();
      } else {
        countAchievement(kBattleWonAchievement, 1);
      }
    }
  }
  MapSave::setBattleFailed(false);
}

void MapScene::countAchievement(int id, float noticeDelay) {
  if (chengJiu->addChengJiu(id, 1)) ChengJiuMsgbox(noticeDelay);
}

void MapScene::openSettlement(std::vector<Prop> loot, bool containerMode) {
  pauseSceneTouch();
  auto* screen = SettlementScene::create();
  screen->setCallBackFunc(this);
  state.settlementProps.clear();
  for (const Prop& p : loot) {
    if (p.count > 0 && p.kindLetter == "L") state.settlementProps.push_back(p);
  }
  std::string leftoverKey;
  if (containerMode) {
    const engine::Vec2 tile = state.currentScript.foundAt;
    leftoverKey = engine::format("%s_%d_%d_decoration_props", state.mapName.c_str(), static_cast<int>(tile.x),
                                 static_cast<int>(tile.y));
  }
  mapSave.clearWaitingItems();
  screen->setProps(state.props, std::move(loot), state.getCurrentMaxWeight(), mapSave.storeName(), leftoverKey);
  rootNode->addChild(screen, 1000000, kSettlementTag);
}

void MapScene::closeSettlement(engine::Node*) {
  // A screen that wrote no backpack leaves the carried items as they are.
  if (std::string kept; mapSave.takeWaitingItems(&kept)) {
    state.props = state.emptyPropList;
    for (const std::string& pair : split(kept, "_")) {
      std::vector<std::string> fields = split(pair, ",");
      if (fields.size() < 2 || !isIntegerText(fields[0]) || !isIntegerText(fields[1])) continue;
      const int id = textToInt(fields[0]), count = textToInt(fields[1]);
      if (state.changedSinceItemEvent(id, count)) updatePropNumber(id, count);
      updatePropNum(id, count, false);
    }
  }
  resumeSceneTouch();
  rootNode->removeChildByTag(kSettlementTag);
  drawLight(state.currentLighting.get());
  state.battleProps.clear();
  updatePeoplesShowState();
  showMapProp();
  if (!state.hasTorch() && getShenQiData(kEverlastingTorch) <= 0 && !state.isDarkDebuff && !state.hasBgImage) {
    replaceLightingByNum(kNoTorchLight);
    showToast(text("script_1285_text_1"), false);
    for (auto& member : state.peoples) {
      if (state.mapName != "map5" || !initFiveDrugBuff(*member, kDarkWardBuff)) addBuff(*member, kDarknessBuff);
    }
    state.isDarkDebuff = true;
    state.lightState = 1;
    updatePeoplesStateByBuff(true);
  }
  if (state.isScriptBattle) {
    state.isScriptBattle = false;
    state.isEventSettlement = false;
    const int jump = MapSave::eventBattleJump();
    showSpecialItemTips(jump == -2 ? 3 : jump == -1 ? 4 : 5);
  } else if (state.isEventSettlement) {
    state.isEventSettlement = false;
    showSpecialItemTips(6);
  } else {
    updatePropUserDefault();
  }
}

void MapScene::showSpecialItemTips(int mode) {
  interpreter.showSpecialItemTips(mode);
}

void MapScene::checkLeaderPoint() {
  if (isLeaderPointChecked) return;
  isLeaderPointChecked = true;
  engine::Node* sprite = mapNode->getChildByName(decorationNodeName("d_sprite", state.leadPoint));
  if (sprite && sprite->getTag() >= 0 && sprite->getTag() < static_cast<int>(state.decorations.size()) &&
      state.decorations[sprite->getTag()].animFile == kDeadlyEntryAnimation) {
    MapSave::setBattleDead(true);
    MapSave::setCurrentMapName("home");
    scheduleOnce([this](float) { changeScene(SceneRouter::Destination::Loading); }, 0, "checkLeaderPoint_home");
  }
  if (MapSave::battleCurrentMonster() >= 1) {
    isBlocked = true;
    scheduleOnce([this](float) { restartRandomBattle(); }, 0, "checkLeaderPoint_battle");
  }
}

void MapScene::restartRandomBattle() {
  // No random encounter is handed over again: the interrupted battle is dropped and the map is
  // played on.
  engine::log(engine::LogLevel::Info, "map: the interrupted random battle is not restarted");
  MapSave::setBattleCurrentMonster(0);
  isBlocked = false;
}

void MapScene::taopaoReplaceImg() {
  state.taopaoFlag = 1;
}

void MapScene::AnLeiTaoPao() {
  if (leadNode) leadNode->runAction(engine::Blink::create(0.6f, 3));
}

float MapScene::getARandomNumber(unsigned a, unsigned b) {
  return randomNumberBetween(a, b);
}
