#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/Buff.h"
#include "model/EventCondition.h"
#include "model/People.h"
#include "model/Prop.h"

namespace engine {
class Action;
}

// Which handler runs an event and which payload it reads. 5, 11 and 24 are never built and, like
// None, select no handler.
enum class EventType : std::int32_t {
  None = 0,
  Action = 1,
  Prompt = 2,
  Battle = 3,
  GetItems = 4,
  ReplaceImg = 6,
  Transfer = 7,
  UpdateTilesCanMove = 8,
  Speak = 9,
  Cooking = 10,
  PeopleMove = 12,
  LoseItem = 13,
  AddBuff = 14,
  Delay = 15,
  Story = 16,
  LensTransfer = 17,
  RotatingSprite = 18,
  GridGame = 19,
  Switch = 20,
  SelectBox = 21,
  SpecialTips = 22,
  GetItemsAndPrompt = 23,
  OpenFog = 25,
  JoinTeam = 26,
  ListTransfer = 27,
  ProbabilityTrigger = 28,
  RmBuff = 29,
  SpecialTipsBG = 30,
  GoHome = 31,
  UpdateBwl = 32,
  Continuity = 33,
  RemoveSwitch = 34,
  SpecialTipsCSB = 35,
  RemoveCompleted = 36,
  TempJoinTeam = 37,
  LeaveTeam = 38,
  TempDismiss = 39,
  TeamRebuild = 40,
  HuanJingSpecialTips = 41,
  ShowSpecialMessage = 42,
  RebuildBackpack = 43,
  StartDarkroom = 44,
  EndDarkroom = 45,
  DixueSelectBox = 46,
  DixueSelectBlood = 47,
  HRD = 48,
  HRDM = 49,
  SetItems = 50,
  Wuxing = 51,
  WuxingSteal = 52,
  PlayMusic = 53,
  PAI = 54,
  NeedCrowbar = 55,
  ProbabilityTriggerRandom = 56,
  GetRandomItems = 57,
  OpenRandomDoor = 58,
  RandomBattle = 59,
  DanLu = 60,
};

// Payload records. A tile (-1, -1) stands for the tile of the running script.

struct MyEventPrompt {
  std::string text;        // picture file; shown when not empty
  std::string secondText;  // text key, shown when there is no picture
  bool flag = false;       // modal over a backdrop instead of a toast

  static MyEventPrompt creat() { return {}; }

  bool operator==(const MyEventPrompt&) const = default;
};

struct MyEventReplaceImg {
  engine::Vec2 tile;
  bool tileSprite = false;  // play on the tile's ground sprite instead of its decoration
  std::int32_t fromImage = 0;
  std::int32_t toImage = 0;
  bool hasSecondPair = false;
  std::int32_t secondFrom = 0;
  std::int32_t secondTo = 0;
  std::vector<engine::Vec2> tiles;  // when not empty, every one of them changes

  static MyEventReplaceImg createWithInit(std::int32_t from, std::int32_t to);
  static MyEventReplaceImg createWithInit(std::int32_t from, std::int32_t to, std::int32_t secondFrom,
                                          std::int32_t secondTo);
  static MyEventReplaceImg createWithInit(engine::Vec2 tile, std::int32_t from, std::int32_t to);
  static MyEventReplaceImg createWithInit(std::vector<engine::Vec2> tiles, std::int32_t from, std::int32_t to);

  bool operator==(const MyEventReplaceImg&) const = default;
};

struct MyEventTransfer {
  std::string mapName;  // "map1" to "map5", or "home"
  engine::Vec2 tile;
  std::int32_t direction = 0;  // 1 to 4; above 4 keeps the facing; 99 with "map5": next random level

  bool operator==(const MyEventTransfer&) const = default;
};

struct MyEventUpdateTilesCanMove {
  std::vector<engine::Vec2> tiles;  // empty, or a first (-1, -1): the script's own tile
  std::int32_t value = 0;           // passability state written into each tile
  bool flag = false;
  std::int32_t extra1 = 0;
  std::int32_t extra2 = 0;

  bool operator==(const MyEventUpdateTilesCanMove&) const = default;
};

struct MyEventSpeakItem {
  std::string text;
  std::int32_t speaker = 0;  // PeopleName of the speaker; -1 when a portrait is given
  std::string portrait;
  bool flag = false;

  static MyEventSpeakItem createWithInit(std::string text, std::int32_t speaker, bool flag);
  static MyEventSpeakItem createWithInit(std::string text, std::string portrait, bool flag);

  bool operator==(const MyEventSpeakItem&) const = default;
};

struct MyEventSpeak {
  std::vector<MyEventSpeakItem> items;

