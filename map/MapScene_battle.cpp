#include "catalog/PeopleList.h"
#include "common/RandomNumber.h"
#include "common/SceneRouter.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/store/Store.h"
#include "map/MapItems.h"
#include "map/MapScene.h"
#include "map/MapText.h"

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

void MapScene::onEnter() {
  Layer::onEnter();
  for (const MapMusic& music : kMapMusic) {
    if (mapName == music.mapName) yinxiao(music.sound);
  }
  engine::Store& store = engine::Store::select();
  const bool escaped = store.getBool("battle_faild");
  if (!battleProps.empty() && !escaped) {
    // The loot screen ends a scripted battle's step when it closes.
    countAchievement(kBattleWonAchievement, 1);
    openSettlement(std::vector<Prop>(battleProps), false);
  } else {
    if (isScriptBattle) {
      updatePeoplesShowState(false);
      isScriptBattle = false;
      const int jump = store.getInt("event_battle_jump", -1);
      if (jump == -2) {
        eventRollBack(currentScript);
        resumeSceneTouch();
        seekScript(leadPoint);
      } else {
        SingleEventFinsh(battleEndsScript, jump == -1 ? currentScript.currentStep + 1 : jump);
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
      if (!isFirstEntry) {
        if (escaped) {
          showToast(text("escape_success"), true, 1);
          countAchievement(kEscapeAchievement, 2.5f);
          AnLeiTaoPao();
        } else {
          countAchievement(kBattleWonAchievement, 1);
        }
      }
    }
    store.setBool("battle_faild", false);
  }
  // A battle hands the party back with its skills spent; the catalogue's are the real ones.
  for (auto& member : peoples) {
    auto fresh = PeopleList::getPeopleByName(member->id);
    if (!fresh) continue;
    member->skills = fresh->skills;
    member->mainSkill = fresh->mainSkill;
  }
}

void MapScene::countAchievement(int id, float noticeDelay) {
  if (chengJiu->addChengJiu(id, 1)) ChengJiuMsgbox(noticeDelay);
}

void MapScene::openSettlement(std::vector<Prop> loot, bool containerMode) {
  pauseSceneTouch();
  settlementProps.clear();
  for (const Prop& p : loot) {
    if (p.count > 0 && p.kindLetter == "L") settlementProps.push_back(p);
  }
  // Until the settlement screen exists the party takes the whole loot, as a player who keeps
  // everything would; the screen's close then runs as it will with the screen.
  std::vector<Prop> kept = props;
  for (const Prop& p : loot) {
    if (p.id >= 0 && p.id < static_cast<int>(kept.size()) && p.count > 0) kept[p.id].count += p.count;
  }
  std::string list;
  for (const Prop& p : kept) {
    if (p.count == 0) continue;
    if (!list.empty()) list += "_";
    list += engine::format("%d,%d", p.id, p.count);
  }
  const std::string store = engine::Store::select().getString("current_map_name", mapName);
  engine::Store::select(store + "_UserDefault.xml").setString("WP_List_event_wait", list);
  if (containerMode) engine::log(engine::LogLevel::Info, "map: container loot is taken whole");
  closeSettlement(nullptr);
}

void MapScene::closeSettlement(engine::Node*) {
  engine::Store& mapStore = engine::Store::select(mapName + "_UserDefault.xml");
  const std::string kept = mapStore.getString("WP_List_event_wait");
  mapStore.setString("WP_List_event_wait", "");
  props = emptyPropList;
  for (const std::string& pair : split(kept, "_")) {
    std::vector<std::string> fields = split(pair, ",");
    if (fields.size() < 2 || !isIntegerText(fields[0]) || !isIntegerText(fields[1])) continue;
    updatePropNum(textToInt(fields[0]), textToInt(fields[1]), false);
  }
  resumeSceneTouch();
  rootNode->removeChildByTag(kSettlementTag);
  drawLight(currentLighting.get());
  battleProps.clear();
  updatePeoplesShowState();
  showMapProp();
  if (currentLighting && currentLighting->picture.empty() && !isDarkDebuff) {
    for (auto& member : peoples) addBuff(*member, kDarknessBuff);
    isDarkDebuff = true;
  }
  if (isScriptBattle) {
    isScriptBattle = false;
    const int jump = engine::Store::select().getInt("event_battle_jump", -1);
    showSpecialItemTips(jump == -2 ? 3 : jump == -1 ? 4 : 5);
  } else if (isEventSettlement) {
    isEventSettlement = false;
    showSpecialItemTips(6);
  } else {
    updatePropUserDefault();
  }
}

void MapScene::showSpecialItemTips(int mode) {
  // The special item panel comes with the interpreter; the step ends as the panel's tap would.
  const int next = currentScript.currentStep + 1;
  switch (mode) {
    case 1:
      SingleEventFinsh(true, next);
      break;
    case 2:
      SingleEventFinsh(false, next);
      break;
    case 3:
      SingleEventFinsh(false, 0);
      break;
    case 4:
      SingleEventFinsh(battleEndsScript, next);
      break;
    case 5:
      SingleEventFinsh(battleEndsScript, engine::Store::select().getInt("event_battle_jump", -1));
      break;
    default:
      SingleEventFinsh(itemEventGoOn, next);
      break;
  }
}

void MapScene::checkLeaderPoint() {
  if (isLeaderPointChecked) return;
  isLeaderPointChecked = true;
  const int column = static_cast<int>(leadPoint.x), row = static_cast<int>(leadPoint.y);
  engine::Node* sprite = mapNode->getChildByName(engine::format("d_sprite_%d_%d", 66 * column, 66 * row));
  engine::Store& store = engine::Store::select();
  if (sprite && sprite->getTag() >= 0 && sprite->getTag() < static_cast<int>(decorations.size()) &&
      decorations[sprite->getTag()].animFile == kDeadlyEntryAnimation) {
    store.setBool("battle_dead", true);
    store.setString("current_map_name", "home");
    scheduleOnce([](float) { SceneRouter::replaceScene(SceneRouter::Destination::Loading); }, 0,
                 "checkLeaderPoint_home");
  }
  if (store.getInt("battle_current_monster") >= 1) {
    isBlocked = true;
    scheduleOnce([this](float) { restartRandomBattle(); }, 0, "checkLeaderPoint_battle");
  }
}

void MapScene::restartRandomBattle() {
  // The random battle's hand-over comes with the encounter features; until then the interrupted
  // battle is dropped and the map is played on.
  engine::log(engine::LogLevel::Info, "map: the interrupted random battle is not restarted");
  engine::Store::select().setInt("battle_current_monster", 0);
  isBlocked = false;
}

void MapScene::taopaoReplaceImg() {
  taopaoFlag = 1;
}

void MapScene::AnLeiTaoPao() {
  if (leadNode) leadNode->runAction(engine::Blink::create(0.6f, 3));
}

float MapScene::getARandomNumber(unsigned a, unsigned b) {
  return randomNumberBetween(a, b);
}
