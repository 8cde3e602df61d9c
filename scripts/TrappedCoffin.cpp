/*
 * Builds the script of a searched coffin that offers two choices. Each choice is a run of steps of
 * its own, and both close with the same trap and the same record.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

// The select box jumps to this number and to kFight, so each must stay the number of its branch's
// first block.
constexpr int kTakeIt = 10;
constexpr int kFight = 20;

// Kind 1000 with only the trap chance set: the trap with buff 181 always springs.
std::function<SL::Events()> trapSprings() {
  return [] { return SL::addEventProbabilityTrigger(1000, 0, 0, 0, 0, 181, 100); };
}

// The update rides in the delay's event list, so both belong to one step. The flag ends the script
// here, which keeps step 14 from running on into the fight at 20.
StepBlock entryRecorded(int step) {
  return {step,
          [] {
            SL::Events events = SL::addEventDelay(Cond::Chained, 0.1f);
            events.push_back(SL::addEventUpdateBwl("bwl_str_123", true, true));
            return events;
          },
          kEndsScript};
}

}  // namespace

// Taking runs 10 to 14, with buff 147 before the trap. Fighting runs 20 to 25, where the battle
// names 22 as the step that hands out the items, ahead of the trap. The battle's roll back step is
// 1, so the opening actions of step 0 are left out.
Script ScriptList::getScriptTemplet153(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{46, ""}, {4, "lead"}})},
                     {1,
                      [] {
                        return addEventSpecialTipsBG(tipPages({{"script_302_text_1"}, {"script_302_text_2"}}),
                                                     "map/event/special_tips_bg/special_tips_bg_guancai.jpg");
                      }},
                     {2,
                      [] {
                        return addEventSelectBox("script_302_text_3", answers({{"script_302_text_4", kTakeIt},
                                                                               {"script_302_text_5", kFight}}));
                      }},
                     {kTakeIt, [] { return addEventSpecialTips(Cond::Chained, "script_302_text_6", 1, 1); }},
                     {11, [] { return addEventDelay(0.1f); }},
                     {12, [] { return addEventAddBuff(Cond::Chained, 147); }},
                     {13, trapSprings()},
                     entryRecorded(14),
                     {kFight, [] { return addEventSpecialTips(Cond::Chained, "script_302_text_7", 1, 1); }},
                     {21, [] { return addEventBattle(Cond::Chained, 14, 22, -2, -2); }, {.rollBackStep = 1}},
                     {22, [] { return addEventGetItemsAndPrompt(Cond::Chained, 50); }},
                     {23, [] { return addEventSpecialTips("script_302_text_8", 1, 1); }},
                     {24, trapSprings()},
                     entryRecorded(25)});
}
