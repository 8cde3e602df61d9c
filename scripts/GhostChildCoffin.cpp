/*
 * Plays the story of a coffin that takes two offerings and of a keepsake the player may carry
 * afterwards. Laying the offerings sets the statue switch, which opens the coffin's reward choice
 * and is also needed before the ghost can pass on its tile. The keepsake can be given back at the
 * coffin, which removes the blessing, or spent in a story that pays out items. The three scripts
 * share no variables and meet only through the statue switch and the player's items.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kCoffinBackground = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
constexpr const char* kStatueSet = "map1_switch_diaoxiang_jiaowan";
constexpr int kFirstOffering = 158;
constexpr int kSecondOffering = 159;
// The three scripts test for this same item, and two of them take it away, so whichever of those
// runs first leaves the other without it.
constexpr int kKeepsake = 59;
constexpr int kBlessing = 110;
constexpr int kNoOfferings = 6;
constexpr int kCoffinTip = 8;
constexpr int kDone = 20;

Prop one(int itemId) {
  Prop item;
  item.id = itemId;
  item.count = 1;
  return item;
}

}  // namespace

Script ScriptList::getScriptTemplet103(int step, int id) {
  // The finish switch is tested first and goes to the closing block 20. If either offering is
  // missing, the run goes to block 6, which is also where later searches land once block 0 has
  // taken both.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs("map1_ghost_child_finish", false), kDone),
                carryingOne(kFirstOffering, kNoOfferings), carryingOne(kSecondOffering, kNoOfferings)});
  // Block 3 can be entered in two ways, so it has two condition groups. The chained group lets
  // block 2 run straight on into it; the other serves a new search, and sends it to the plain
  // coffin tip while the statue switch is unset.
  auto rewardChoiceGroups = [] {
    EventConditionGroups groups =
        oneGroup({button(TriggerButton::Search), withFallback(switchIs(kStatueSet, true), kCoffinTip)});
    groups.push_back(addEventConditionInVector(chainedOnly()));
    return groups;
  };
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0,
        [] {
          Events events = addEventAction(Cond::Chained, {MyEventAction::creatWithInit(1, false, "", true),
                                                         MyEventAction::creatWithInit(4, false, "lead")});
          events.push_back(addEventLoseItem(kFirstOffering, 1));
          events.push_back(addEventLoseItem(kSecondOffering, 1));
          return events;
        }},
       {1, [] { return addEventSwitch(Cond::Chained, kStatueSet); }},
       {2, [] { return addEventSpecialTipsBG(Cond::Chained, tipPages({{"script_1120_text_1"}}), kCoffinBackground); }},
       {3,
        [] {
          return addEventSelectBox(
              "script_1141_text_1",
              answers({{"script_1125_text_1", -1}, {"script_1126_text_1", 4}, {"script_1200_text_1", -1}}), 1);
        },
        {},
        rewardChoiceGroups},
       {4, [] { return addEventAddBuff(Cond::Chained, kBlessing); }},
       {5, [] { return addEventGetItemsAndPrompt(Cond::Chained, 201); }, kTipStep},
       {kNoOfferings,
        [] {
          // This block asks for the keepsake and falls back to block 3 without it. A first search
          // with neither offerings nor keepsake thus goes 6, 3, 8 and shows just the tip.
          return addEventSelectBox("script_1280_text_1",
                                   answers({{"script_1139_text_1", 7}, {"script_1099_text_1", -1}}));
        },
        {.rollBackStep = 0},
        [] {
          return oneGroup({button(TriggerButton::Search), carryingOne(kKeepsake, 3)});
        }},
       {7,
        [] {
          // Giving the keepsake back also takes away the blessing that block 4 may have granted.
          Events events = addEventSpecialTips(Cond::Chained, tipPages({{"script_1140_text_1"}}));
          events.push_back(addEventLoseItem(kKeepsake, 1));
          events.push_back(addEventRmBuff(kBlessing));
          return events;
        },
        {.rollBackStep = 2, .goOn = false}},
       {kCoffinTip,
        [] {
          return addEventSpecialTipsBG(tipPages({{"script_1115_text_1", 1, 2}}), kCoffinBackground);
        },
        kTipStep, buttonGroup(TriggerButton::Search)},
       {kDone, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet104(int step, int id, Tile tile, int actionId) {
  EventConditionGroups trigger =
      oneGroup({steppedOn(), switchIs(kStatueSet, true), addEventConditionCarryItem(one(kKeepsake), false),
                notFinished({"map1_script_64_59_1023_complete"})});
  auto ghostPasses = [tile, actionId] {
    MyEventAction action = MyEventAction::creatWithInit(actionId, true, "");
    action.secondName = "donghua/046.csb";
    // Turns the tile into the middle point of its 66-unit cell: tile 10, 20 gives 693, 1353.
    action.tile = {tile.x * 66 + 33, tile.y * 66 + 33};
    return addEventAction({action});
  };
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, ghostPasses}, {1, [] { return addEventAddBuff(Cond::Chained, 802); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet105(int step, int id) {
  // Carrying the keepsake is the whole trigger, with no button or step asked for. The story shows
  // texts 1128 to 1137, ten pages, before the item is exchanged.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({carryingOne(kKeepsake, -1)})),
                    {{0, [] { return addEventStory(tipPages(textRun(1128, 1137))); }},
                     {1,
                      [] {
                        Events events = addEventGetItemsAndPrompt(Cond::Chained, 212);
                        events.push_back(addEventLoseItem(kKeepsake, 1));
                        return events;
                      },
                      kEndsScript}});
}
