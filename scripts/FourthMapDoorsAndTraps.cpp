/*
 * Builds the step scripts for the fourth map's doors, puzzle loot, plate traps, transfer points
 * and small tile effects. Each template pairs a header, which holds the trigger conditions, with
 * numbered steps and hands both to a shared builder along with the step asked for. Steps follow
 * one another by number unless an answer, a solved board or a condition's fallback names another,
 * so alternative paths start at spaced numbers such as 10, 20, 30 or 50. Progress that must
 * outlast a run is kept in named switches, which triggers read and later steps set.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scripts/FourthMapSceneWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

// Template 3067 checks for this item in step 1 and ironDoorOpening takes it, so both must name the
// same number.
constexpr int kIronDoorKey = 388;
// Templates 3087 and 3123 both ask for this key and each takes one, so opening one door uses up a
// key the other would accept.
constexpr int kLockedDoorKey = 367;
constexpr int kPlateTrapBuff = 181;
constexpr int kKeepFacing = 5;
// Template 3069 lays the loot of all three boards here instead of on its own tile.
constexpr engine::Vec2 kLootTile{85, 27};

// The iron door's picture opening while its key is used up.
Events ironDoorOpening(bool chained) {
  // Just one branch of the conditional below runs, so the value is moved from once although
  // std::move appears twice.
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(1799, 1800);
  return takingOne(
      chained ? KW::addEventReplacImg(Cond::Chained, std::move(change)) : KW::addEventReplacImg(std::move(change)),
      kIronDoorKey);
}

// Returns a function, not the condition itself, because a step takes its own condition in that
// form. The copy capture is needed since the function is called after these arguments are gone.
// Without the item the script goes to fallbackStep: carrying(kIronDoorKey, 20) sends template 3067
// to step 20.
std::function<EventConditionGroups()> carrying(int itemId, int fallbackStep) {
  return [=] { return oneGroup({carryingOne(itemId, fallbackStep)}); };
}

// One board of the three-puzzle object, drawn for this fetch.
Events boardSolvedAt(int solvedStep) {
  // solvedStep is where the script goes once the board is solved. Callers flag the step itself
  // kRestsAtStart, so an unsolved board leaves the script at its beginning, ready for another try.
  return KW::addEventHRDM(drawnBoard(), kUntimedBoard, solvedStep);
}

// The x in each key differs by one from the x of the tile beside it (88 against 87, 14 against
// 15), so the keys are written out and cannot be built from the tiles.
constexpr TransferPoint kTransferPoints[] = {{{87, 8}, "map4_transfer_88_8", 4},
                                             {{15, 29}, "map4_transfer_14_29", 2},
                                             {{71, 66}, "map4_transfer_70_66", 2},
                                             {{167, 45}, "map4_transfer_166_45", 2}};

// A pressure plate that drops the party onto another tile until the escort has pressed it down.
Script plateTrap(int step, int id, const char* pressedKey, engine::Vec2 destination) {
  // The switch picks the path. While it is unset, steps 0 to 6 run; once it is set, the script
  // goes to step 10 and ends at 11 without moving the party.
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(pressedKey, false), 10)});
  // Shared by steps 1 and 5, so the same buff event fires both before and after the transfer.
  auto fall = [] { return KW::addEventProbabilityTrigger(0, 0, 0, 0, 0, kPlateTrapBuff, 100); };
  // Step 3 moves the plate's frames and commits its state before step 4 takes the party off the
  // tile. Step 6 rests at the start rather than ending the script, so the plate can catch the
  // party again for as long as the switch stays unset. Steps 4 and 6 are chained to the step
  // before them.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return KW::addEventDelay(0.5f); }},
                     {1, fall},
                     {2, [] { return KW::addEventDelay(1.5f); }},
                     {3, [] { return chainedFrames(6, 8); }, {.commitState = true}},
                     {4, [=] { return KW::addEventeventTransfer(Cond::Chained, "map4", destination, kKeepFacing); }},
                     {5, fall},
                     {6, [] { return KW::addEventDelay(Cond::Chained, 0.5f); }, kRestsAtStart},
                     {10, [] { return KW::addEventDelay(0.5f); }},
                     {11, [] { return KW::addEventDelay(0.1f); }, kEndsScript}});
}

}  // namespace

// Without the key the path is 0, 1, 20, and the script rests for another search. With it, the
// answer in step 2 leads on to 3, the door opens in 7 and the tile state is cleared in 8.
Script ScriptListForKW::getScriptTemplet3067(int step, int id) {
  constexpr const char* kOpened = "map4_switch_ScriptTemplet3067";
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kOpened, false), 30)});
  // Step 5 sets the switch before step 7 takes the key, and that order matters. A run broken off
  // between them finds the switch set at the next search and finishes through 30 and 31. Were the
  // key taken first, such a run would ask again for a key that is already gone.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventSpecialTipsBG("script_3305_text_1", 1, 1, tipBackground("tiemen")); }},
                     {1, [] { return addEventDelay(0.01f); }, {}, carrying(kIronDoorKey, 20)},
                     {2,
                      [] {
                        return addEventSelectBox("script_3306_text_1", answers({{"script_3307_text_1", 3}}));
                      }},
                     {3, [] { return addEventDelay(0.5f); }},
                     {4, actionsOf({{10019, "lead"}})},
                     {5, [] { return addEventSwitch(kOpened); }},
                     {6, [] { return addEventDelay(0.5f); }},
                     {7, [] { return ironDoorOpening(true); }},
                     {8, [] { return chainedOwnTileState(0); }, kEndsScript},
                     {20, [] { return addEventSpecialTips("script_3308_text_1", 1, 1); }, kRestsAtStart},
                     // A run cut off once the switch was set resumes here from a search: it cannot be chained.
                     {30, [] { return ironDoorOpening(false); }},
                     {31, [] { return chainedOwnTileState(0); }, kEndsScript}});
}

// Three boards are played over separate searches. The first search runs from 0 and lays 3507, the
// next starts at 10 and lays 3508, and the last starts at 20, lays 3509 and ends the script.
Script ScriptListForKW::getScriptTemplet3069(int step, int id) {
  constexpr const char* kFirstSolved = "map4_switch_ScriptTemplet3069_1";
  constexpr const char* kSecondSolved = "map4_switch_ScriptTemplet3069_2";
  // The second switch is listed ahead of the first. After two solved boards both are set and both
  // conditions fail, and the fallback wanted then is 20; with the order turned round, the 10 of
  // the first switch would come first and the second board would be offered again.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kSecondSolved, false), 20),
                withFallback(switchIs(kFirstSolved, false), 10)});
  // Steps 1, 10 and 20 each rest at the start, so a board left unsolved comes back at the next
  // search. Frames 6 to 8 play on the loot tile in the first round alone; the later rounds just
  // lay their loot there.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return boardSolvedAt(2); }, kRestsAtStart},
                     {2, [] { return addEventDelay(0.5f); }},
                     {3, [] { return addEventSpecialTips("script_3463_text_1", 1, 1); }},
                     {4, [] { return addEventSetItems(kLootTile, 3507); }},
                     {5, [] { return framesAt(kLootTile, 6, 8, true); }},
                     {6, [] { return addEventSwitch(kFirstSolved); }, kRestsAtStart},
                     {10, [] { return boardSolvedAt(11); }, kRestsAtStart, buttonGroup(TriggerButton::Search)},
                     {11, [] { return addEventDelay(0.5f); }},
                     {12, [] { return addEventSpecialTips("script_3464_text_1", 1, 1); }},
                     {13, [] { return addEventSetItems(kLootTile, 3508); }},
                     {14, [] { return addEventSwitch(kSecondSolved); }, kRestsAtStart},
                     {20, [] { return boardSolvedAt(21); }, kRestsAtStart, buttonGroup(TriggerButton::Search)},
                     {21, [] { return addEventDelay(0.5f); }},
                     {22, [] { return addEventSetItems(kLootTile, 3509); }},
                     // The last board is solved once: its loot is not laid on the tile again.
                     {23, [] { return addEventSpecialTips("script_3314_text_1", 1, 1); }, kEndsScript}});
}

// Works on its own tile and knows nothing of kLootTile, so it serves template 3069 just where the
// map places it on that same tile.
Script ScriptListForKW::getScriptTemplet3070(int step, int id) {
  // Offered whenever something lies on the tile: each of the puzzle object's boards lays its loot
  // there, and one kick for all three would leave the later boards' loot (the gambler's stakes, as
  // treasures) out of reach.
  return buildSteps(
      step,
      templetHeader(id, kAgainAndAgain, kOwnTile,
                    oneGroup({button(TriggerButton::Kick), addEventConditionPropGone(false)})),
      {{0, [] { return addEventGetItems(kLeftOverItems); }}, {1, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3087(int step, int id) {
  // With goOn off, the step number alone does not carry the script into step 3; the answer names
  // that step.
  constexpr StepFlags kWaitsAtChoice{.rollBackStep = -1, .goOn = false};
  // The key is looked for in step 1 but taken in step 5, after the answer, so leaving the box
  // costs nothing. Without it, steps 20 and 21 show a message and rest at the start, which lets
  // the party return with the key.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, [] { return addEventDelay(0.01f); }},
       {1, [] { return addEventDelay(0.01f); }, {}, carrying(kLockedDoorKey, 20)},
       {2,
        [] {
          return addEventSelectBox("script_3406_text_1", answers({{"script_3110_text_1", 3}}));
        },
        kWaitsAtChoice, buttonGroup(TriggerButton::Search)},
       {3, [] { return addEventDelay(0.2f); }},
       {4, [] { return addEventSpecialTips(Cond::Chained, tipPages({"script_3281_text_1"})); }},
       {5, [] { return takingOne(framesHere(999, 1000), kLockedDoorKey); }},
       {6, [] { return chainedOwnTileState(0); }, kEndsScript},
       {20, [] { return addEventSpecialTipsBG(tipPages({"script_3405_text_1"}), tipBackground("tiemen")); }},
       {21, [] { return addEventDelay(0.2f); }, kRestsAtStart}});
}

Script ScriptListForKW::getScriptTemplet3099(int step, int id, std::string key) {
  // Step 3 captures key by value because its function outlives this call's parameter.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{52, ""}, {53, "lead"}})},
                     {1, [] { return addEventDelay(0.1f); }},
                     {2, [] { return framesHere(6, 8); }},
                     {3, [key] { return addEventSwitch(key); }},
                     {4, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3102(int step, int id) {
  // The theft in step 2 and the switch in step 3 use one key. Being constexpr, it can be named
  // inside lambdas that capture nothing.
  constexpr const char* kRatSteals = "map4_switch_laoshu_open";
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1,
                      [] {
                        return framesAt({19, 32}, 6, 8, true);
                      }},
                     {2, [] { return addEventWuxingSteal(kRatSteals); }},
                     {3, [] { return addEventSwitch(kRatSteals); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3121(int step, int id, std::string key) {
  return transferPoint(step, id, kAgainAndAgain, key, "map4", kTransferPoints);
}

Script ScriptListForKW::getScriptTemplet3122(int step, int id) {
  // Until the switch is set, each search shows the message and rests at the start. Once it is set,
  // a search goes to step 50, which ends the script.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs("map4_moku_switch", false), 50)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return addEventSpecialTipsBG("script_3472_text_1", 1, 1, tipBackground("tiemen")); }},
                     {2, [] { return addEventDelay(0.1f); }, kRestsAtStart},
                     {50, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3123(int step, int id) {
  // Here the key is part of the trigger, unlike in template 3087, where a step asks for it.
  // Without the key the script goes straight to 50 and the choice is not shown.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), carryingOne(kLockedDoorKey, 50)});
  // Step 2 takes the key together with the change to the tile's walkability, so neither happens
  // before the answer is given.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1,
                      [] {
                        return addEventSelectBox(Cond::Chained, "nijueding", answers({{"script_3466_text_1", 2}}));
                      }},
                     {2, [] { return takingOne(addEventUpdateTilesCanMove(kOwnTile, 0), kLockedDoorKey); }},
                     {3, [] { return framesHere(999, 1000); }},
                     {4, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {50, [] { return addEventSpecialTipsBG("script_3465_text_1", 1, 1, tipBackground("men")); },
                      kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet3124(int step, int id) {
  // This landing tile and the one in template 3125 are also the two landings of kPits in
  // FourthMapOuterIds.cpp.
  return plateTrap(step, id, "map4_switch_caita_60_55", {54, 58});
}

Script ScriptListForKW::getScriptTemplet3125(int step, int id) {
  return plateTrap(step, id, "map4_switch_caita_75_55", {69, 60});
}

Script ScriptListForKW::getScriptTemplet3139(int step, int id) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1,
                      [] {
                        return framesOnTiles({{89, 88}, {88, 87}, {89, 87}, {89, 86}}, 0, 3, false);
                      }},
                     {2, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3140(int step, int id) {
  // The last step rests at the start, so the picture can be looked at again although the header is
  // kOneShot.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1, [] { return addEventSpecialTipsCSB(Cond::Chained, "res/gc/cj5.csb"); }},
                     {2, [] { return addEventDelay(0.1f); }, kRestsAtStart}});
}

Script ScriptListForKW::getScriptTemplet3141(int step, int id) {
  // The switch is set before the tile's state and frames change. Its key carries the map3 prefix,
  // and whatever waits for it has to use that exact spelling.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{44, "lead"}, {21, ""}})},
                     {1, [] { return addEventDelay(0.2f); }},
                     {2, [] { return addEventSwitch("map3_switch_anmen_135_90"); }},
                     {3, [] { return chainedOwnTileState(0); }},
                     {4, [] { return chainedFrames(549, 550); }},
                     {5, [] { return addEventDelay(0.2f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3142(int step, int id, std::string key) {
  // No button is involved: standing next to the tile is enough once the caller's switch is on.
  // Neither condition has a fallback, so there is no second path.
  EventConditionGroups trigger = oneGroup({addEventConditionAdjacent(), switchIs(key, true)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, [] { return chainedFrames(999, 1000); }},
                     {3, [] { return addEventDelay(0.2f); }, kEndsScript}});
}
