/*
 * Leads a companion past two plates, from a first talk to a reward. getScriptTemplet3113 starts it
 * and she joins; 3114 takes her out of the party and 3112 puts her back as the lead steps on their
 * tiles. She leaves at each plate, in 3115 and 3118, and rejoins after the first one in 3117. 3119
 * ends the walk, and 3120 then gives the reward. The scripts work together through the switches
 * below, so the order in which they set a switch and change the party matters.
 */
#include <string>
#include <vector>

#include "scripts/LaterMapWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr PeopleName kCompanion = 321;
constexpr const char* kPortrait = "battle/people_img/people_img_21.png";
// Set by 3113 at the first talk. 3112 needs it, so she cannot be picked up before that.
constexpr const char* kBegun = "map4_switch_tervin_begin";
// Set when she joins in 3112 and 3113 and removed when she leaves in 3114. The plate scripts leave
// it as it is and use kOnPlate.
constexpr const char* kWithParty = "map4_switch_tervin_join";
// Set by 3115 and 3118 and removed by 3117. While it holds, 3112 does not put her back in the
// party.
constexpr const char* kOnPlate = "map4_switch_tervin_on_caita";
// Set by 3119. It shuts off 3112 and 3114 and lets 3120 start.
constexpr const char* kEnded = "map4_switch_tervin_end";
constexpr const char* kRewarded = "map4_switch_tervin_note";
constexpr const char* kFirstPlateShown = "map4_switch_ScriptTemplet3115";
constexpr engine::Vec2 kHerPlace{19, 32};
constexpr engine::Vec2 kFirstPlate{60, 55};
constexpr engine::Vec2 kSecondPlate{76, 55};
constexpr engine::Vec2 kBesideFirstPlate{58, 55};
constexpr engine::Vec2 kBesideSecondPlate{75, 55};

Events sheSays(const char* text) {
  return KW::addEventSpeak(text, -1, kPortrait, false);
}

Events sheSaysStraightOn(const char* text) {
  return KW::addEventSpeak(Cond::Chained, text, -1, kPortrait, false);
}

Events sheJoins() {
  return KW::addEventTempJoinTeam(Cond::Chained, kCompanion);
}

Events sheLeaves() {
  return KW::addEventLeaveTeam(Cond::Chained, kCompanion);
}

Events delay(float seconds) {
  return KW::addEventDelay(seconds);
}

// State 0 makes the tile passable, state 2 closes it.
Events pass(engine::Vec2 tile, int state) {
  return KW::addEventUpdateTilesCanMove(tile, state);
}

// She and the party arrive on a plate's far side: the tip, the lead's start, and the tile beside
// the plate closed behind them.
std::vector<StepBlock> arrivalBeside(engine::Vec2 beside) {
  // Takes up blocks 0 to 4, so a caller's own blocks start at 5. The tile is captured by value
  // because the blocks outlive this call.
  return {{0, [] { return delay(0.5f); }},
          {1, [] { return KW::addEventSpecialTips("script_3459_text_1", 1, 1); }},
          {2,
           [] {
             return KW::addEventAction(actionList({{10054, "lead"}}));
           }},
          {3, [] { return delay(0.5f); }},
          {4, [beside] { return pass(beside, 2); }}};
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3112(int step, int id) {
  // The blocks number 0 to 5; the count of 7 is the one the stored steps were written against.
  constexpr int kStatedStepCount = 7;
  // With her in the party the last test holds, and block 0 ends the script at once. Without her
  // the steps go on at 1 and she is put back. The three switches limit this to the time between
  // the first talk and the end, while she is not on a plate.
  EventConditionGroups trigger =
      oneGroup({steppedOn(), switchIs(kEnded, false), switchIs(kOnPlate, false), switchIs(kBegun, true),
                withFallback(addEventConditionPerson(kCompanion), 1)});
  Script script = buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                             {{0, [] { return delay(0.01f); }, kEndsScript},
                              {1, [] { return delay(0.01f); }},
                              {2, [] { return addEventSwitch(kWithParty); }},
                              {3, [] { return framesAt(kHerPlace, 6, 8); }},
                              {4, sheJoins},
                              {5, [] { return delay(0.01f); }, kEndsScript}});
  script.stepCount = kStatedStepCount;
  return script;
}

