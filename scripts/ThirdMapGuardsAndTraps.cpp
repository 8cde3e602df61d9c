/*
 * Builds the third map's scripts for guards that are fought, a riddle, a coffin, and traps that
 * act when stepped on. Fights name the block to continue with for each outcome: a win goes on to
 * the blocks that record it, and a loss leads to a retry part, mostly numbered from 30. A switch
 * set along the way decides where the next search enters, through the fallback in the trigger. The
 * block numbers in battles, answers and fallbacks are plain integers, so renumbering a block means
 * changing each place that names it.
 */
#include <string>
#include <vector>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

// Given to the header as the repeat count of the step-on trap, in the place where other scripts
// pass kOneShot or kAgainAndAgain.
constexpr int kStepOnTrapRepeats = 99999;
constexpr int kPitBuff = 181;
constexpr int kNextBlock = -1;  // a battle outcome that goes on with the block after it

// Shown, then fought: its win and its loss carry the script on.
constexpr StepFlags kFightFromStart{.rollBackStep = 0};
constexpr StepFlags kFightOnce{.rollBackStep = 0, .goOn = false};

// Each number is the block its answer leads to in 3011: 10 and 30 open the two branches that give
// buffs, 20 the one that gives items. Blocks 4 and 5 share this list, so the first question and
// the repeated one cannot drift apart.
std::vector<MyEventSelectBoxItem> riddleAnswers() {
  return answers(
      {{"script_3051_text_1", 10}, {"script_3052_text_1", 20}, {"script_3053_text_1", 30}, {"script_5030_text_1", 0}});
}

// Only the last pair is filled, buff 181 with 100. The loot rolls use the same call the other way
// round, with a group and 100 in the middle and a closing 0.
Events fallFromPit() {
  return KW::addEventProbabilityTrigger(0, 0, 0, 0, 0, kPitBuff, 100);
}

constexpr int kSoldierBattle = 372;

// The soldiers whose beaten figure gives one loot roll at the next search.
struct LootedSoldier {
  const char* key;
  engine::Vec2 tile;
  // Wait between the change of frames and the setting of the key, in the unit addEventDelay takes.
  float pause;
  int lootGroup;
};

// The first fight in block 2 and the rematch in 31 share one lambda, so a win in either goes to 3,
// where the figure changes and the key is set, and a loss in either goes to 35. After the win the
// script rests instead of completing, and the next search finds the key set and enters at 50. That
// block rolls the loot and completes the one-shot script, so the roll comes once.
Script lootedSoldier(int step, int id, const LootedSoldier& s) {
  auto fight = [] { return KW::addEventBattle(Cond::Chained, kSoldierBattle, 3, 35, 35); };
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(s.key, false), 50)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return KW::addEventSpecialTips(Cond::Chained, tipPages({"script_3147_text_1"})); }},
       {1, [] { return KW::addEventDelay(0.5f); }},
       {2, fight, kFightFromStart},
       {3, [tile = s.tile] { return framesOnTiles({tile}, 6, 8); }},
       {4, [p = s.pause] { return KW::addEventDelay(p); }},
       {5, [key = s.key] { return KW::addEventSwitch(key); }, kRestsAtStart},
       {30, [] { return KW::addEventSpecialTips("script_3147_text_1", 1, 1); }, kFightFromStart,
        buttonGroup(TriggerButton::Search)},
       {31, fight, kFightOnce},
       {35, actionsOf({{48, "lead"}})},
       {36, [] { return KW::addEventDelay(1.01f, 30); }},
       {50, [group = s.lootGroup] { return KW::addEventProbabilityTrigger(0, kSoldierBattle, 0, group, 100, 120, 0); },
        kEndsScript, buttonGroup(TriggerButton::Search)}});
}

}  // namespace

