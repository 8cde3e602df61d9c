/*
 * Builds the step scripts for doors, hidden passages, tips and memorandum entries of the third
 * map. Each method gives buildSteps the current step, a header with the trigger and how often it
 * may fire, and numbered blocks whose events come from small functions. A run climbs from block 0
 * unless a condition's fallback number or a chosen answer sends it elsewhere. Blocks marked
 * kEndsScript complete the script, while kRestsAtStart leaves it open for the next trigger. What
 * must outlast a run is kept in named switches.
 */
#include <string>
#include <vector>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

constexpr int kIronDoorKey = 229;

// The header is repeatable and the single block completes the script, so each Watch shows the text
// again. The lambda copies the pointer, not the characters, so text must be a literal or live as
// long.
Script watchTip(int step, int id, const char* text) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, [text] { return KW::addEventSpecialTips(text, 1, 1); }, kEndsScript}});
}

// A hidden passage that opens when its trigger tile is stepped on.
Script hiddenPassage(int step, int id, engine::Vec2 passage) {
  // The trigger is the script's own tile, while passage is the tile that changes, so the two may
  // lie apart. The picture is swapped in block 2 before block 3 opens the tile with state 0, the
  // state the doors here also end on.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
      {{0, [] { return KW::addEventDelay(0.01f); }},
       {1, [] { return KW::addEventSpecialTips(Cond::Chained, tipPages({"script_3281_text_1"})); }},
       {2,
        [passage] {
          return KW::addEventReplacImg(
              Cond::Chained, MyEventReplaceImg::createWithInit(std::vector<engine::Vec2>{passage}, 999, 1000));
        }},
       {3, [passage] { return KW::addEventUpdateTilesCanMove(Cond::Chained, passage, 0); }, kEndsScript}});
}

// A door or object of the beast hall: a tip while its key is unset, then block 10 on.
EventConditionGroups beastHallTrigger(const std::string& key) {
  // With key false the run stays on block 0; with key true the switch test fails and sends it to
  // 10, so every caller has to supply a block 10.
  return oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), 10)});
}

struct MemorandumSpot {
  EventCondition approach;
  // All of these must be true; an empty list would leave the approach as the sole condition.
  std::vector<const char*> keys;
  const char* entry;
};

// Puts the approach and one switch test per key into a single group, so the five keys of 3038 give
// six conditions. The tests have no fallback: while one switch is false nothing starts, and the
// one-shot script is not used up.
Script memorandumSpot(int step, int id, MemorandumSpot spot) {
  std::vector<EventCondition> trigger = {std::move(spot.approach)};
  for (const char* key : spot.keys) trigger.push_back(switchIs(key, true));
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(trigger))),
                    {{0, [] { return KW::addEventDelay(0.01f); }},
                     {1,
                      [entry = spot.entry] {
                        ScriptListBuilders::Events events = KW::addEventDelay(Cond::Chained, 0.1f);
                        events.push_back(KW::addEventUpdateBwl(entry, true, true));
                        return events;
                      }},
                     {2, [] { return KW::addEventDelay(0.01f); }, kEndsScript}});
}

}  // namespace

// Block 1 looks for item 229 and falls back to block 20 without it, where the script rests so that
// the player can return with the key. The one answer in block 2 leads to 3, and from there the run
// swaps the frames, then frees the tile. Unlike the folding screens, no block calls takingOne for
// the item.
Script ScriptListForKW::getScriptTemplet3001(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, [] { return addEventSpecialTipsBG("script_3001_text_1", 1, 1, tipBackground("tiemen")); }},
       {1, [] { return addEventDelay(0.01f); }, {}, [] { return oneGroup({carryingOne(kIronDoorKey, 20)}); }},
       {2,
        [] {
          return addEventSelectBox("script_3288_text_1", answers({{"script_3002_text_1", 3}}));
        },
        kRestsAtStart},
       {3, [] { return addEventDelay(0.5f); }},
       {4, actionsOf({{10019, "lead"}})},
       {5, [] { return addEventDelay(0.5f); }},
       {6, [] { return addEventSpecialTipsBG("script_3004_text_1", 1, 1, tipBackground("tiemen")); }},
       {7, [] { return addEventDelay(0.5f); }},
       {8, [] { return chainedFrames(1799, 1800); }},
       {9, [] { return chainedOwnTileState(0); }, kEndsScript},
       {20, [] { return addEventSpecialTips("script_3003_text_1", 1, 1); }, kRestsAtStart}});
}

