#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

Script ScriptList::getScriptTemplet60(int step, int id) {
  // The copy under test is left out of its own group, so this holds once the other three are done.
  EventCondition othersDone = withFallback(finished(FirstMapStoryKeys::searchSpotCompletions()), 2);
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), std::move(othersDone)})),
      {{0, [] { return addEventSpecialTips("script_301_text_1", 1, 1); }},
       {1, [] { return addEventSpecialTips(Cond::Chained, "script_301_text_2", 1, 1); }, kEndsScript},
       {2, [] { return addEventSpecialTips("script_301_text_1", 1, 1); }, kEndsScript,
        buttonGroup(TriggerButton::Search)}});
}
