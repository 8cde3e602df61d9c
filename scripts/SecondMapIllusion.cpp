/*
 * Runs an illusion in four stages whose progress is held in the kStages switches. 1015 resets the
 * stages, the spots and the coffin, then moves the party in among the spots. 1016 picks its stage
 * from the switches already set: the first dismisses the team, the next three each bring a story
 * and a fight, and the last rebuilds the party. 1017 opens the coffin once all four switches are
 * set, and its fight leads to the transfer out.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr int kCalmingBuff = 181;
constexpr int kIllusionKind = 1001;
constexpr int kRandomMember = 104;
constexpr const char* kCoffinPicture = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
constexpr const char* kStages[] = {"map2_switch_huanjing_1", "map2_switch_huanjing_2", "map2_switch_huanjing_3",
                                   "map2_switch_huanjing_4"};
constexpr const char* kCoffinOpened = "map2_switch_huanjing_guancai";
// Once this key is complete, 1015 no longer resets anything and ends.
constexpr const char* kCoffinDone = "map2_script_142_25_5035_complete";
constexpr const char* kSpotsDone[] = {"map2_script_142_28_5031_complete", "map2_script_146_28_5032_complete",
                                      "map2_script_142_22_5033_complete", "map2_script_146_22_5034_complete"};
// In the same order as kSpotsDone: the first tile, (142, 28), belongs to the key with 142_28 in
// it.
constexpr engine::Vec2 kSpotTiles[] = {{142, 28}, {146, 28}, {142, 22}, {146, 22}};

Events calming(int kind = 0) {
  return KW::addEventProbabilityTrigger(kind, 0, 0, 0, 0, kCalmingBuff, 100);
}

// Stages 2 to 3 share their shape; stage 4 waits, then sets its switch and rebuilds the party.
struct Stage {
  int first;  // 20, 30 or 40
  int firstPage;
  int lastPage;
  int battle;
  int illusionTip;
};

// With first = 20, the battle at 22 continues at 23 after a win and at 24 otherwise. Step 23 shows
// the illusion tip and runs on into 24, so the stage is marked either way and a win adds just the
// tip.
std::vector<StepBlock> fightingStage(const Stage& s) {
  const int won = s.first + 3;
  const int marks = s.first + 4;
  std::vector<StepBlock> blocks = {
      {s.first, [] { return calming(); }, {.rollBackStep = 0}, buttonGroup(TriggerButton::Search)},
      {s.first + 1, [s] { return KW::addEventStory(tipPages(textRun(s.firstPage, s.lastPage))); }},
      {s.first + 2,
       [s, won, marks] { return KW::addEventBattle(Cond::Chained, s.battle, won, marks, marks); },
       {.rollBackStep = s.first}},
      {won, [s] { return KW::addEventHuanJingSpecialTips(s.illusionTip); }},
  };
  // Relies on first being a multiple of ten, and the stage's steps have to fit below the next ten;
  // the longest stage takes 40 to 47.
  const int stage = s.first / 10;  // 2, 3 or 4
  if (stage < 4) {
    // Stages count from 1 but the array from 0: first = 20 gives stage 2 and kStages[1]. The name
    // is captured as a pointer to a literal, so it stays valid when the block is called later.
    blocks.push_back({marks, [name = kStages[stage - 1]] { return KW::addEventSwitch(Cond::Chained, name); }});
    blocks.push_back({marks + 1, [] { return KW::addEventDelay(0.01f); }, kEndsScript});
    return blocks;
  }
  blocks.push_back({marks, [] { return KW::addEventDelay(1.0f); }});
  blocks.push_back({marks + 1, [] { return KW::addEventSwitch(kStages[3]); }});
  // Undoes the dismissal that stage 1 makes at step 11, so the party fights on its own terms again
  // only after the last stage.
  blocks.push_back({marks + 2, [] { return KW::addEventTeamRebuild(); }});
  blocks.push_back({marks + 3, [] { return KW::addEventDelay(0.1f); }, kEndsScript});
  return blocks;
}

}  // namespace

Script ScriptListForKW::getScriptTemplet1015(int step, int id) {
  // Stepping on the tile starts the reset while the coffin is unfinished; afterwards the fallback
  // leads to 20, which ends the script.
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(notFinished({kCoffinDone}), 20)});
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(Cond::Chained, 0.5f); }},
      {1, [] { return calming(); }},
      {2, [] { return addEventDelay(Cond::Chained, 1.5f); }},
  };
  // Forgetting that the spots were completed lets their scripts run again. The loops fill steps 3
  // to 6 and 7 to 10, and each function gets its own copy of the key because i is gone by the time
  // it is called.
  for (int i = 0; i < 4; ++i) blocks.push_back({3 + i, [key = kSpotsDone[i]] { return addEventRemoveCompleted(key); }});
  for (int i = 0; i < 4; ++i) blocks.push_back({7 + i, [key = kStages[i]] { return addEventRemoveSwitch(key); }});
  // Without this, 1017 would take the coffin for already opened and go to its question at 60.
  blocks.push_back({11, [] { return addEventRemoveSwitch(kCoffinOpened); }});
  for (int i = 0; i < 4; ++i) {
    // Puts the four spots back to frames 0 to 3 in steps 12 to 15; just the last of them commits
    // the state, when all four are done.
    blocks.push_back(
        {12 + i,
         [tile = kSpotTiles[i]] { return addEventReplacImg(MyEventReplaceImg::createWithInit(tile, 0, 3)); },
         {.commitState = i == 3}});
  }
  blocks.push_back({16, [] { return addEventDelay(Cond::Chained, 0.5f); }});
  // (144, 25) is the middle of the four spots: halfway between 142 and 146, and between 22 and 28.
  blocks.push_back({17, [] { return addEventeventTransfer(Cond::Chained, "map2", {144, 25}); }});
  blocks.push_back({18, [] { return calming(); }});
  blocks.push_back({19, [] { return addEventDelay(0.1f); }, kRestsAtStart});
  blocks.push_back({20, [] { return addEventDelay(0.1f); }, kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet1016(int step, int id) {
  std::vector<EventCondition> conditions = {button(TriggerButton::Search)};
  // The first switch still clear decides the stage: with the first two set, the third fails and
  // its fallback is 10 * (2 + 1) = 30. The tile searched plays no part, so the stages come in
  // order whichever spot is taken first. With all four set, step 0 merely waits.
  for (int i = 0; i < 4; ++i) conditions.push_back(withFallback(switchIs(kStages[i], true), 10 * (i + 1)));
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(0.1f); }, {.goOn = false}},
      {10, [] { return calming(kIllusionKind); }, {.rollBackStep = 0}, buttonGroup(TriggerButton::Search)},
      {11, [] { return addEventTempDismiss(); }},
      {12, [] { return addEventDelay(0.2f); }},
      {13, [] { return addEventSpecialTips(tipPages(textRun(3492, 3495))); }},
      {14, [] { return addEventSwitch(kStages[0]); }, kEndsScript},
  };
  // Each first step must equal the fallback computed above for its stage, or the script would be
  // sent to a step that is not there.
  for (const Stage& stage :
       {Stage{20, 2038, 2050, 152, 1}, Stage{30, 2053, 2060, 153, 2}, Stage{40, 2062, 2071, 154, 3}}) {
    for (StepBlock& block : fightingStage(stage)) blocks.push_back(std::move(block));
  }
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(conditions))), blocks);
}

Script ScriptListForKW::getScriptTemplet1017(int step, int id) {
  std::vector<EventCondition> conditions = {button(TriggerButton::Search)};
  // Any stage still missing leads to 50, which shows a tip on Search and rests, so the coffin can
  // be tried again later.
  for (const char* stage : kStages) conditions.push_back(withFallback(switchIs(stage, true), 50));
  // Step 2 sets this switch before the fight at 3. If the script returns to step 0 after that, the
  // next Search comes to the question at 60, and agreeing there goes straight to 2, so the opening
  // action and the backpack rebuild are not run twice.
  conditions.push_back(withFallback(switchIs(kCoffinOpened, false), 60));
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(conditions))),
                    {{0,
                      [] {
                        return addEventAction({MyEventAction::creatWithInit(45, false, "", true),
                                               MyEventAction::creatWithInit(4, false, "lead")});
                      }},
                     {1, [] { return addEventRebuildBackpack(); }},
                     {2, [] { return addEventSwitch(kCoffinOpened); }},
                     {3, [] { return addEventBattle(Cond::Chained, 155); }, {.rollBackStep = 0}},
                     {4, [] { return addEventDelay(Cond::Chained, 0.1f); }},
                     {5,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{10051, ""}}));
                      },
                      {.commitState = true}},
                     {6, [] { return addEventDelay(0.01f); }},
                     {7,
                      [] {
                        return addEventeventTransfer("map2", {10, 58});
                      }},
                     {8, [] { return addEventDelay(3.0f); }},
                     {9, [] { return addEventSpeak(Cond::Chained, "script_2128_text_1", kRandomMember, "", false); }},
                     {10,
                      [] {
                        return addEventReplacImg(MyEventReplaceImg::createWithInit(engine::Vec2{10, 58}, 0, 3));
                      }},
                     {11,
                      [] {
                        Events events = addEventDelay(0.1f);
                        events.push_back(addEventUpdateBwl("bwl_str_134", true, true));
                        return events;
                      },
                      kEndsScript},
                     {50, [] { return addEventSpecialTipsBG("script_2037_text_1", 1, 1, kCoffinPicture); },
                      kRestsAtStart, buttonGroup(TriggerButton::Search)},
                     {60,
                      [] {
                        return addEventSelectBox("script_1075_text_1",
                                                 answers({{"script_1075_text_1", 2}, {"script_1076_text_1", -1}}));
                      },
                      {.rollBackStep = 0},
                      buttonGroup(TriggerButton::Search)}});
}
