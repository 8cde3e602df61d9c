/*
 * Builds two one-shot search scripts for coffins. Both run the opening actions, show text over the
 * coffin background, give the loot group and then finish, so the text comes before the loot.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr const char* kCoffinBackground = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";

}  // namespace

Script ScriptList::getScriptTemplet90(int step, int id, Tile tile, std::vector<std::string> textKeys, int lootGroup) {
  // A run cut short after the opening comes back to the tip behind the button.
  return buildSteps(step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{1, ""}, {4, "lead"}})},
                     {1, [&] { return addEventSpecialTipsBG(tipPages(textKeys), kCoffinBackground); }, kRestHere,
                      buttonOrStraightOn(TriggerButton::Search)},
                     {2, [=] { return addEventGetItemsAndPrompt(Cond::Chained, lootGroup); }},
                     {3, [] { return chainedFrames(12, 13); }, kEndsScript}});
}

// Shows the first text key and no other. textKeys must hold at least one entry, because front() on
// an empty vector is undefined.
Script ScriptList::getScriptTemplet92(int step, int id, std::vector<std::string> textKeys, Tile tile, int lootGroup) {
  // Step 3 runs action 10021 only while item 16 is carried. Without it the run goes to step 4, a
  // short delay, and both steps end the script, so the loot of step 2 is given either way.
  return buildSteps(
      step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search)})),
      {{0,
        [] {
          return addEventAction(
              {MyEventAction::creatWithInit(1, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
        }},
       {1,
        [&] {
          return addEventSpecialTipsBG(Cond::Chained, tipPages({{textKeys.front(), 1, 2}}), kCoffinBackground);
        }},
       {2, [=] { return addEventGetItemsAndPrompt(Cond::Chained, lootGroup); }},
       {3, actionsOf({{10021, ""}}), kEndsScript, [] { return oneGroup({carryingOne(16, 4)}); }},
       {4, [] { return addEventDelay(Cond::Chained, 0.1f); }, kEndsScript}});
}
