/*
 * Builds the steps of a short exchange: the ape speaks, item 213 is given and one token is taken.
 * The search trigger picks the entry: the plain path runs from block 0 to block 2, while blocks 3
 * and 4 hold the lines named as fallbacks for a lacking token and for unfinished scripts.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kApe = "map/event/speak/event_speak_baiyuan.png";
constexpr int kToken = 204;
constexpr StepFlags kWaits = kRestsAtStart;

// The returned closure keeps the pointer, not a copy of the text, so key must outlive it; the
// callers here pass string literals.
std::function<SL::Events()> apeSays(const char* key) {
  return [key] { return SL::addEventSpeak(key, -1, kApe, false); };
}

}  // namespace

Script ScriptList::getScriptTemplet120(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs("map1_dabaibaiyuan", true), carryingOne(kToken, 3),
                withFallback(finished({"map1_script_20_23_304_complete", "map1_script_20_20_305_complete",
                                       "map1_script_20_17_306_complete", "map1_script_20_14_307_complete",
                                       "map1_script_26_23_308_complete", "map1_script_26_17_309_complete"}),
                             4)});
  return buildSteps(step, templetHeader(id, kOneShot, {23, 20}, std::move(trigger)),
                    {{0, apeSays("script_1187_text_1"), {}, buttonGroup(TriggerButton::Search)},
                     {1,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{10018, ""}}));
                      }},
                     {2,
                      [] {
                        Events events = addEventGetItemsAndPrompt(Cond::Chained, 213);
                        // Gift and payment share one event list, so block 2, which ends the
                        // script, contains both.
                        events.push_back(addEventLoseItem(kToken, 1));
                        return events;
                      },
                      kEndsScript},
                     {3, apeSays("script_1180_text_1"), kWaits, buttonGroup(TriggerButton::Search)},
                     {4, apeSays("script_1194_text_1"), kWaits, buttonGroup(TriggerButton::Search)}});
}