  bool operator==(const MyEventSpeak&) const = default;
};

struct MyEventAddBuff {
  std::vector<Buff> buffs;

  bool operator==(const MyEventAddBuff&) const = default;
};

struct MyEventSpecialTipsItem {
  std::string text;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;

  // The two numbers land in the members in the opposite order: a goes to value2, b to value1.
  static MyEventSpecialTipsItem create(std::string text, std::int32_t a, std::int32_t b);

  bool operator==(const MyEventSpecialTipsItem&) const = default;
};

struct MyEventStory {
  std::vector<MyEventSpecialTipsItem> pages;

  static MyEventStory creat(std::vector<MyEventSpecialTipsItem> pages);

  bool operator==(const MyEventStory&) const = default;
};

struct MyEventLensTransfer {
  engine::Vec2 target;
  bool flag = false;
  float fadeTime = 0;  // one fade out plus one fade in
  float holdTime = 0;
  bool fadeBack = false;
  bool firstCallback = false;  // finish the step before the view moves
  bool third = false;

  static MyEventLensTransfer create();

  bool operator==(const MyEventLensTransfer&) const = default;
};

struct MyEventRotatingSprite {
  bool flag = false;  // true turns by the angle, false turns to it
  float angle = 0;
  float duration = 0;
  std::vector<engine::Vec2> tiles;

  static MyEventRotatingSprite create();

  bool operator==(const MyEventRotatingSprite&) const = default;
};

struct MyEventGridGame {
  std::vector<engine::Vec2> tiles;
  std::string name;

  bool operator==(const MyEventGridGame&) const = default;
};

struct MyEventSelectBoxItem {
  std::string text;
  std::int32_t value = 0;  // the step that choosing it goes on with

  static MyEventSelectBoxItem create(std::string text, std::int32_t value);

  bool operator==(const MyEventSelectBoxItem&) const = default;
};

struct MyEventSelectBox {
  std::string title;
  std::vector<MyEventSelectBoxItem> items;
  std::int32_t value = 0;  // discussion number, -1 for none

  static MyEventSelectBox create(std::string title, std::vector<MyEventSelectBoxItem> items);
  static MyEventSelectBox create(std::string title, std::vector<MyEventSelectBoxItem> items, std::int32_t value);

  bool operator==(const MyEventSelectBox&) const = default;
};

struct MyEventSpecialTips {
  std::vector<MyEventSpecialTipsItem> items;

  static MyEventSpecialTips create(std::vector<MyEventSpecialTipsItem> items);

  bool operator==(const MyEventSpecialTips&) const = default;
};

struct MyEventSpecialTipsBG {
  std::string background;
  std::vector<MyEventSpecialTipsItem> items;

  static MyEventSpecialTipsBG create(std::vector<MyEventSpecialTipsItem> items, std::string background);

  bool operator==(const MyEventSpecialTipsBG&) const = default;
};

struct MyEventSpecialTipsCSB {
  std::string file;

  static MyEventSpecialTipsCSB create(std::string file);

  bool operator==(const MyEventSpecialTipsCSB&) const = default;
};

struct MyEventGetItmesAndPrompt {
  std::int32_t groupId = 0;

  static MyEventGetItmesAndPrompt creat(std::int32_t groupId) { return {groupId}; }

  bool operator==(const MyEventGetItmesAndPrompt&) const = default;
};

struct MyEventBattle {
  std::int32_t battleId = 0;
  std::int32_t winStep = 0;  // what the battle reports after a win, a loss, an escape; -1 no jump
  std::int32_t loseStep = 0;
  std::int32_t escapeStep = 0;

  static MyEventBattle create(std::int32_t battleId, std::int32_t winStep, std::int32_t loseStep,
                              std::int32_t escapeStep) {
    return {battleId, winStep, loseStep, escapeStep};
  }

  bool operator==(const MyEventBattle&) const = default;
};

struct MyEventOpenFog {
  std::vector<engine::Vec2> tiles;
  engine::Vec2 from;
  engine::Vec2 to;

  static MyEventOpenFog create();

  bool operator==(const MyEventOpenFog&) const = default;
};

struct MyEventJoinTeam {
  std::vector<PeopleName> people;

  bool operator==(const MyEventJoinTeam&) const = default;
};

struct MyEventLeaveTeam {
  std::vector<PeopleName> people;

  bool operator==(const MyEventLeaveTeam&) const = default;
};

struct MyEventListTransferItem {
  std::string mapName;
  engine::Vec2 tile;
  std::string caption;  // text key; also the switch that unlocks the target
  std::int32_t value = 0;

