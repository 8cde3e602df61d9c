/*
 * Builds the scripts of a puzzle hall: pedestals that take a mirror, statues to turn, mirrors that
 * change colour, and the door that waits for all of them. The scripts meet only in named switches.
 * Each part sets or clears its own switch, and getScriptTemplet3095 opens the door when nine of
 * them are set at the same time. It then sets kDoorOpen, which the pedestals read to stop taking
 * or giving anything.
 */
#include <string>
#include <utility>
#include <vector>

#include "scripts/LaterMapWords.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Events = ScriptListBuilders::Events;

constexpr const char* kDoorOpen = "map4_switch_ScriptTemplet3095";
constexpr const char* kStatuesSolved = "map4_switch_jing_diaoxiang";
constexpr int kMirror = 378;
constexpr engine::Vec2 kHallDoor{18, 56};

// A colour mirror's three colour switches; exactly one is set after every search.
struct ColourKeys {
  const char* red;
  const char* green;
  const char* blue;
};

// Each search moves the mirror one colour on: none or blue to red, red to green, green to blue.
Script colourMirror(int step, int id, const ColourKeys& k) {
  // Each colour that is set leads to the turn that follows it: red to step 10, green to 20, blue
  // to 30. With no colour set every condition holds and the run starts at step 0, which makes the
  // mirror red.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(k.red, false), 10),
                withFallback(switchIs(k.green, false), 20), withFallback(switchIs(k.blue, false), 30)});
  struct Turn {
    int base;
    int first;
    int last;
    const char* clearFirst;
    const char* clearSecond;
    const char* set;
  };
  // Each row clears the two colours it does not set, whichever was on before. From green, for
  // example, the row at 20 plays frames 6 to 8, removes green and red, and sets blue. The rows at
  // 0 and 30 both end in red but are entered differently.
  const Turn turns[] = {{0, 0, 3, k.green, k.blue, k.red},
                        {10, 11, 13, k.red, k.blue, k.green},
                        {20, 6, 8, k.green, k.red, k.blue},
                        {30, 0, 3, k.blue, k.green, k.red}};
  std::vector<StepBlock> blocks;
  for (const Turn& t : turns) {
    // Base 0 is entered through the trigger, which already holds the search button. The other
    // bases are entered by a fallback, so they carry a button of their own and roll back to step
    // 0.
    const bool behindButton = t.base != 0;
    blocks.push_back({t.base, [t] { return ownFrames(t.first, t.last); },
                      behindButton ? StepFlags{.rollBackStep = 0} : StepFlags{},
                      behindButton ? buttonGroup(TriggerButton::Search) : nullptr});
    // Both removals come before the new colour is set, so two colours are never on together,
    // though for a moment none is.
    blocks.push_back({t.base + 1, [t] { return KW::addEventRemoveSwitch(t.clearFirst); }});
    blocks.push_back({t.base + 2, [t] { return KW::addEventRemoveSwitch(t.clearSecond); }});
    blocks.push_back({t.base + 3, [t] { return KW::addEventSwitch(t.set); }, kEndsScript});
  }
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)), blocks);
}

Events onlyTip(const char* key) {
  return KW::addEventSpecialTips(tipPages({key}));
}

