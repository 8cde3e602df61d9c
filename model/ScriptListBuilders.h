#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/Buff.h"
#include "model/EventCondition.h"
#include "model/MyEvent.h"
#include "model/People.h"
#include "model/Prop.h"
#include "model/Script.h"

// The vocabulary the script tables write their scripts in. Each script table class derives from
// this one (the first table as `class ScriptList : public ScriptListBuilders`), so a template
// writes `addEventSpeak(...)` and any caller `ScriptList::addEventSpeak(...)`.
//
// Every event builder starts from MyEvent::creatWithInit, so the flags keep its defaults
// (rollBackStep -2, goOn true, endsScript and commitState false); the tables set them on the
// returned event. An overload whose first argument is an EventConditionType builds its event
// with MyEvent::creatWithInit(condition, type); the tables pass EVENT_CONDITION_CHAINED.
class ScriptListBuilders {
 public:
  using Tile = engine::Vec2;
  using Tiles = std::vector<engine::Vec2>;
  using Events = std::vector<MyEvent>;
  using Cond = EventConditionType;

  // Script header: every list empty, currentStep and stepCount 0, notFound false.
  static Script createWithInit(int id, int repeatLimit, int kind, Tile tile);

  // --- Events. Every builder returns a one-event list, except the three that return one event
  // for the table to append to the list of another builder of the same step.

  static Events addEventInScript(MyEvent event);

  static Events addEventAction(std::vector<MyEventAction> actions);
  static Events addEventAction(Cond condition, std::vector<MyEventAction> actions);

  static Events addEventPrompt(std::string text, std::string secondText, bool flag);
  static Events addEventPrompt(Cond condition, std::string text, std::string secondText, bool flag);

  static Events addEventBattle(int battleId, int winStep, int loseStep, int escapeStep);
  static Events addEventBattle(Cond condition, int battleId, int winStep, int loseStep, int escapeStep);
  // Win, loss and escape steps -1.
  static Events addEventBattle(Cond condition, int battleId);

  static Events addEventGetItems(int lootGroup);
  static Events addEventGetItems(Cond condition, int lootGroup);

  static Events addEventReplacImg(MyEventReplaceImg change);
  static Events addEventReplacImg(Cond condition, MyEventReplaceImg change);

  // Without a direction the lead faces 1.
  static Events addEventeventTransfer(std::string mapName, Tile tile);
  static Events addEventeventTransfer(Cond condition, std::string mapName, Tile tile);
  static Events addEventeventTransfer(std::string mapName, Tile tile, int direction);
  static Events addEventeventTransfer(Cond condition, std::string mapName, Tile tile, int direction);

  static Events addEventUpdateTilesCanMove(Tile tile, int value);
  static Events addEventUpdateTilesCanMove(Tiles tiles, int value);
  static Events addEventUpdateTilesCanMove(Cond condition, Tile tile, int value);
  static Events addEventUpdateTilesCanMove(Cond condition, Tiles tiles, int value);

  static Events addEventSpeak(std::string text, int speaker, std::string portrait, bool flag);
  static Events addEventSpeak(Cond condition, std::string text, int speaker, std::string portrait, bool flag);
  static Events addEventSpeak(Cond condition, std::vector<MyEventSpeakItem> items);

  // One event: one Prop with that id and count (a negative count gives the item).
  static MyEvent addEventLoseItem(int itemId, int count);

  static Events addEventAddBuff(BuffId buff);
  static Events addEventAddBuff(Cond condition, BuffId buff);

  static Events addEventDelay(float seconds);
  static Events addEventDelay(Cond condition, float seconds);
  // Stores step - 1, which the interpreter makes the current step when it is above 0, so the
  // script goes on with `step`. A step of 1 stores 0 and so acts as the plain delay: the tables
  // rely on that.
  static Events addEventDelay(float seconds, int step);
  // A chained delay written with a bare 10, addEventDelay(10, 0.01), would otherwise wait ten
  // seconds; name the condition instead.
  template <std::floating_point F>
  static Events addEventDelay(int, F) = delete;

  static Events addEventStory(std::vector<MyEventSpecialTipsItem> pages);
  static Events addEventStory(Cond condition, std::vector<MyEventSpecialTipsItem> pages);

  // The second tile is not kept.
  static Events addEventLenseventTransfer(Cond condition, float fadeTime, float holdTime, Tile target, Tile second);

  static Events addEventRotatingSprite(Tile tile, float angle, bool flag);

  static Events addEventGridGame(Tiles tiles, std::string name);

  static Events addEventSwitch(std::string name);
  static Events addEventSwitch(Cond condition, std::string name);

  static Events addEventSelectBox(std::string title, std::vector<MyEventSelectBoxItem> items);
  static Events addEventSelectBox(Cond condition, std::string title, std::vector<MyEventSelectBoxItem> items);
  static Events addEventSelectBox(std::string title, std::vector<MyEventSelectBoxItem> items, int value);
  static Events addEventSelectBox(Cond condition, std::string title, std::vector<MyEventSelectBoxItem> items,
                                  int value);

