/*
 * Takes the party from the map into a battle and back, and settles what the battle left behind.
 * onEnter calls returnFromBattle, which reads the outcome from MapSave and the state: a win with
 * loot opens the settlement screen, other outcomes finish or roll back the running script step at
 * once. closeSettlement takes over the backpack the screen wrote and then continues the step the
 * battle had interrupted. After an escape, taopaoReplaceImg closes the container again and
 * AnLeiTaoPao plays the flight. checkLeaderPoint covers a map entered on a deadly decoration or
 * with a battle still pending.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "catalog/PeopleList.h"
#include "common/RandomNumber.h"
#include "common/SceneRouter.h"
#include "common/TextSplit.h"
#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "map/Decorations.h"
#include "map/MapItems.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapStoreState.h"
#include "map/MapText.h"
#include "screens/SettlementScene.h"

namespace {

// Pairs a map with the sound onEnter plays for it; a map absent from the table starts none.
struct MapMusic {
  const char* mapName;
  int sound;
};
constexpr MapMusic kMapMusic[] = {
    {"outdoor_map1", 1}, {"map1", 38}, {"map2", 39}, {"map3", 40}, {"map4", 41}, {"map5", 42},
};

constexpr int kBattleWonAchievement = 19;
constexpr int kEscapeAchievement = 28;
// The tag under which openSettlement adds the screen and closeSettlement removes it.
constexpr int kSettlementTag = 3333;
constexpr const char* kDeadlyEntryAnimation = "donghua/064.csb";
constexpr float kReentryDelay = 1.0f;
constexpr int kFlightFirst = 6825;
constexpr int kFlightLast = 6900;
constexpr int kTorchFireTag = 10;
constexpr int kFloatingTextZ = 1000100;
constexpr engine::Color4B kFloatingTextColour{235, 232, 185, 255};
// Containers whose battle, escaped, leaves them untouched to be opened again.
const std::string kResettableContainers[] = {"donghua/001.csb", "donghua/002.csb", "donghua/055.csb"};

}  // namespace

// Runs whenever the scene comes on stage, so also when a battle above it has ended. If the state
// is not playable, just the base class is entered.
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
    // A member the catalogue does not know keeps the skills it came back with.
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

// Settles the last battle in one of three ways: a win with loot goes to the settlement screen, a
// scripted battle finishes or rolls back its step here, and an ordinary one just updates the party
// and reports the result.
void MapScene::returnFromBattle() {
  const bool escaped = MapSave::battleFailed();
  if (!state.battleProps.empty() && !escaped) {
    // The loot screen ends a scripted battle's step when it closes.
    countAchievement(kBattleWonAchievement, 1);
    openSettlement(std::vector<Prop>(state.battleProps), false);
    // isScriptBattle is left set on this path, because closeSettlement reads it to decide how the
    // interrupted step goes on.
    return;
  }
  if (state.isScriptBattle) {
    updatePeoplesShowState(false);
    state.isScriptBattle = false;
    // -2 rolls the script back and frees the map, -1 goes on to the following step, and another
    // value is itself the step to go to. With currentStep 3, a jump of -1 leads to step 4 and a
    // jump of 7 to step 7.
    const int jump = MapSave::eventBattleJump();
    if (jump == -2) {
      eventRollBack(state.currentScript);
      handMapBack();
    } else {
      SingleEventFinsh(state.battleEndsScript, jump == -1 ? state.currentScript.currentStep + 1 : jump);
    }
    if (escaped) {
      // Called after the rollback or jump above, so that its reset of the stored script step to 0
      // is not followed by another write from those calls in this method.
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
  // Clears the outcome once it has been used; otherwise the next onEnter would read the same
  // escape again.
  MapSave::setBattleFailed(false);
}

void MapScene::countAchievement(int id, float noticeDelay) {
  // The message box appears only when addChengJiu reports true for this addition.
  if (chengJiu->addChengJiu(id, 1)) ChengJiuMsgbox(noticeDelay);
}

// Shows the loot screen over the map. In container mode it also gets a key under which the
// leftover belongs, built from the map and the cell: cell (12, 7) of map1 gives
// "map1_12_7_decoration_props". Touches stay paused until closeSettlement resumes them.
void MapScene::openSettlement(std::vector<Prop> loot, bool containerMode) {
  pauseSceneTouch();
  auto* screen = SettlementScene::create();
  screen->setCallBackFunc(this);
  state.settlementProps.clear();
  // Collected before loot is moved into the screen below, after which the vector can no longer be
  // read. Entries with a count of zero or less, or with another kind letter, are left out of
  // settlementProps.
  for (const Prop& p : loot) {
    if (p.count > 0 && p.kindLetter == "L") state.settlementProps.push_back(p);
  }
  std::string leftoverKey;
  if (containerMode) {
    const engine::Vec2 tile = state.currentScript.foundAt;
    leftoverKey = engine::format("%s_%d_%d_decoration_props", state.mapName.c_str(), static_cast<int>(tile.x),
                                 static_cast<int>(tile.y));
  }
  // Removes a backpack text left from earlier, so that what closeSettlement finds was written
  // after this point.
  mapSave.clearWaitingItems();
  screen->setProps(state.props, std::move(loot), state.getCurrentMaxWeight(), mapSave.storeName(), leftoverKey);
  rootNode->addChild(screen, 1000000, kSettlementTag);
}

void MapScene::closeSettlement(engine::Node*) {
  // A screen that wrote no backpack leaves the carried items as they are.
  if (std::string kept; mapSave.takeWaitingItems(&kept)) {
    // The carried list restarts from emptyPropList and is refilled from the screen's text, so an
    // item missing from the text is no longer carried. The old list lives on in before, for
    // working out the loot below.
    const std::vector<Prop> before = std::exchange(state.props, state.emptyPropList);
    // The text holds id,count pairs joined by underscores: "3,5_8,2" means five of item 3 and two
    // of item 8. A pair with fewer than two fields or with a field that is no integer is skipped.
    for (const std::string& pair : splitText(kept, "_")) {
      std::vector<std::string> fields = splitText(pair, ",");
      if (fields.size() < 2 || !isIntegerText(fields[0]) || !isIntegerText(fields[1])) continue;
      const int id = textToInt(fields[0]), count = textToInt(fields[1]);
      if (state.changedSinceItemEvent(id, count)) updatePropNumber(id, count);
      updatePropNum(id, count, false);
    }
    // The screen has stored the container's leftover; the items taken from it are stored in the
    // same frame, so that no kill or quit before the step's commit loses them. The rest of the
    // step's changes still wait for that commit.
    if (state.isEventSettlement && !state.isScriptBattle)
      MapSave::setCarriedItems(carriedItemsWithLoot(state.emptyPropList, MapSave::carriedItems(), before, state.props));
  }
  resumeSceneTouch();
  rootNode->removeChildByTag(kSettlementTag);
  drawLight(state.currentLighting.get());
  // Without this the next onEnter would find the same loot and open the screen again.
  state.battleProps.clear();
  updatePeoplesShowState();
  showMapProp();
  // Storing items away can leave the party without light. Darkness falls if there is no torch, no
  // everlasting torch and no background image; isDarkDebuff keeps it from being applied twice.
  if (!state.hasTorch() && getShenQiData(kEverlastingTorch) <= 0 && !state.isDarkDebuff && !state.hasBgImage) {
    replaceLightingByNum(kNoTorchLight);
    showToast(text("script_1285_text_1"), false);
    for (auto& member : state.peoples) {
      // The ward is tried on map5 alone, and a member for whom initFiveDrugBuff returns true is
      // spared the darkness. On other maps the first test decides and the ward is not called.
      if (state.mapName != "map5" || !initFiveDrugBuff(*member, kDarkWardBuff)) addBuff(*member, kDarknessBuff);
    }
    state.isDarkDebuff = true;
    state.lightState = 1;
    updatePeoplesStateByBuff(true);
  }
  // Picks how the script goes on: modes 3, 4 and 5 stand for a jump of -2, -1 or a given step, and
  // 6 for a container opened by a script. The flags are cleared before the call, so a settlement
  // opened from it starts with fresh ones. With no script waiting, the items are simply saved.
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
  // Makes the check run once for this scene, although the method may be called again.
  if (isLeaderPointChecked) return;
  isLeaderPointChecked = true;
  engine::Node* sprite = mapNode->getChildByName(decorationNodeName("d_sprite", state.leadPoint));
  // A decoration node's tag is its index in state.decorations, set by placeDecoration; the range
  // is tested before it is used.
  if (sprite && sprite->getTag() >= 0 && sprite->getTag() < static_cast<int>(state.decorations.size()) &&
      state.decorations[sprite->getTag()].animFile == kDeadlyEntryAnimation) {
    // The death and the new map name are stored before the one second wait, so quitting during the
    // wait does not undo them. The return keeps a pending battle from starting as well.
    MapSave::setBattleDead(true);
    MapSave::setCurrentMapName("home");
    scheduleOnce([this](float dt) { KickBackHome(dt); }, kReentryDelay, "KickBackHome");
    return;
  }
  if (MapSave::battleCurrentMonster() > 0) {
    // Holds off input such as eatCallBack until KickToBattle lifts the block a second later.
    isBlocked = true;
    scheduleOnce([this](float dt) { KickToBattle(dt); }, kReentryDelay, "KickToBattle");
  }
}

void MapScene::KickBackHome(float) {
  // Nothing of the tomb may come back when the home scene pops.
  SceneRouter::replaceAllScenes(SceneRouter::Destination::Loading);
}

void MapScene::KickToBattle(float) {
  isBlocked = false;
  goToBattle();
}

void MapScene::taopaoReplaceImg() {
  // Cell (0, 0) stands for a script that was not found at any cell, so there is no container to
  // reset.
  if (state.currentScript.foundAt == engine::Vec2(0, 0)) {
    state.taopaoFlag = 0;
    return;
  }
  const engine::Vec2 home = state.getScriptPointByScriptId(state.currentScript);
  engine::Node* sprite = mapNode->getChildByName(decorationNodeName("d_sprite", home));
  if (!sprite) return;
  // The glow hangs under the child huid11_31 in layouts that have one, and directly on the sprite
  // in the others.
  if (engine::Node* frame = sprite->getChildByName("huid11_31")) {
    frame->removeChildByName("baoguang", true);
  } else {
    sprite->removeChildByName("baoguang", true);
    sprite->removeChildByName("baoguang1", true);
  }
  const int index = sprite->getTag();
  if (index < 0 || index >= static_cast<int>(state.decorations.size())) return;
  Decoration& decoration = state.decorations[index];
  if (std::find(std::begin(kResettableContainers), std::end(kResettableContainers), decoration.animFile) ==
      std::end(kResettableContainers)) {
    return;
  }
  const MapTile* tile = tileAt(state.mapTiles, static_cast<int>(state.currentScript.foundAt.x),
                               static_cast<int>(state.currentScript.foundAt.y));
  if (tile) {
    // Sets the stored step of this cell's script to 0, so the container's script starts over
    // instead of resuming after the battle.
    mapSave.setScriptStep(MapInterpreter::getScriptStringByVectorString(tile->scriptIds, state.currentScript.id), 0);
  }
  state.taopaoFlag = 1;
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(decoration.animFile);
  // The saved frames are dropped and the opening frames 1 to 2 played, which makes the container
  // look unopened both now and, through the save below, on a later visit.
  decoration.state.clear();
  sprite->stopAllActions();
  if (timeline) {
    sprite->runAction(timeline);
    timeline->gotoFrameAndPlay(1, 2, false);
  }
  saveDecorationsState();
}

// Plays the flight frames with the torch fire hidden, and 2.5 seconds later returns the leader to
// the idle frames.
void MapScene::AnLeiTaoPao() {
  runLeadFrames(kFlightFirst, kFlightLast, false);
  if (state.props.size() > kTorchItem && state.props[kTorchItem].count >= 1) {
    if (engine::Node* fire = leadNode->getChildByTag(kTorchFireTag)) fire->setVisible(false);
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::CallFunc::create([this] {
                                       // Counted again inside the callback, because the torches
                                       // may have changed during the wait. Frames 1332 to 1832 are
                                       // for a leader with a torch, 491 to 966 for one without.
                                       const bool torches =
                                           state.props.size() > kTorchItem && state.props[kTorchItem].count >= 1;
                                       runLeadFrames(torches ? 1332 : 491, torches ? 1832 : 966, false);
                                       if (!torches) return;
                                       if (engine::Node* fire = leadNode->getChildByTag(kTorchFireTag)) {
                                         fire->setVisible(true);
                                       }
                                     })));
}

void MapScene::Show_Text(const std::string& words, engine::Vec2 position, float delay) {
  // Two copies lie half a unit apart, which thickens the letters. Each copy ends by removing one
  // child named "ttf", so the pair takes two removals.
  for (int i = 0; i < 2; ++i) {
    const engine::TTFConfig config{UploadUserdata::getInstance()->getHWKTFontname(), 28};
    auto* label = engine::Label::createWithTTF(config, words, engine::TextHAlignment::Center, 720);
    if (!label) continue;
    label->setPosition(position + engine::Vec2(0.5f * i, 0.5f * i));
    label->setTextColor(kFloatingTextColour);
    label->enableOutline(kFloatingTextColour);
    rootNode->addChild(label, kFloatingTextZ, "ttf");
    // With a delay of 1 the text is gone after 1 + 0.5 + 1.5 + 0.5 = 3.5 seconds.
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeIn::create(0.5f), engine::DelayTime::create(1.5f),
        engine::FadeOut::create(0.5f), engine::CallFunc::create([this] { rootNode->removeChildByName("ttf", true); })));
  }
}

float MapScene::getARandomNumber(unsigned a, unsigned b) {
  return randomNumberBetween(a, b);
}
