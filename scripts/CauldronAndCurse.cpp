/*
 * Runs two small chains of the fourth map, joined by switches and not by calls. Searching the spot
 * of 3085 plays its actions and sets a switch, after which the cauldron (3084) gives its loot once
 * and then shows only its text. Script 3088 lays a curse on the party, as a buff and a switch
 * together, and the speaker of 3089 takes both away again, however often he is asked.
 */
#include <string>
#include <utility>

#include "scripts/FourthMapSceneWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

// Goes together with the buff below: 3088 sets both and curseLifted clears both. Clearing the buff
// alone would let the curse return on the next map.
constexpr const char* kCursed = "map4_switch_zuzhou";
constexpr int kCurse = 3500;

Events cauldronText() {
  return KW::addEventSpecialTipsBG(tipPages({"script_3399_text_1"}), tipBackground("ding"));
}

// The curse lifted from the whole party: the key that lays it again on entering a map goes too.
Events curseLifted() {
  // Both removals are events of a single step, so no step boundary falls between them.
  Events events = KW::addEventRemoveSwitch(kCursed);
  events.push_back(KW::addEventRmBuff(kCurse));
  return events;
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3084(int step, int id) {
  // Being constexpr, it can be named in step 13's lambda without a capture.
  constexpr const char* kLooted = "map4_switch_ScriptTemplet3084";
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kLooted, false), 20),
                                           withFallback(switchIs("map4_switch_ScriptTemplet3085", false), 11)});
  // Three states share one trigger. Before 3085 has run, steps 0 and 1 show the text; once its
  // switch is set, 11 to 13 give the loot and set the looted key; from then on the search goes to
  // 20. Both switches are set by that time, and the looted one is listed first.
  return buildSteps(
      step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventDelay(0.1f); }},
       {1, cauldronText, kEndsScript},
       {11, [] { return addEventSpecialTips(tipPages({"empty_string"})); }, {}, buttonGroup(TriggerButton::Search)},
       {12, [] { return addEventGetItemsAndPrompt(3503); }},
       {13, [] { return addEventSwitch(kLooted); }, kEndsScript},
       {20, cauldronText, {}, buttonGroup(TriggerButton::Search)},
       {21, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3085(int step, int id) {
  // The switch that unlocks the cauldron is set in the last step, so the loot stays closed until
  // the actions, the frames and the tip have been played.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, actionsOf({{39, "lead"}})},
                     {2, [] { return addEventDelay(Cond::Chained, 0.01f); }},
                     {3, actionsOf({{10043, ""}})},
                     {4, [] { return framesHere(20, 80); }, {.commitState = true}},
                     {5, [] { return addEventSpecialTips(tipPages({"script_3400_text_1"})); }},
                     {6, [] { return addEventSwitch("map4_switch_ScriptTemplet3085"); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3088(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.01f); }},
                     {1, [] { return addEventProbabilityTrigger(0, 0, 0, kCurse, 100, 100, 0); }},
                     {2, [] { return addEventDelay(0.1f); }},
                     {3,
                      [] {
                        return addEventSpecialTips(Cond::Chained, tipPages({"script_3407_text_1", "script_3408_text_1",
                                                                            "script_3409_text_1"}));
                      }},
                     {4, [] { return addEventAddBuff(kCurse); }},
                     {5, [] { return addEventSwitch(kCursed); }},
                     {6, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3089(int step, int id) {
  constexpr const char* kSpoken = "map4_switch_ScriptTemplet3089";
  const std::string portrait = speakerPortrait("4_bagong_belvor");
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kSpoken, false), 20)});
  // The spoken key is set at step 3, before the curse is lifted at 4. A run cut off between the
  // two loses nothing, because the repeat branch lifts the curse as well at step 21. Each lambda
  // keeps its own copy of the portrait, which is a local of this method.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [portrait] { return portraitLine("script_3410_text_1", portrait, true); }},
                     {2, [portrait] { return portraitLine("script_3411_text_1", portrait, true); }},
                     {3, [] { return addEventSwitch(kSpoken); }},
                     {4, curseLifted},
                     {5, [] { return addEventDelay(0.1f); }, kRestsAtStart},
                     {20,
                      [portrait] { return portraitLine("script_3411_text_1", portrait); },
                      {},
                      buttonGroup(TriggerButton::Search)},
                     // Spoken to before the trap, he still lifts a curse laid since.
                     {21, curseLifted, kRestsAtStart}});
}
