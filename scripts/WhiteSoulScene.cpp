/*
 * Builds three scripts on their own tile: one speaks and transfers when stepped on, one asks a
 * question and then plays a longer scene, and one gives an item once another script is finished.
 * Each hands numbered blocks to buildSteps; they run in number order unless an answer or a
 * fallback names another.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr const char* kWhiteSoul = "map/event/speak/event_speak_baihun.png";

}  // namespace

Script ScriptList::getScriptTemplet107(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0,
                      [] {
                        return addEventSpeak(Cond::Chained,
                                             {MyEventSpeakItem::createWithInit("script_1148_text_1", 104, false)});
                      }},
                     {1,
                      [] {
                        return addEventLenseventTransfer(Cond::Chained, 1.0f, 3.5f, {46, 94}, {46, 94});
                      },
                      kEndsScript}});
}

Script ScriptList::getScriptTemplet108(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        // The first answer names block 1, where the scene goes on; the second
                        // gives -1, a number that no block here has.
                        return addEventSelectBox("script_1319_text_1",
                                                 answers({{"script_1320_text_1", 1}, {"script_1315_text_1", -1}}));
                      }},
                     {1, actionsOf({{39, "lead"}})},
                     {2, [] { return addEventDelay(Cond::Chained, 0.01f); }},
                     {3, actionsOf({{10029, ""}})},
                     {4,
                      [] {
                        return addEventSpeak(
                            Cond::Chained, {MyEventSpeakItem::createWithInit("script_1176_text_1", kWhiteSoul, false),
                                            MyEventSpeakItem::createWithInit("script_1321_text_1", kWhiteSoul, false)});
                      }},
                     {5, actionsOf({{10042, ""}})},
                     {6, [] { return chainedFrames(20, 80); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet113(int step, int id) {
  // The fallback is block 1: while the named script is unfinished, a search shows the tip instead
  // of giving the item. Block 0 ends the script, so the tip never follows the item.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(finished({"map1_script_45_94_1028_complete"}), 1)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventGetItemsAndPrompt(108); }, kEndsScript},
                     {1, [] { return addEventSpecialTips("script_1175_text_1", 1, 1); }, kTipStep,
                      buttonGroup(TriggerButton::Search)}});
}