  static MyEventListTransferItem create(std::string mapName, engine::Vec2 tile, std::string caption,
                                        std::int32_t value);

  bool operator==(const MyEventListTransferItem&) const = default;
};

struct MyEventListTransfer {
  std::vector<MyEventListTransferItem> items;

  bool operator==(const MyEventListTransfer&) const = default;
};

struct MyEventProbabilityTrigger {
  std::int32_t kind = 0;  // 2: the breakable container
  std::int32_t battleChance = 0;
  std::int32_t lootChance = 0;
  std::int32_t trapChance = 0;

  bool operator==(const MyEventProbabilityTrigger&) const = default;
};

struct MyEventRmBuff {
  std::vector<BuffId> buffIds;
  bool flag = false;

  static MyEventRmBuff create(BuffId id);

  bool operator==(const MyEventRmBuff&) const = default;
};

struct MyEventUpdateBwl {
  std::string key;
  std::vector<std::string> keys;
  bool flag1 = false;
  bool flag2 = false;  // also plays the memorandum animation

  static MyEventUpdateBwl create(std::string key, bool flag1, bool flag2);

  bool operator==(const MyEventUpdateBwl&) const = default;
};

struct MyEventContinuity {
  std::int32_t interval = 0;  // moves between runs
  std::int32_t scriptId = 0;
  std::int32_t times = 0;
  bool flag = false;

  static MyEventContinuity create(std::int32_t interval, std::int32_t scriptId, std::int32_t times, bool flag) {
    return {interval, scriptId, times, flag};
  }

  bool operator==(const MyEventContinuity&) const = default;
};

// One scripted animation; the action table fills actionParam, action and actionFlag.
struct MyEventAction {
  std::int32_t actionId = 0;
  std::int32_t actionParam = 0;
  engine::Action* action = nullptr;  // not owned
  std::string spriteName;            // "lead" for the lead
  std::string secondName;
  engine::Vec2 tile{-1, -1};
  engine::Vec2 target{-100, -100};
  bool removeWhenDone = false;
  bool updateDecoration = false;
  std::int32_t decorationState = -1;
  bool actionFlag = false;

  static MyEventAction creatWithInit(std::int32_t actionId, bool removeWhenDone, std::string spriteName);
  static MyEventAction creatWithInit(std::int32_t actionId, bool removeWhenDone, std::string spriteName,
                                     bool updateDecoration);

  bool operator==(const MyEventAction&) const = default;
};

// One event of a script step: one member per payload kind, of which eventType says which is in
// use. conditionGroups, rollBackStep, endsScript and commitState count on a step's first event.
struct MyEvent {
  EventType eventType = EventType::None;
  EventConditionGroups conditionGroups;
  std::int32_t rollBackStep = -2;  // where an interrupted script resumes: -2 one step back
  bool endsScript = false;
  engine::Vec2 tile;  // SetItems
  bool commitState = false;
  bool goOn = true;
  MyEventPrompt prompt;
  MyEventReplaceImg replaceImg;
  std::vector<MyEventAction> actions;
  MyEventTransfer transfer;
  MyEventUpdateTilesCanMove updateTilesCanMove;
  MyEventSpeak speak;
  std::vector<Prop> props;
  MyEventAddBuff addBuff;
  float delaySeconds = 0;
  std::int32_t delayStep = 0;  // above 0: the script goes on with delayStep + 1
  MyEventStory story;
  MyEventLensTransfer lensTransfer;
  MyEventRotatingSprite rotatingSprite;
  MyEventGridGame gridGame;
  MyEventSelectBox selectBox;
  MyEventSpecialTips specialTips;
  MyEventSpecialTipsBG specialTipsBG;
  MyEventSpecialTipsCSB specialTipsCSB;
  MyEventGetItmesAndPrompt getItemsAndPrompt;
  MyEventBattle battle;
  std::vector<std::string> names;
  std::int32_t param1 = 0;
  std::int32_t param2 = 0;
  std::int32_t param3 = 0;
  std::int32_t param4 = 0;
  MyEventOpenFog openFog;
  MyEventJoinTeam joinTeam;
  MyEventLeaveTeam leaveTeam;
  MyEventListTransfer listTransfer;
  MyEventProbabilityTrigger probabilityTrigger;
  MyEventRmBuff rmBuff;
  MyEventUpdateBwl updateBwl;
  MyEventContinuity continuity;

  static MyEvent creatWithInit(EventType type);
  // Condition 10 adds one group of one chained condition, 8 one group of one button condition
  // with the watch picture; any other type adds nothing.
  static MyEvent creatWithInit(EventConditionType condition, EventType type);

  bool operator==(const MyEvent&) const = default;
};