// Opens with the same frames and tile state as the end of 3001, but asks for no key.
Script ScriptListForKW::getScriptTemplet3002(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return chainedFrames(1799, 1800); }},
                     {2, [] { return chainedOwnTileState(0); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3009(int step, int id) {
  return watchTip(step, id, "script_3048_text_1");
}

Script ScriptListForKW::getScriptTemplet3012(int step, int id) {
  return watchTip(step, id, "script_3063_text_1");
}

// Both branches complete under a repeatable header, so searching gives tip 3144 until the key is
// set and tip 3146 from then on.
Script ScriptListForKW::getScriptTemplet3034(int step, int id, std::string key) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, beastHallTrigger(key)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return addEventSpecialTips("script_3144_text_1", 1, 1); }},
                     {2, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {10, [] { return addEventSpecialTips("script_3146_text_1", 1, 1); }, kEndsScript,
                      buttonGroup(TriggerButton::Search)}});
}

// The switch is set in block 1, ahead of the tips, so anything that waits on key does not depend
// on the pages being read.
Script ScriptListForKW::getScriptTemplet3037(int step, int id, std::string key, std::vector<std::string> textKeys) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [key] { return addEventSwitch(key); }},
                     {2, [] { return addEventDelay(0.1f); }},
                     {3, [textKeys] { return addEventSpecialTips(tipPages(textKeys)); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3038(int step, int id) {
  return memorandumSpot(step, id,
                        {addEventConditionAdjacent(),
                         {"map3_switch_114_94_sprite", "map3_switch_113_93_sprite", "map3_switch_109_94_sprite",
                          "map3_switch_111_95_sprite", "map3_switch_113_94_sprite"},
                         "bwl_str_128"});
}

Script ScriptListForKW::getScriptTemplet3039(int step, int id) {
  return memorandumSpot(step, id,
                        {steppedOn(), {"map3_switch_153_95_sprite", "map3_switch_153_94_sprite"}, "bwl_str_129"});
}

Script ScriptListForKW::getScriptTemplet3040(int step, int id) {
  return hiddenPassage(step, id, {27, 17});
}

Script ScriptListForKW::getScriptTemplet3041(int step, int id) {
  return hiddenPassage(step, id, {27, 7});
}

Script ScriptListForKW::getScriptTemplet3066(int step, int id) {
  return hiddenPassage(step, id, {84, 8});
}

Script ScriptListForKW::getScriptTemplet3077(int step, int id) {
  return hiddenPassage(step, id, {107, 24});
}

// While key is unset, block 1 rests at the start, so the tip returns at each search without using
// up the one-shot script. Once key is set, blocks 10 to 12 swap the picture, free the tile and
// complete it. Block 10 has no button condition here, whereas in 3034 and 3053 it waits for
// Search.
Script ScriptListForKW::getScriptTemplet3052(int step, int id, std::string key) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, beastHallTrigger(key)),
                    {{0, [] { return addEventSpecialTips(Cond::Chained, tipPages({"script_3210_text_1"})); }},
                     {1, [] { return addEventDelay(0.1f); }, kRestsAtStart},
                     {10, [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(800, 801)); }},
                     {11, [] { return chainedOwnTileState(0); }},
                     {12, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

// Neither branch completes, in spite of the one-shot header: tip 3211 repeats before the key is
// set, tip 3212 after it.
Script ScriptListForKW::getScriptTemplet3053(int step, int id, std::string key) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, beastHallTrigger(key)),
      {{0, [] { return addEventSpecialTips(tipPages({"script_3211_text_1"})); }},
       {1, [] { return addEventDelay(0.1f); }, kRestsAtStart},
       {10, [] { return addEventSpecialTips("script_3212_text_1", 1, 1); }, {}, buttonGroup(TriggerButton::Search)},
       {11, [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(6, 8)); }},
       {12, [] { return addEventDelay(0.1f); }, kRestsAtStart}});
}

// No switch has to remember this search, since block 3 completes a one-shot script.
Script ScriptListForKW::getScriptTemplet3065(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1,
                      [] {
                        return addEventSpecialTips(Cond::Chained, tipPages({"script_3133_text_1", "script_3134_text_1",
                                                                            "script_3135_text_1"}));
                      }},
                     {2, [] { return chainedFrames(6, 8); }},
                     {3, [] { return addEventDelay(0.1f); }, kEndsScript}});
}