Script ScriptListForKW::getScriptTemplet3113(int step, int id) {
  // Once the talk has begun, a search goes on at 20, which ends the script without a second talk
  // or joining.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kBegun, false), 20)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return delay(0.5f); }},
                     {1, [] { return addEventSpeak(Cond::Chained, "script_3456_text_1", 104, "", false); }},
                     {2, [] { return sheSaysStraightOn("script_3457_text_1"); }},
                     {3, [] { return addEventSwitch(kBegun); }},
                     {4, [] { return addEventSwitch(kWithParty); }},
                     {5, [] { return pass(kOwnTile, 0); }},
                     {6, [] { return ownFrames(6, 8); }},
                     {7, sheJoins},
                     {8, [] { return delay(0.01f); }, kEndsScript},
                     {20, [] { return delay(0.01f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3114(int step, int id) {
  // The test for her has no fall-back, so a lead without her does not start the script. It undoes
  // 3112: kWithParty is removed, and her place shows frames 0 to 3 where 3112 shows 6 to 8.
  EventConditionGroups trigger = oneGroup({steppedOn(), switchIs(kEnded, false), addEventConditionPerson(kCompanion)});
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, [] { return delay(0.5f); }},
                     {1, [] { return addEventRemoveSwitch(kWithParty); }},
                     {2, [] { return sheSaysStraightOn("script_3458_text_1"); }},
                     {3, [] { return framesAt(kHerPlace, 0, 3); }},
                     {4, sheLeaves, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3115(int step, int id) {
  // The switch is tested before the party, so its fall-back is taken with her or without.
  EventConditionGroups trigger =
      oneGroup({steppedOn(), withFallback(switchIs(kFirstPlateShown, false), 9), addEventConditionPerson(kCompanion)});
  // The first visit with her runs from block 0, setting the switch and showing the tip. A later
  // one goes on at 9: the party is moved to (59, 55), then (61, 55) opens and (58, 55) closes.
  // kOnPlate is set before she leaves, so 3112 cannot find her both absent and off the plate.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return delay(0.5f); }},
                     {1, [] { return addEventSwitch(kFirstPlateShown); }},
                     {2, [] { return framesAt(kFirstPlate, 50, 51); }},
                     {3, [] { return addEventSpecialTips("script_3467_text_1", 1, 1); }, kTipStep},
                     {9, [] { return delay(0.5f); }},
                     {10, [] { return sheSays("script_3460_text_1"); }},
                     {11,
                      [] {
                        return addEventeventTransfer("map4", engine::Vec2{59, 55}, 2);
                      }},
                     {12, [] { return delay(1.5f); }},
                     {13,
                      [] {
                        return pass({61, 55}, 0);
                      }},
                     {14, [] { return pass(kBesideFirstPlate, 2); }},
                     {15, [] { return addEventSwitch("map4_switch_caita_60_55"); }},
                     {16, [] { return addEventSwitch(kOnPlate); }},
                     {17, [] { return ownFrames(17, 19); }},
                     {18, [] { return framesAt(kFirstPlate, 50, 51); }},
                     {19, sheLeaves, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3116(int step, int id) {
  // Waits for the switch that 3115 sets on its first visit, then puts the plate back to frames 0
  // to 3 from the 50 and 51 shown there.
  return buildSteps(step,
                    templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), switchIs(kFirstPlateShown, true)})),
                    {{0, [] { return delay(0.5f); }},
                     {1, [] { return framesAt(kBesideFirstPlate, 0, 3); }},
                     {2, [] { return framesAt(kFirstPlate, 0, 3); }},
                     {3, [] { return addEventSpecialTips("script_3467_text_1", 1, 1); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3117(int step, int id) {
  std::vector<StepBlock> blocks = arrivalBeside(kBesideFirstPlate);
  // The numbering goes on from arrivalBeside. She joins at 8 before kOnPlate is removed at 9; the
  // other way round, 3112's conditions could hold while she is still absent.
  blocks.insert(blocks.end(),
                {{5,
                  [] {
                    return addEventUpdateTilesCanMove(Cond::Chained, Tiles{{62, 56}, {63, 55}, {62, 54}}, 0);
                  }},
                 {6, [] { return framesAt(kBesideFirstPlate, 50, 124); }},
                 {7, [] { return delay(2.5f); }},
                 {8, sheJoins},
                 {9, [] { return addEventRemoveSwitch(kOnPlate); }},
                 {10, [] { return framesAt(kBesideFirstPlate, 0, 3); }, kEndsScript}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}

Script ScriptListForKW::getScriptTemplet3118(int step, int id) {
  // Follows the second part of 3115 but in one go, without testing for her or for an earlier
  // visit. The party is moved onto the plate at (76, 55) before (75, 55) closes and (77, 55)
  // opens.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return delay(0.5f); }},
                     {1, [] { return sheSays("script_3461_text_1"); }},
                     {2, [] { return addEventeventTransfer("map4", kSecondPlate, 2); }},
                     {3, [] { return delay(1.1f); }},
                     {4, [] { return pass(kBesideSecondPlate, 2); }},
                     {5,
                      [] {
                        return pass({77, 55}, 0);
                      }},
                     {6, [] { return ownFrames(17, 19); }},
                     {7, [] { return framesAt(kSecondPlate, 50, 51); }},
                     {8, [] { return addEventSwitch("map4_switch_caita_75_55"); }},
                     {9, [] { return addEventSwitch(kOnPlate); }},
                     {10, sheLeaves, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3119(int step, int id) {
  std::vector<StepBlock> blocks = arrivalBeside(kBesideSecondPlate);
  // Unlike 3117, this does not take her back into the party, and kOnPlate stays set. kEnded is set
  // at 6, before the tiles ahead open at 11, so the escort is over by the time the lead can walk
  // on.
  blocks.insert(blocks.end(),
                {{5,
                  [] {
                    return addEventAction(Cond::Chained, actionList({{10019, ""}}));
                  }},
                 {6, [] { return addEventSwitch(kEnded); }},
                 {7, [] { return framesAt(kBesideSecondPlate, 20, 44); }},
                 {8, [] { return delay(1.5f); }},
                 {9, [] { return framesAt(kBesideSecondPlate, 41, 43); }},
                 {10, [] { return framesAt(kHerPlace, 6, 8); }},
                 {11,
                  [] {
                    return addEventUpdateTilesCanMove(Cond::Chained, Tiles{{78, 56}, {79, 55}, {78, 54}}, 0);
                  }},
                 {12, [] { return delay(0.5f); }, kEndsScript}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}

Script ScriptListForKW::getScriptTemplet3120(int step, int id) {
  // The first search after the end gives item 3505 and sets kRewarded. Later ones fail the last
  // test and go on at 10, which shows a tip, so the item is not given twice.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs(kEnded, true), withFallback(switchIs(kRewarded, false), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return delay(0.5f); }},
                     {1, [] { return addEventGetItemsAndPrompt(Cond::Chained, 3505); }},
                     {2, [] { return addEventSwitch(kRewarded); }},
                     {3, [] { return delay(0.5f); }, kTipStep},
                     {10, [] { return addEventSpecialTips("script_3462_text_1", 1, 1); }, kTipStep,
                      buttonGroup(TriggerButton::Search)}});
}
