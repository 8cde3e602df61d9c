/*
 * Builds the scripts of two locked doors and of the plate that opens one of them. The plate opens
 * its door from a distance and then sets a switch, which the door's own script reads to stop
 * showing its tip. The other door needs a key, which is used up on opening, and remembers through
 * a second switch that it has been seen.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kDoorPicture = "map/event/special_tips_bg/special_tips_bg_men.jpg";
constexpr const char* kPlateSwitch = "map1_switch_70_15";
constexpr const char* kKeyDoorSeen = "map1_switch_bwl_51_14";
constexpr engine::Vec2 kPlateDoor{70, 15};
constexpr int kKey = 66;
constexpr int kNoKey = 14;

SL::Events doorTip(const char* key) {
  return SL::addEventSpecialTipsBG(key, 1, 1, kDoorPicture);
}

}  // namespace

Script ScriptList::getScriptTemplet97(int step, int id) {
  // While the switch is unset, step 0 repeats the tip on each search. Once the plate has set it,
  // the condition falls back to step 1, which ends the script.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kPlateSwitch, false), 1)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return doorTip("script_1105_text_1"); }, kRestsAtStart},
                     {1, [] { return addEventDelay(0.005f); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet98(int step, int id) {
  // The switch comes last, after the door's tile and picture have changed, so templet 97 does not
  // retire before the door is open.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
      {{0, [] { return chainedFrames(6, 8); }},
       {1, [] { return addEventUpdateTilesCanMove(Cond::Chained, kPlateDoor, 0); }},
       {2, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kPlateDoor, 1799, 1800)); }},
       {3, [] { return addEventSpecialTips("script_4002_text_1", 1, 1); }},
       {4, [] { return addEventSwitch(Cond::Chained, kPlateSwitch); }, kEndsScript}});
}

// Without the key the run goes 14, 15 and then, if the door is new, 10 and 11; on later visits 15
// passes and leads to 16. Both ways rest at the start and do not end the script, so the door can
// still be opened once the key is found.
Script ScriptList::getScriptTemplet112(int step, int id) {
  // Without the key the memorandum entry is recorded on the first visit only.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), carryingOne(kKey, kNoKey)})),
      {{0,
        [] {
          return addEventSelectBox("script_1171_text_1", answers({{"script_1172_text_1", 1}}), -1);
        }},
       {1,
        [] {
          return addEventAction(Cond::Chained, actionList({{5, ""}, {6, "lead"}}));
        }},
       {2,
        [] {
          Events events = chainedFrames(1799, 1800);
          events.push_back(addEventUpdateBwl("bwl_str_105", true, false));
          return events;
        }},
       {3,
        [] {
          Events events = chainedOwnTileState(0);
          events.push_back(addEventLoseItem(kKey, 1));
          return events;
        }},
       {4, [] { return addEventDelay(0.1f); }, kEndsScript},
       {10, [] { return addEventSwitch(kKeyDoorSeen); }},
       {11,
        [] {
          Events events = addEventDelay(0.1f);
          events.push_back(addEventUpdateBwl("bwl_str_105", true, true));
          return events;
        },
        kRestsAtStart},
       {kNoKey, [] { return doorTip("script_1171_text_1"); }, {}, buttonGroup(TriggerButton::Search)},
       {15,
        [] { return addEventDelay(0.01f); },
        {},
        [] { return oneGroup({withFallback(switchIs(kKeyDoorSeen, true), 10)}); }},
       {16, [] { return addEventDelay(0.1f); }, kRestsAtStart}});
}
