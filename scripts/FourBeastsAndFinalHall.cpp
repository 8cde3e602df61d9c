/*
 * Builds the steps for the beasts' hall and what lies around it: the guardians' fight, four
 * statues, tiles that open, an iron door with two locks, and a story told in two parts around a
 * mechanism. The scripts steer one another through named switches: kGuardiansBeaten, set near the
 * end of templet 3054, turns the statues and templet 3059 to their second branch, while templets
 * 3061 and 3064 take turns through kStorySeen and kMechanismWorked. Within a script, a failed
 * condition jumps to its fallback step, so each branch has its own range of step numbers.
 */
#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr const char* kGuardiansBeaten = "map3_switch_229_48_guai";
constexpr const char* kStorySeen = "map3_switch_ScriptTemplet3061";
constexpr const char* kMechanismWorked = "map3_switch_ScriptTemplet3064";
constexpr const char* kSpeakerPortrait = "map/event/speak/kaltheron_touxiang.jpg";
constexpr int kNextBlock = -1;
constexpr int kHallOpens = 80;
constexpr int kFled = 99;

// Each done beast grid game sets the lowest of these not yet set; the first unset one picks the fight.
constexpr std::array<const char*, 4> kGamesDone = {"map3_script_shixiang_1_complete", "map3_script_shixiang_2_complete",
                                                   "map3_script_shixiang_3_complete",
                                                   "map3_script_shixiang_4_complete"};
// The index is the number of beast games done, 0 to 4, so there is one group more than there are
// keys in kGamesDone.
constexpr std::array<int, 5> kGuardianGroups = {375, 376, 377, 378, 379};
const std::vector<engine::Vec2> kHallTiles = {{229, 48}, {227, 47}, {231, 47}, {227, 45}, {231, 45}};
// Made passable one block each, in this order.
constexpr std::array<engine::Vec2, 5> kHallOpening = {{{227, 47}, {231, 47}, {227, 45}, {231, 45}, {229, 48}}};

// A beast statue: one tip while its game is open, another behind the button once it or the guardians are done.
struct BeastStatue {
  // The beast's own key, apart from the numbered ones in kGamesDone: here it matters which game is
  // done, there only how many.
  const char* beastKey;
  const char* openTip;
  const char* doneTip;
};

// Either key being set fails its condition and moves the run to step 10. That step asks for the
// search button itself, so the second tip also waits for a press.
Script beastStatue(int step, int id, const BeastStatue& b) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(b.beastKey, false), 10),
                                           withFallback(switchIs(kGuardiansBeaten, false), 10)});
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, [tip = b.openTip] { return KW::addEventSpecialTips(tipPages({tip})); }},
                     {1, [] { return KW::addEventDelay(0.1f); }, kEndsScript},
                     {10, [] { return KW::addEventDelay(0.1f); }, {}, buttonGroup(TriggerButton::Search)},
                     {11, [tip = b.doneTip] { return KW::addEventSpecialTips(tipPages({tip})); }},
                     {12, [] { return KW::addEventDelay(0.1f); }, kEndsScript}});
}

// Only Chained is passed on; another value picks the overload without a condition. Step 20 of
// templet 3061 uses that, as it has a button condition of its own.
Events speakerLine(const char* text, Cond condition = Cond::Chained) {
  return condition == Cond::Chained ? KW::addEventSpeak(Cond::Chained, text, -1, kSpeakerPortrait, false)
                                    : KW::addEventSpeak(text, -1, kSpeakerPortrait, false);
}

// One lock of the iron door: its key is offered, taken once and the lock opened; an open lock
// passes its offer on.
struct Lock {
  int offerStep;
  const char* title;
  int key;
  const char* opened;
  const char* otherOpened;
  int openedFallback;  // where an offer for this lock goes once it is open
};

// Fills five blocks, b to b + 4, so offers must start at least five apart and stay clear of the
// shared opening at 50. The key is taken and the switch set together at b + 2, after the answer,
// so a refused offer costs nothing. At b + 3 an open other lock sends the run to 50; otherwise b +
// 4 shows a tip and the script rests at its start.
void addLock(std::vector<StepBlock>& blocks, const Lock& l) {
  const int b = l.offerStep;
  blocks.push_back({b,
                    [title = l.title, b] {
                      return KW::addEventSelectBox(title, answers({{"script_3110_text_1", b + 1}}), -1);
                    },
                    kRestsAtStart,
                    [l] { return oneGroup({withFallback(switchIs(l.opened, false), l.openedFallback)}); }});
  blocks.push_back({b + 1, [] { return KW::addEventDelay(0.5f); }});
  blocks.push_back({b + 2, [l] { return takingOne(KW::addEventSwitch(l.opened), l.key); }});
  blocks.push_back({b + 3,
                    [] { return KW::addEventDelay(0.01f); },
                    {},
                    [l] { return oneGroup({withFallback(switchIs(l.otherOpened, false), 50)}); }});
  blocks.push_back({b + 4, [] { return KW::addEventSpecialTips("script_3233_text_1", 1, 1); }, kRestsAtStart});
}

