/*
 * Holds the scripts of two puzzles and a few single tiles. Four plates have to be stepped on in
 * order: 1003 to 1006 each set or check a switch, a wrong step clears the earlier ones, and the
 * last plate opens the way at (6, 36). Four offerings, each handled by 1007 with its own switch,
 * open (73, 62) through 1008 in any order. The remaining scripts react to one tile by themselves:
 * a hidden door that waits for another script, a find with a story and items, and a test.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

constexpr int kAgainAndAgain = 999;
constexpr int kCalmingBuff = 181;
constexpr const char* kDoorPicture = "map/event/special_tips_bg/special_tips_bg_men.jpg";
constexpr const char* kWayOpens = "script_313_text_1";

// The four plates, in the order they must be stepped on.
constexpr const char* kPlate1 = "map2_switch_5_32_jiguan";
constexpr const char* kPlate2 = "map2_switch_8_34_jiguan";
constexpr const char* kPlate3 = "map2_switch_8_32_jiguan";
// Set last, once the way is open, so it also marks the puzzle as solved; the other three plates
// read it to end themselves.
constexpr const char* kPlate4 = "map2_switch_5_34_jiguan";
// Just the first two plates need their tiles named here, because other plates put those two back.
constexpr engine::Vec2 kPlate1Tile{5, 32};
constexpr engine::Vec2 kPlate2Tile{8, 34};

constexpr const char* kOfferings[] = {"map2_switch_63_54_gongpin", "map2_switch_84_54_gongpin",
                                      "map2_switch_63_62_gongpin", "map2_switch_84_62_gongpin"};
// Matched to kOfferings by position. Both arrays must keep the same length, since offeringFile
// finds the index in one and reads the other with it.
constexpr const char* kOfferingFiles[] = {"res/gc/cj1.csb", "res/gc/cj2.csb", "res/gc/cj3.csb", "res/gc/cj4.csb"};

ScriptListBuilders::Events buffOnly(int buff) {
  return KW::addEventProbabilityTrigger(0, 0, 0, 0, 0, buff, 100);
}

// For a plate, frames 0 to 3 are the look it is put back to, while ownFrames(6, 8) gives the look
// it takes when stepped on.
ScriptListBuilders::Events framesOn(engine::Vec2 tile, int first, int last) {
  return KW::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, first, last));
}

ScriptListBuilders::Events ownFrames(int first, int last) {
  return KW::addEventReplacImg(MyEventReplaceImg::createWithInit(first, last));
}

// The steps that end a plate stepped on after the puzzle was solved.
StepBlock waitBeforeEnd(int step) {
  // Has to be followed by endingFrames at the next number, as in 15 and 16 or 20 and 21.
  return {step, [] { return KW::addEventDelay(0.5f); }};
}

StepBlock endingFrames(int step) {
  return {step, [] { return ownFrames(6, 8); }, kEndsScript};
}

// The second and third plates: each needs the plate before it and none solved yet.
struct MiddlePlate {
  const char* needs;
  const char* sets;
  int blocks;  // 7 or 8: the third plate's wrong order also clears the first plate
};

// The solved check comes before the order check, so after the puzzle is done the plate goes to 20
// and ends whatever the other switches say. Otherwise a missing predecessor leads to 15, and the
// right order runs 0 to 2 and sets the plate's switch.
Script middlePlate(int step, int id, const MiddlePlate& plate) {
  EventConditionGroups trigger = oneGroup(
      {steppedOn(), withFallback(switchIs(kPlate4, false), 20), withFallback(switchIs(plate.needs, true), 15)});
  std::vector<StepBlock> blocks = {
      {0, [] { return KW::addEventDelay(0.5f); }},
      {1, [sets = plate.sets] { return KW::addEventSwitch(sets); }},
      {2, [] { return ownFrames(6, 8); }, kRestsAtStart},
      {15, [] { return KW::addEventDelay(0.5f); }},
  };
  // The second plate stepped on too early has no switch to clear: the first is clear already,
  // which is why this branch runs. It just puts its own tile back.
  if (plate.blocks == 7) {
    blocks.push_back({16, [] { return framesOn(kPlate2Tile, 0, 3); }, kRestsAtStart});
  } else {
    // The third plate stepped on too early may follow the first. Stepping 1 and then 3 finds
    // kPlate2 clear, so the first plate's switch and tile are reset and the order starts over.
    blocks.push_back({16, [] { return KW::addEventRemoveSwitch(kPlate1); }});
    blocks.push_back({17, [] { return framesOn(kPlate1Tile, 0, 3); }, kRestsAtStart});
  }
  blocks.push_back(waitBeforeEnd(20));
  blocks.push_back(endingFrames(21));
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

// Compares the text, not the pointer, because the switch name arrives as a string.
const char* offeringFile(const std::string& offeringSwitch) {
  for (size_t i = 0; i < std::size(kOfferings); ++i) {
    if (offeringSwitch == kOfferings[i]) return kOfferingFiles[i];
  }
  // A name that is not in the list gets the first file instead of an error.
  return kOfferingFiles[0];
}

}  // namespace

Script ScriptListForKW::getScriptTempletTest(int step, int id) {
  // Rests at the start and never ends itself, so the buff can be triggered again.
  return buildSteps(step, templetHeader(id, kAgainAndAgain, {1, 1}, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(Cond::Chained, 0.01f); }},
                     {1, [] { return buffOnly(160); }},
                     {2, [] { return addEventDelay(Cond::Chained, 0.01f); }, kRestsAtStart}});
}

Script ScriptListForKW::getScriptTemplet1001(int step, int id, std::string completionKey) {
  // Standing next to the tile is enough once the script named by completionKey is finished: step 0
  // changes the tile and ends. Until then the fallback leads to 1, which shows the door picture on
  // Search and rests, so the check is made afresh next time.
  EventConditionGroups trigger =
      oneGroup({addEventConditionAdjacent(), withFallback(finished({std::move(completionKey)}), 1)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return chainedOwnTileState(0); }, kEndsScript},
                     {1, [] { return addEventSpecialTipsBG("a37_anmen", 1, 1, kDoorPicture); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet1002(int step, int id) {
  // Agreeing leads through the buff and the story to the items, and the script ends only after
  // they are given. The refusal's -1 is no step here, so the find is not used up by it.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventSelectBox(Cond::Chained, "script_2008_text_1",
                                                 answers({{"script_2009_text_1", 1}, {"script_2010_text_1", -1}}));
                      }},
                     {1, [] { return buffOnly(kCalmingBuff); }},
                     {2, [] { return addEventStory(Cond::Chained, tipPages(textRun(2011, 2023))); }},
                     {3, [] { return addEventGetItemsAndPrompt(Cond::Chained, 1500); }},
                     {4, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet1003(int step, int id) {
  // The first plate has no predecessor to check, so there is no branch for a wrong order; it asks
  // only whether the puzzle is solved.
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(kPlate4, false), 15)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return ownFrames(6, 8); }},
                     {2, [] { return addEventSwitch(kPlate1); }, kRestsAtStart},
                     waitBeforeEnd(15),
                     endingFrames(16)});
}

Script ScriptListForKW::getScriptTemplet1004(int step, int id) {
  return middlePlate(step, id, {.needs = kPlate1, .sets = kPlate2, .blocks = 7});
}

Script ScriptListForKW::getScriptTemplet1005(int step, int id) {
  return middlePlate(step, id, {.needs = kPlate2, .sets = kPlate3, .blocks = 8});
}

Script ScriptListForKW::getScriptTemplet1006(int step, int id) {
  // Goes by the third plate alone. That suffices, because kPlate3 is set only when kPlate2 was,
  // and kPlate2 only when kPlate1 was.
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(kPlate3, true), 20)});
  // Too early a step goes to 20 and resets the first two plates, switches as well as tiles. The
  // third needs no reset, since this branch runs only while its switch is clear.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return ownFrames(6, 8); }},
                     {2, [] { return addEventSpecialTips(tipPages({{kWayOpens}})); }},
                     {3,
                      [] {
                        return addEventUpdateTilesCanMove(engine::Vec2{6, 36}, 0);
                      }},
                     {4,
                      [] {
                        return framesOn({6, 36}, 1000, 1003);
                      }},
                     {5, [] { return addEventSwitch(kPlate4); }, kEndsScript},
                     {20, [] { return addEventDelay(0.5f); }},
                     {21, [] { return addEventRemoveSwitch(kPlate1); }},
                     {22, [] { return framesOn(kPlate1Tile, 0, 3); }},
                     {23, [] { return addEventDelay(0.3f); }},
                     {24, [] { return addEventRemoveSwitch(kPlate2); }},
                     {25, [] { return framesOn(kPlate2Tile, 0, 3); }, kRestsAtStart}});
}

Script ScriptListForKW::getScriptTemplet1007(int step, int id, std::string offeringSwitch) {
  const std::string file = offeringFile(offeringSwitch);
  // The test is for the switch being set: a first Search therefore takes the fallback to 10, and
  // later ones start at 0.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(offeringSwitch, true), 10)});
  // Returns the function for a step rather than the events, holding its own copy of the name, so
  // steps 0 and 12 can share it and differ just in the condition.
  auto setSwitch = [offeringSwitch](Cond condition) {
    return [offeringSwitch, condition] {
      return condition == Cond::Chained ? addEventSwitch(Cond::Chained, offeringSwitch)
                                        : addEventSwitch(offeringSwitch);
    };
  };
  auto playFile = [file] { return addEventSpecialTipsCSB(Cond::Chained, file); };
  // The first time, steps 10 to 13 add the buff and a two-second wait before setting the switch
  // and playing the file. Afterwards 0 and 1 play the file at once; setting the switch again there
  // changes nothing.
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, setSwitch(Cond::Chained)},
                     {1, playFile, kEndsScript},
                     {10, [] { return buffOnly(kCalmingBuff); }, kRestHere, buttonGroup(TriggerButton::Search)},
                     {11, [] { return addEventDelay(2.0f); }},
                     {12, setSwitch(Cond::None)},
                     {13, playFile, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet1008(int step, int id) {
  std::vector<EventCondition> conditions = {addEventConditionAdjacent()};
  // These conditions have no fallback, so with an offering missing there is no step to show
  // instead, and the order in which the four were made does not matter.
  for (const char* offering : kOfferings) conditions.push_back(switchIs(offering, true));
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(conditions))),
                    {{0, [] { return addEventSpecialTips(tipPages({{kWayOpens}})); }},
                     {1,
                      [] {
                        return addEventUpdateTilesCanMove(engine::Vec2{73, 62}, 0);
                      }},
                     {2,
                      [] {
                        return framesOn({73, 62}, 1000, 1003);
                      },
                      kEndsScript}});
}
