/*
 * Builds the scripts of a few doors and passages. Two are searched and either describe themselves
 * or open once their conditions hold, one reuses another template unchanged, and one closes a
 * passage when it is stepped on. Tile state 0 opens the way and state 3 shuts it.
 */
#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr engine::Vec2 kShutPassage{98, 25};

}  // namespace

Script ScriptList::getScriptTemplet74(int step, int id) {
  // The switch has no fallback step, so once it is set this search is simply no longer offered.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs("map1_9_82_grid_game_switch", false)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0,
                      [] {
                        return addEventSpecialTipsBG("script_1070_text_1", 1, 1,
                                                     "map/event/special_tips_bg/special_tips_bg_men.jpg");
                      },
                      kEndsScript}});
}

Script ScriptList::getScriptTemplet75(int step, int id) {
  return getScriptTemplet9(step, id);
}

Script ScriptList::getScriptTemplet86(int step, int id) {
  // Until the search spots are finished, the press goes to step 3, which shows a tip and leaves
  // the door shut.
  EventCondition spotsSearched = withFallback(finished(FirstMapStoryKeys::searchSpotCompletions()), 3);
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), std::move(spotsSearched)})),
      {{0, actionsOf({{5, ""}, {6, "lead"}})},
       {1, [] { return chainedOwnTileState(0); }},
       {2, [] { return chainedFrames(1799, 1800); }, kEndsScript},
       {3, [] { return addEventSpecialTips("script_338_text_1", 1, 1); }, kTipStep,
        buttonGroup(TriggerButton::Search)}});
}

Script ScriptList::getScriptTemplet91(int step, int id) {
  // The header gets the same tile that step 0 shuts, because chainedFrames in step 1 takes no tile
  // of its own.
  return buildSteps(step, templetHeader(id, kOneShot, kShutPassage, oneGroup({steppedOn()})),
                    {{0, [] { return addEventUpdateTilesCanMove(kShutPassage, 3); }},
                     {1, [] { return chainedFrames(1, 3); }},
                     {2, [] { return addEventSpecialTips(Cond::Chained, "script_1206_text_1", 2, 1); }, kEndsScript}});
}
