#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

enum ContainerType { kChest = 1, kCoffin = 2, kOfferings = 3 };

}  // namespace

Script ScriptList::getScriptTemplet161(int step, int id, int type, int firstChance, int secondChance, int thirdChance) {
  // Chests and coffins may need the breaking tool and keep their loot behind the search button;
  // offerings give theirs at once; every other container decides in one draw at step 10.
  bool mayNeedTool = type == kChest || type == kCoffin;
  bool drawsFirst = mayNeedTool || type == kOfferings;
  auto open = [&] { return mayNeedTool ? addEventNeedCrowbar(80, 1) : addEventSwitch("map4_switch_ScriptTemplet161"); };
  auto firstDraw = [&] {
    return drawsFirst ? addEventProbabilityTriggerRandom(type, firstChance, 0, thirdChance, 2)
                      : addEventDelay(0.1f, 10);
  };
  StepFlags lootFlags =
      type == kOfferings ? kEndsScript : StepFlags{.rollBackStep = -1, .endsScript = true, .goOn = false};
  std::function<EventConditionGroups()> lootGroups;
  if (type != kOfferings) lootGroups = buttonGroup(TriggerButton::Search);
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, open},
       {1, firstDraw},
       {2, [] { return addEventDelay(0.5f); }, {.commitState = true}},
       {3, [&] { return addEventGetRandomItems(type); }, lootFlags, lootGroups},
       {10, [&] { return addEventProbabilityTriggerRandom(type, firstChance, secondChance, thirdChance, 0); },
        kEndsScript},
       {80, [] { return addEventSpecialTips("script_28_text_1", 1, 1); }, kTipStep}});
}