// The sound plays at once, when this function is called, and is not part of the returned events.
// Call it inside a step's lambda, so that it is heard when that step is built and not with every
// step of the script.
Events withMechanismSound(Events events) {
  ScriptSideEffects::playSound(kMechanismSound);
  return events;
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3093(int step, int id) {
  // Runs once: at every step onto it the floor would set the two pedestals again, and each would
  // then hand out its loot again.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return addEventSwitch("map4_switch_jing_35_52"); }},
                     {2, [] { return addEventSwitch("map4_switch_jing_35_51"); }},
                     {3,
                      [] {
                        return framesOnTiles({{35, 52}, {35, 51}, {35, 50}, {35, 49}}, 6, 8);
                      }},
                     {4,
                      [] {
                        return framesOnTiles({{3, 42}, {4, 42}}, 59, 60);
                      }},
                     {5,
                      [] {
                        return framesOnTiles({{23, 40}}, 6, 8);
                      }},
                     {6, [] { return addEventDelay(0.01f); }, kEndsScript},
                     {7, [] { return addEventDelay(0.01f); }},
                     {8, [] { return addEventDelay(0.01f); }},
                     {9, [] { return addEventDelay(0.01f); }},
                     {10, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

// A pedestal has three states. Empty, it asks for the mirror in steps 0 to 5; filled, it offers
// its loot from step 30; once the door is open, it only shows a tip at step 50. The key lambdas
// hold a reference to the parameter, so they must run before this method returns.
Script ScriptListForKW::getScriptTemplet3094(int step, int id, std::string key, Tile tile) {
  // The door is checked before the pedestal's own key. A filled pedestal has both switches set
  // once the door is open, and the first check keeps it from reaching step 30 and giving its loot.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kDoorOpen, false), 50),
                                           withFallback(switchIs(key, false), 30)});
  return buildSteps(
      step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
      {{0, [] { return onlyTip("script_3414_text_1"); }},
       {1, [] { return addEventDelay(0.01f); }, {}, [] { return oneGroup({carryingOne(kMirror, 80)}); }},
       {2,
        [] {
          // Step 2 is reached only with item 378 in hand; without it step 1 goes to 80 and the
          // script ends. The first answer leads to step 3, which sets the key and takes one mirror
          // together.
          return addEventSelectBox("script_3415_text_1",
                                   answers({{"script_3416_text_1", 3}, {"script_1315_text_1", -2}}));
        },
        kTipStep},
       {3, [&key] { return takingOne(addEventSwitch(key), kMirror); }},
       {4, [tile] { return framesAt(tile, 6, 8); }},
       {5, [] { return addEventDelay(0.01f); }, kEndsScript},
       {30, [] { return onlyTip("script_3419_text_1"); }, {}, buttonGroup(TriggerButton::Search)},
       {31,
        [] {
          // On the first answer, step 32 gives loot group 3501, step 33 clears the key and step 34
          // puts the picture back to frames 0 to 3. The next search then finds the pedestal empty
          // again.
          return addEventSelectBox("script_3417_text_1",
                                   answers({{"script_3418_text_1", 32}, {"script_1315_text_1", -2}}));
        }},
       {32, [] { return addEventGetItemsAndPrompt(3501); }},
       {33, [&key] { return addEventRemoveSwitch(key); }},
       {34, [tile] { return framesAt(tile, 0, 3); }},
       {35, [] { return addEventDelay(0.01f); }, kEndsScript},
       {50, [] { return onlyTip("script_3414_text_1"); }, kEndsScript, buttonGroup(TriggerButton::Search)},
       {80, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3095(int step, int id) {
  // There is no button here: standing next to the door is enough once all nine switches are set.
  // The two colour mirrors must show different colours, red for the one of getScriptTemplet3097
  // and green for the one of getScriptTemplet3098.
  std::vector<EventCondition> trigger = {addEventConditionAdjacent()};
  for (const char* key : {"map4_switch_jing_13_50", "map4_switch_jing_13_49", kStatuesSolved,
                          "map4_switch_jing_24_51_r", "map4_switch_jing_34_41_g", "map4_switch_jing_25_42",
                          "map4_switch_jing_26_42", "map4_switch_jing_1_40", "map4_yuanquancaita_switch"})
    trigger.push_back(switchIs(key, true));
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(trigger))),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1, [] { return withMechanismSound(onlyTip("script_3420_text_1")); }},
                     {2, [] { return framesOnTiles({kHallDoor}, 999, 1000, false); }},
                     {3, [] { return addEventUpdateTilesCanMove(kHallDoor, 0); }},
                     {4, [] { return addEventSwitch(kDoorOpen); }},
                     {5, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

// Every turn of 90 degrees first removes kStatuesSolved and sets it again only after the angles
// have been checked. Turning a statue away from the solution therefore also takes back its part in
// opening the door.
Script ScriptListForKW::getScriptTemplet3096(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search),
                notFinished({"map4_script_7_51_6269_complete", "map4_script_7_41_6269_complete",
                             "map4_script_2_46_6269_complete", "map4_script_12_46_6269_complete"})});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventRotatingSprite(kOwnTile, 90, true); }},
                     {1, [] { return addEventRemoveSwitch(kStatuesSolved); }},
                     {2,
                      [] {
                        return addEventUpdateTilesCanMove(Tiles{{1, 52}}, 0);
                      },
                      {},
                      [] {
                        // The four statues must stand at 180, 180, 270 and 0 degrees. The check
                        // sits on step 2, after the turn of step 0, so it sees the new angle, and
                        // it guards both the tile change and the switch that follows.
                        return EventConditionGroups{addEventConditionInVector(addEventSculptureConditionRotatin(
                            {{7, 51, 180}, {7, 41, 180}, {2, 46, 270}, {12, 46, 0}}))};
                      }},
                     {3, [] { return addEventSwitch(kStatuesSolved); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3097(int step, int id) {
  static const ColourKeys keys{"map4_switch_jing_24_51_r", "map4_switch_jing_24_51_g", "map4_switch_jing_24_51_b"};
  return colourMirror(step, id, keys);
}

Script ScriptListForKW::getScriptTemplet3098(int step, int id) {
  static const ColourKeys keys{"map4_switch_jing_34_41_r", "map4_switch_jing_34_41_g", "map4_switch_jing_34_41_b"};
  return colourMirror(step, id, keys);
}

// The switch set in step 1 is one of the nine that getScriptTemplet3095 waits for. Nothing in
// these scripts removes it, so this part stays solved after one search.
Script ScriptListForKW::getScriptTemplet3136(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventAction(actionList({{12, "lead"}}));
                      }},
                     {1, [] { return addEventSwitch("map4_switch_jing_1_40"); }},
                     {2, [] { return ownFrames(6, 8); }},
                     {3, [] { return addEventDelay(0.1f); }, kEndsScript}});
}