  static Events addEventSpecialTips(std::vector<MyEventSpecialTipsItem> items);
  static Events addEventSpecialTips(Cond condition, std::vector<MyEventSpecialTipsItem> items);
  static Events addEventSpecialTips(std::string text, int a, int b);
  static Events addEventSpecialTips(Cond condition, std::string text, int a, int b);

  static Events addEventGetItemsAndPrompt(int lootGroup);
  static Events addEventGetItemsAndPrompt(Cond condition, int lootGroup);

  static Events addEventOpenFog(Tiles tiles);

  static Events addEventJoinTeam(Cond condition, PeopleName people);

  static Events addEventListTransfer(Cond condition, MyEventListTransfer list);

  static Events addEventProbabilityTrigger(int kind, int battleGroup, int battleChance, int lootGroup, int lootChance,
                                           int trapBuff, int trapChance);
  static Events addEventProbabilityTrigger(Cond condition, int kind, int battleGroup, int battleChance, int lootGroup,
                                           int lootChance, int trapBuff, int trapChance);

  // One event.
  static MyEvent addEventRmBuff(BuffId buff);

  static Events addEventSpecialTipsBG(std::vector<MyEventSpecialTipsItem> items, std::string background);
  static Events addEventSpecialTipsBG(Cond condition, std::vector<MyEventSpecialTipsItem> items,
                                      std::string background);
  static Events addEventSpecialTipsBG(std::string text, int a, int b, std::string background);
  static Events addEventSpecialTipsBG(Cond condition, std::string text, int a, int b, std::string background);

  static Events addEventGoHome();
  static Events addEventGoHome(Cond condition);

  // One event.
  static MyEvent addEventUpdateBwl(std::string key, bool flag1, bool flag2);

  static Events addEventContinuity(int interval, int scriptId, int times, bool flag);
  static Events addEventContinuity(Cond condition, int interval, int scriptId, int times, bool flag);

  static Events addEventRemoveSwitch(std::string name);
  static Events addEventSpecialTipsCSB(Cond condition, std::string file);
  static Events addEventRemoveCompleted(std::string scriptKey);

  static Events addEventTempJoinTeam(PeopleName people);
  static Events addEventTempJoinTeam(Cond condition, PeopleName people);
  static Events addEventLeaveTeam(Cond condition, PeopleName people);
  static Events addEventTempDismiss();
  static Events addEventTeamRebuild();
  static Events addEventHuanJingSpecialTips(int n);
  static Events addEventShowSpecialMessage(std::string messageKey);
  static Events addEventRebuildBackpack();
  // The tile is not kept.
  static Events addEventStartDarkroom(Tile tile);
  static Events addEventEndDarkroom(Tile tile);
  // The number is not kept: the handler fills the choice itself.
  static Events addEventDixueSelectBox(int n);
  static Events addEventDixueSelectBlood(int member);

  // The three numbers go to param2, param3, param4.
  static Events addEventHRD(int a, int b, int c);
  static Events addEventHRDM(int a, int b, int c);
  // Always carries the chained condition group.
  static Events addEventPAI(int a, int b, int c);

  static Events addEventSetItems(Tile tile, int lootGroup);
  static Events addEventwuxing(std::string name);
  static Events addEventWuxingSteal(std::string name);
  static Events addEventPlayMusic(int music);
  static Events addEventNeedCrowbar(int a, int b);
  static Events addEventProbabilityTriggerRandom(int a, int battleChance, int lootChance, int trapChance, int e);
  static Events addEventGetRandomItems(int kind);
  // a, b, c, d go to param3, param4, param2, param1.
  static Events addEventOpenRandomDoor(int a, int b, int c, int d);
  static Events addEventRandomBattle(int step);
  static Events addEventDanLu();

  // --- Conditions. Each returns one condition with fallbackStep -1.

  static EventConditionGroup addEventConditionInVector(EventCondition condition);

  static EventCondition addEventConditionAdjacent();
  static EventCondition addEventConditionStepOn();
  // With atLeast false the count is negated: the party must carry fewer than that many.
  static EventCondition addEventConditionCarryItem(Prop item, bool atLeast);
  static EventCondition addEventConditionCarryItem(Prop item);
  static EventCondition addEventConditionPerson(PeopleName people);
  static EventCondition addEventConditionAdjacentButton(std::string picture);
  static EventCondition addEventConditionOtherEventNotFinished(std::string scriptKey);
  static EventCondition addEventConditionPropGone(bool flag);
  // The angle is cut toward zero to whole degrees.
  static EventCondition addEventConditionRotatin(Tiles tiles, float angle);
  static EventCondition addEventConditionSwitch(std::string name, bool set);
  // n empty tile groups, then one holding (-1, -1): the script's own tile must have state n.
  static EventCondition addEventConditionCanMove(int n);
  static EventCondition addEventConditionHasPerson(std::string key);
  static EventCondition addEventSculptureConditionRotatin(std::vector<SculptureAngle> angles);
  static EventCondition addEventConditionDarkDoor(Tile tile);
};