// Holds while the item is not carried, so it is having the item that makes the jump to
// fallbackStep.
EventCondition carryingNone(int itemId, int fallbackStep) {
  Prop item;
  item.id = itemId;
  item.count = 1;
  return withFallback(KW::addEventConditionCarryItem(std::move(item), false), fallbackStep);
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3054(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kGuardiansBeaten, false), kHallOpens)});
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventSpecialTips(tipPages(textRun(3214, 3216))); }},
      {1, [] { return addEventDelay(0.01f); }, kRestsAtStart,
       [] {
         // The first unset key decides the fight: with keys 1 and 2 set, the third condition fails
         // and the run goes to 20 + 10 * 2 = 40, where group 377 waits. With all four set, the
         // last condition leads to 60, which must stay the block that the loop below gives to the
         // fifth group, 379.
         std::vector<EventCondition> conditions;
         for (size_t i = 0; i < kGamesDone.size(); ++i)
           conditions.push_back(withFallback(switchIs(kGamesDone[i], true), 20 + 10 * static_cast<int>(i)));
         conditions.push_back(withFallback(switchIs(kGuardiansBeaten, true), 60));
         return oneGroup(std::move(conditions));
       }},
  };
  for (size_t i = 0; i < kGuardianGroups.size(); ++i) {
    const int b = 20 + 10 * static_cast<int>(i);
    // Only the first fight keeps the script at the start when the app stops during it.
    StepFlags fightFlags = i == 0 ? StepFlags{.rollBackStep = 0} : StepFlags{};
    blocks.push_back(
        {b, [group = kGuardianGroups[i]] { return addEventBattle(group, kHallOpens, kNextBlock, kFled); }, fightFlags});
    // Both ways out lead to step 80: by the fallback while kGuardiansBeaten is unset, by the
    // roll-back step once it is set.
    blocks.push_back({b + 1,
                      [] { return addEventDelay(0.01f); },
                      {.rollBackStep = kHallOpens, .goOn = false},
                      [] { return oneGroup({withFallback(switchIs(kGuardiansBeaten, true), kHallOpens)}); }});
  }
  blocks.push_back({kHallOpens, [] { return framesOnTiles(kHallTiles, 800, 801, false); }});
  // Five tiles fill steps 81 to 85, and the steps from 86 on are plain numbers. A sixth tile would
  // land on 86, the step that sets kGuardiansBeaten, so the later numbers would have to move up
  // with it.
  for (size_t i = 0; i < kHallOpening.size(); ++i) {
    blocks.push_back(
        {kHallOpens + 1 + static_cast<int>(i), [tile = kHallOpening[i]] { return chainedTileState(tile, 0); }});
  }
  blocks.push_back({86, [] { return addEventSwitch(kGuardiansBeaten); }});
  blocks.push_back({87, [] { return addEventSpecialTips("script_3217_text_1", 1, 1); }});
  // These are the statue tiles that the beast doors light one at a time, with the same frames, so
  // a statue whose game was not played is lit here too.
  blocks.push_back({88, [] { return framesOnTiles({{205, 61}, {219, 61}, {239, 61}, {253, 61}}, 6, 8, false); }});
  blocks.push_back({89, [] { return addEventDelay(0.1f); }, kEndsScript});
  blocks.push_back({kFled, [] { return addEventDelay(0.1f); }, kRestsAtStart});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet3055(int step, int id) {
  return beastStatue(step, id, {"map3_script_shixiang_qinglong_complete", "script_3222_text_1", "script_3223_text_1"});
}

Script ScriptListForKW::getScriptTemplet3056(int step, int id) {
  return beastStatue(step, id, {"map3_script_shixiang_baihu_complete", "script_3224_text_1", "script_3225_text_1"});
}

Script ScriptListForKW::getScriptTemplet3057(int step, int id) {
  return beastStatue(step, id, {"map3_script_shixiang_zhuque_complete", "script_3226_text_1", "script_3227_text_1"});
}

Script ScriptListForKW::getScriptTemplet3058(int step, int id) {
  return beastStatue(step, id, {"map3_script_shixiang_xuanwu_complete", "script_3228_text_1", "script_3229_text_1"});
}

