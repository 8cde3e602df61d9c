#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr int kDoorItem = 66;
constexpr const char* kDoorText = "script_1266_text_1";
constexpr const char* kOpenAnswer = "script_1172_text_1";
constexpr const char* kDoorPicture = "map/event/special_tips_bg/special_tips_bg_men.jpg";
constexpr int kNoDiscussion = -1;
constexpr int kWithoutTheItem = 14;

}  // namespace

Script ScriptListForTQ::getScriptTemplet8028(int step, int id) {
  // With the item the search opens a choice; its one answer opens the door for good and takes one
  // item. Without it the same button shows the door's tip, and the next look asks again.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), carryingOne(kDoorItem, kWithoutTheItem)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0,
                      [] {
                        return addEventSelectBox(kDoorText, answers({{kOpenAnswer, 1}}), kNoDiscussion);
                      }},
                     {1,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{5, ""}, {6, "lead"}}));
                      }},
                     {2, [] { return chainedFrames(1799, 1800); }},
                     {3,
                      [] {
                        Events events = chainedOwnTileState(0);
                        events.push_back(addEventLoseItem(kDoorItem, 1));
                        return events;
                      }},
                     {4, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {kWithoutTheItem, [] { return addEventSpecialTipsBG(kDoorText, 1, 1, kDoorPicture); }, kTipStep,
                      buttonGroup(TriggerButton::Search)}});
}
