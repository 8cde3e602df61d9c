/*
 * Holds two scripts that wait for another script to finish: one shows a different tip until then,
 * the other hands out left-over items when its tile is kicked.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr const char* kCauldronBackground = "map/event/special_tips_bg/special_tips_bg_ding.jpg";

}  // namespace

Script ScriptList::getScriptTemplet154(int step, int id) {
  // Until the named script has finished, a look goes to block 10, which shows its own tip and
  // leaves the switch of block 2 unset.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Watch), withFallback(finished({"map1_script_45_94_1028_complete"}), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventSpecialTipsBG(tipPages({{"script_1322_text_1"}}), kCauldronBackground); }},
                     {1, [] { return addEventDelay(Cond::Chained, 0.5f); }},
                     {2,
                      [] {
                        Events events = addEventSwitch(Cond::Chained, "map1_switch_baizang_ding");
                        events.push_back(addEventUpdateBwl("bwl_str_124", true, true));
                        return events;
                      },
                      kEndsScript},
                     {10, [] { return addEventSpecialTipsBG(tipPages({{"script_1153_text_1"}}), kCauldronBackground); },
                      kTipStep, buttonGroup(TriggerButton::Watch)}});
}

Script ScriptList::getScriptTemplet999(int step, int id, Tile tile) {
  // With no keys the test reads the first script listed on the tile.
  constexpr int kAgainAndAgain = 999;
  // The finished test has no fallback block, so a kick before the other script is done starts
  // nothing. The header takes the caller's tile, since the script is not tied to its own.
  return buildSteps(step,
                    templetHeader(id, kAgainAndAgain, tile, oneGroup({button(TriggerButton::Kick), finished({})})),
                    {{0, [] { return addEventGetItems(kLeftOverItems); }, kEndsScript}});
}