// Shows the given tips and rests at the start until key or kGuardiansBeaten is set. Either one
// then leads to step 10, which has no button condition of its own, unlike the statues' step 10;
// from there the tile changes its frames, becomes passable and the script ends.
Script ScriptListForKW::getScriptTemplet3059(int step, int id, std::string key, std::vector<std::string> textKeys) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kGuardiansBeaten, false), 10),
                withFallback(switchIs(key, false), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [textKeys] { return addEventSpecialTips(tipPages(textKeys)); }},
                     {1, [] { return addEventDelay(0.1f); }, kRestsAtStart},
                     {10, [] { return chainedFrames(800, 801); }},
                     {11, [] { return chainedOwnTileState(0); }},
                     {12, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3060(int step, int id) {
  constexpr int kFirstKey = 291;
  constexpr int kSecondKey = 179;
  constexpr const char* kFirstOpen = "map3_switch_1_ScriptTemplet3060";
  constexpr const char* kSecondOpen = "map3_switch_2_ScriptTemplet3060";
  // Steps 1 and 2 look for the keys in turn, so a carried first key keeps the second from being
  // offered until the first lock is open. With that lock open and both keys carried, the run goes
  // 1, 10, 2, 20; accepting leads to 22, which takes key 179, and to 23, which finds the first
  // lock open and jumps to 50.
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventSpecialTipsBG("script_3230_text_1", 1, 1, tipBackground("tiemen")); }},
      {1, [] { return addEventDelay(0.1f); }, {}, [] { return oneGroup({carryingNone(kFirstKey, 10)}); }},
      {2, [] { return addEventDelay(0.1f); }, kRestsAtStart, [] { return oneGroup({carryingNone(kSecondKey, 20)}); }},
  };
  // The first lock once open passes its offer to the second key's test; the second to the tip
  // that the other lock still holds.
  addLock(blocks, {10, "script_3231_text_1", kFirstKey, kFirstOpen, kSecondOpen, 2});
  // Step 24 is this lock's own b + 4. A fallback to 2 would find the same key again and circle
  // between 2 and 20.
  addLock(blocks, {20, "script_3232_text_1", kSecondKey, kSecondOpen, kFirstOpen, 24});
  blocks.push_back({50, [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(999, 1000)); }});
  blocks.push_back({51, [] { return chainedOwnTileState(0); }});
  blocks.push_back({52, [] { return addEventDelay(0.1f); }, kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})), blocks);
}

// Steps 0 to 7 set kStorySeen and rest at the start, which frees templet 3064 to run. That one
// sets kMechanismWorked, and the trigger here then falls to step 20, where another search tells
// the story, gives item 2528 and lets the script end.
Script ScriptListForKW::getScriptTemplet3061(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kMechanismWorked, false), 20)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventSpecialTips(tipPages(textRun(3234, 3236))); }},
       {1, [] { return addEventDelay(0.1f); }},
       {2, [] { return speakerLine("script_3237_text_1"); }},
       {3, [] { return speakerLine("script_3238_text_1"); }},
       {4, [] { return speakerLine("script_3266_text_1"); }},
       {5, [] { return addEventDelay(0.2f); }},
       {6, [] { return addEventSwitch(kStorySeen); }},
       {7, [] { return addEventDelay(0.2f); }, kRestsAtStart},
       {20, [] { return speakerLine("script_3294_text_1", Cond::None); }, {}, buttonGroup(TriggerButton::Search)},
       {21, [] { return addEventStory(tipPages(textRun(3239, 3262))); }},
       {22, [] { return addEventGetItemsAndPrompt(Cond::Chained, 2528); }},
       {23, [] { return addEventDelay(0.5f); }},
       {24,
        [] {
          return addEventSpecialTips(Cond::Chained, tipPages({"script_3295_text_1", "script_3296_text_1"}));
        }},
       {25, [] { return chainedFrames(11, 72); }},
       {26, [] { return addEventDelay(2.1f); }},
       {27, [] { return chainedFrames(71, 72); }},
       {28, [] { return addEventSwitch("map3_switch_valtamirenpex"); }},
       {29,
        [] {
          Events events = addEventDelay(0.1f);
          events.push_back(addEventUpdateBwl("bwl_str_140", true, true));
          return events;
        }},
       {30, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

// Without kStorySeen the trigger falls to step 20, a tip that leaves the script at its start. With
// it, the answer offered in step 1 leads on to step 2; if it is not chosen, the script rests at
// the start and kMechanismWorked stays unset.
Script ScriptListForKW::getScriptTemplet3064(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kStorySeen, true), 20)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1,
                      [] {
                        return addEventSelectBox("script_3292_text_1", answers({{"script_3293_text_1", 2}}));
                      },
                      kRestsAtStart},
                     {2, [] { return addEventDelay(0.2f); }},
                     {3, actionsOf({{18, "lead"}})},
                     {4, [] { return addEventDelay(0.2f); }},
                     {5, actionsOf({{10019, "lead"}})},
                     {6, [] { return addEventSwitch(kMechanismWorked); }},
                     {7, [] { return chainedFrames(7, 63); }},
                     {8, [] { return addEventDelay(2.1f); }},
                     {9, [] { return chainedFrames(70, 74); }},
                     {10, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {20, [] { return addEventSpecialTips("script_3291_text_1", 1, 1); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Search)}});
}