// Answer 20 is the one that sets kSolved, so after 10 or 30 the script rests and the riddle can be
// tried again. kShown is set in block 3, before the first question, so that later searches skip
// the introduction and start at 5. Once solved, both switches are on; kSolved is listed first
// because its block 50, not the question in 5, is then wanted.
Script ScriptListForKW::getScriptTemplet3011(int step, int id) {
  // Being constexpr, both keys can be read by the lambdas below without a capture; an ordinary
  // runtime pointer would have to be captured.
  constexpr const char* kSolved = "map3_switch_ScriptTemplet3011";
  constexpr const char* kShown = "map3_switch_ScriptTemplet3011_tishi";
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kSolved, false), 50),
                                           withFallback(switchIs(kShown, false), 5)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventDelay(0.5f); }},
       {1, [] { return addEventSpecialTipsBG("script_3050_text_1", 1, 1, tipBackground("jushi")); }},
       {2, [] { return addEventDelay(0.5f); }},
       {3, [] { return addEventSwitch(kShown); }},
       {4, [] { return addEventSelectBox(Cond::Chained, "script_3049_text_1", riddleAnswers()); }},
       {5, [] { return addEventSelectBox("script_3049_text_1", riddleAnswers()); }, kRestsAtStart,
        buttonGroup(TriggerButton::Search)},
       {10,
        [] {
          return addEventSpecialTips(tipPages({"script_3054_text_1", "script_3055_text_1", "script_3056_text_1"}));
        }},
       {11, [] { return addEventAddBuff(130); }},
       {12, [] { return addEventDelay(0.1f); }, kRestsAtStart},
       {20, [] { return addEventGetItemsAndPrompt(2506); }},
       {21, [] { return addEventDelay(0.5f); }},
       {22, [] { return addEventSwitch(kSolved); }},
       {23, [] { return addEventDelay(0.1f); }, kRestsAtStart},
       {30,
        [] {
          return addEventSpecialTips(
              tipPages({"script_3057_text_1", "script_3058_text_1", "script_3059_text_1", "script_3060_text_1"}));
        }},
       {31, [] { return addEventAddBuff(3003); }},
       {32, [] { return addEventAddBuff(144); }},
       {33, [] { return addEventDelay(0.1f); }, kRestsAtStart},
       {50, [] { return addEventSpecialTipsBG("script_3061_text_1", 1, 1, tipBackground("jushi")); }, kRestsAtStart,
        buttonGroup(TriggerButton::Search)}});
}

// A win goes to 4 and on through the blocks that set the key, open the given tile, change its
// picture and then change the figure's own frames. A loss goes to 30, which waits for a new Search
// before block 31 fights again with the same outcomes. The header is repeatable so that block 80
// can still show its tip at each search after the victory.
Script ScriptListForKW::getScriptTemplet3016(int step, int id, std::string key, Tile tile, int battleGroup) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), 80)});
  auto fight = [battleGroup] { return addEventBattle(Cond::Chained, battleGroup, 4, 30, 30); };
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1, [] { return addEventSpecialTips(Cond::Chained, tipPages({"script_3076_text_1"})); }},
                     {2, [] { return addEventDelay(0.5f); }},
                     {3, fight, kFightFromStart},
                     {4, [] { return addEventSpecialTips("script_3078_text_1", 1, 1); }},
                     {5, [key] { return addEventSwitch(key); }},
                     {6, [tile] { return addEventUpdateTilesCanMove(tile, 0); }},
                     {7, [tile] { return addEventReplacImg(MyEventReplaceImg::createWithInit(tile, 800, 801)); }},
                     {8, [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(6, 8)); }},
                     {9, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {30, [] { return addEventSpecialTips("script_3077_text_1", 1, 1); }, kFightFromStart,
                      buttonGroup(TriggerButton::Search)},
                     {31, fight, kFightFromStart},
                     {80, [] { return addEventSpecialTips("script_3077_text_1", 1, 1); }, kEndsScript,
                      buttonGroup(TriggerButton::Search)}});
}

// Fixed counterpart of 3016 with battle group 370 and no switch, as the one-shot header is enough
// to keep a beaten guard from fighting again. The picture changes at tile 23, 47, whereas the tile
// opened is the script's own.
Script ScriptListForKW::getScriptTemplet3017(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1, [] { return addEventSpecialTips("script_3076_text_1", 1, 1); }},
                     {2, [] { return addEventDelay(0.2f); }},
                     {3, [] { return addEventBattle(Cond::Chained, 370, 4, 30, 30); }, kFightFromStart},
                     {4,
                      [] {
                        return framesOnTiles({{23, 47}}, 800, 801);
                      }},
                     {5, [] { return chainedOwnTileState(0); }},
                     {6, [] { return addEventSpecialTips("script_3079_text_1", 1, 1); }},
                     {7, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {30, [] { return addEventSpecialTips("script_3077_text_1", 1, 1); }, kFightFromStart,
                      buttonGroup(TriggerButton::Search)}});
}

// Differs from 3016 in opening no other tile: winning sets the key and changes the figure's
// frames. From then on the switch test fails, and each search goes to the tip in block 80.
Script ScriptListForKW::getScriptTemplet3033(int step, int id, std::string key, int battleGroup) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), 80)});
  // At block 1 the outcomes 2 and kNextBlock both lead to block 2, while the last one leads to the
  // retry tip in 30.
  auto fight = [battleGroup] { return addEventBattle(Cond::Chained, battleGroup, 2, kNextBlock, 30); };
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1, fight, kFightFromStart},
                     {2, [] { return addEventDelay(0.2f); }},
                     {3, [key] { return addEventSwitch(key); }},
                     {4, [] { return chainedFrames(6, 8); }},
                     {5, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {30, [] { return addEventSpecialTips("script_3130_text_1", 1, 1); }, kFightFromStart,
                      buttonGroup(TriggerButton::Search)},
                     {31, fight, kFightOnce},
                     {80, [] { return addEventSpecialTips("script_3129_text_1", 1, 1); }, kEndsScript,
                      buttonGroup(TriggerButton::Search)}});
}

// The key carries the same coordinates as the tile, 142 and 84, and so does the one in 3036; a
// moved figure needs its tile changed here, though the key may stay.
Script ScriptListForKW::getScriptTemplet3035(int step, int id) {
  return lootedSoldier(step, id, {"map3_switch_142_84_bingmayong", {142, 84}, 0.01f, 2509});
}

Script ScriptListForKW::getScriptTemplet3036(int step, int id) {
  return lootedSoldier(step, id, {"map3_switch_116_84_bingmayong", {116, 84}, 0.2f, 2540});
}

// The switch is set in block 4, before the battle in 5, so it records that the coffin was opened
// and not that the fight was won. After a loss, a new search therefore enters at 30 and skips the
// question and the opening action. The rematch in 31 names 32 as its win block, giving it a
// closing tip and an end of its own in place of 6 and 7. Either win completes the one-shot script.
Script ScriptListForKW::getScriptTemplet3051(int step, int id) {
  constexpr const char* kOpened = "map3_guancai_ScriptTemplet3051";
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kOpened, false), 30)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventDelay(0.01f); }},
       {1, [] { return addEventSpecialTipsBG(tipPages({"script_3207_text_1"}), tipBackground("guancai")); }},
       {2,
        [] {
          return addEventSelectBox(Cond::Chained, "script_3209_text_1",
                                   answers({{"script_1075_text_1", 3}, {"script_1087_text_1", -1}}));
        }},
       {3,
        [] {
          return addEventAction(
              {MyEventAction::creatWithInit(45, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
        },
        {.commitState = true}},
       {4, [] { return addEventSwitch(kOpened); }},
       {5, [] { return addEventBattle(Cond::Chained, 374, 6, 30, 30); }, kFightFromStart},
       {6, [] { return addEventSpecialTips(tipPages({"script_3208_text_1"})); }},
       {7, [] { return addEventDelay(0.01f); }, kEndsScript},
       {20, [] { return addEventSpecialTipsBG("script_2034_text_1", 1, 1, tipBackground("guancai")); }, kRestsAtStart,
        buttonGroup(TriggerButton::Search)},
       {30, [] { return addEventSpecialTips(tipPages({"script_3209_text_1"})); }, kFightFromStart,
        buttonGroup(TriggerButton::Search)},
       {31, [] { return addEventBattle(Cond::Chained, 374, 32, 30, 30); }, kFightFromStart},
       {32, [] { return addEventSpecialTips(tipPages({"script_3208_text_1"})); }},
       {33, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

// A buff of 0 or less means a trap without a buff. Block 2 then returns a very short delay, so
// that the block still has an event to run and the script moves on to 3.
Script ScriptListForKW::getScriptTemplet3015(int step, int id, BuffId buff) {
  return buildSteps(step, templetHeader(id, kStepOnTrapRepeats, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventDelay(Cond::Chained, 0.5f); }},
                     {1,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{49, ""}}));
                      }},
                     {2, [buff] { return buff > 0 ? addEventAddBuff(buff) : addEventDelay(0.01f); }},
                     {3, [] { return addEventDelay(Cond::Chained, 0.1f); }, kEndsScript}});
}

// While key is unset, stepping on the tile applies the pit event, moves the player to destination
// on map3 and applies the event again there. Block 5 rests at the start, so the pit stays active
// and catches the player each time. Once key is set, the run goes to 10, which only waits briefly
// and completes the one-shot script, removing the pit for good.
Script ScriptListForKW::getScriptTemplet3042(int step, int id, std::string key, Tile destination) {
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(key, false), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, fallFromPit},
                     {2, [] { return addEventDelay(1.5f); }},
                     {3, [destination] { return addEventeventTransfer(Cond::Chained, "map3", destination, 5); }},
                     {4, fallFromPit},
                     {5, [] { return addEventDelay(0.5f); }, kRestsAtStart},
                     {10, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

// Repeatable, and no condition tests the switch set in block 3, so every search adds buff 111
// again.
Script ScriptListForKW::getScriptTemplet3048(int step, int id) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return addEventSpecialTipsBG("script_3183_text_1", 1, 1, tipBackground("pingfeng")); }},
                     {2, [] { return addEventAddBuff(111); }},
                     {3, [] { return addEventSwitch("map3_switch_liangfushan_buff"); }},
                     {4, [] { return addEventDelay(0.1f); }, kEndsScript}});
}
