/*
 * Builds step tables for the second map: transfer points, search spots that roll for loot or a
 * fight, a door that takes a key, and a dark room. A method hands buildSteps the current step, a
 * header with the starting conditions, and blocks numbered by step; a condition's fallback number
 * starts the run at a later block. 1035 is 1036 with fixed values. 1037 and 1038 share the switch
 * kDarkRoomOpen: one needs it off and sets it, the other needs it on and removes it, so entering
 * and leaving take turns.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

constexpr int kEveryVisit = 9999;
constexpr const char* kDoorPicture = "map/event/special_tips_bg/special_tips_bg_men.jpg";
constexpr const char* kDarkRoomOpen = "map2_switch_anfang_open";
constexpr const char* kDarkRoomSpoken = "map2_switch_anfang_speak";
constexpr engine::Vec2 kDarkRoom{61, 8};
constexpr int kRandomMember = 104;  // a random party member other than character 11
constexpr int kKey = 66;
constexpr int kBreakingTool = 17;
constexpr int kBreakable = 2;

// Each key carries the coordinates of a tile next to the point's own: {10, 15} goes with 11_15 and
// {50, 34} with 50_33. The offset differs from row to row, so a key cannot be worked out from the
// tile.
constexpr TransferPoint kPoints[] = {{{10, 15}, "map2_transfer_11_15", 4},
                                     {{50, 34}, "map2_transfer_50_33", 1},
                                     {{42, 70}, "map2_transfer_41_70", 2},
                                     {{9, 73}, "map2_transfer_8_73", 2},
                                     {{75, 46}, "map2_transfer_75_45", 1}};

}  // namespace

Script ScriptListForKW::getScriptTemplet1031(int step, int id, std::string pointKey) {
  return transferPoint(step, id, kEveryVisit, pointKey, "map2", kPoints);
}

Script ScriptListForKW::getScriptTemplet1032(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(11, 24)); }, kEndsScript}});
}

// Without item 66 the trigger falls back to step 14, whose tip rests at the start, so the door can
// be tried again. With it the run is 0, 1, 2, 3, 4, and the single answer of step 0 leads to step
// 1.
Script ScriptListForKW::getScriptTemplet1033(int step, int id, Tile door) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), carryingOne(kKey, 14)});
  return buildSteps(step, templetHeader(id, kOneShot, door, std::move(trigger)),
                    {{0,
                      [] {
                        return addEventSelectBox("script_1266_text_1", answers({{"script_1172_text_1", 1}}), -1);
                      }},
                     {1,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{5, ""}, {6, "lead"}}));
                      }},
                     {2, [] { return chainedFrames(1799, 1800); }},
                     {3,
                      [] {
                        // Freeing the tile and taking the key share one step, so no step boundary
                        // lies between them at which a run could stop with the door open and the
                        // key still carried.
                        Events events = chainedOwnTileState(0);
                        events.push_back(addEventLoseItem(kKey, 1));
                        return events;
                      }},
                     {4, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {14, [] { return addEventSpecialTipsBG("script_1266_text_1", 1, 1, kDoorPicture); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet1034(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventProbabilityTrigger(0, 0, 0, 93, 100, 120, 0); }},
                     {1,
                      [] {
                        Events events = addEventDelay(0.01f);
                        events.push_back(addEventUpdateBwl("bwl_str_126", true, true));
                        return events;
                      },
                      kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet1035(int step, int id) {
  return getScriptTemplet1036(step, id, kBreakable, 0, 0, 53, 100, 120, 0);
}

// The kind picks both the button and the need for a tool. Kind 2 wants the breaking button and
// item 17, and without the item goes to step 5, a tip that gives no loot; another kind takes the
// search button and has no fallback to step 5.
Script ScriptListForKW::getScriptTemplet1036(int step, int id, int kind, int battleGroup, int battleChance,
                                             int lootGroup, int lootChance, int buff, int buffChance) {
  // Only a breakable object asks for the breaking tool; any other kind is a plain search spot.
  EventConditionGroups trigger = kind == kBreakable
                                     ? oneGroup({button(TriggerButton::Breaking), carryingOne(kBreakingTool, 5)})
                                     : oneGroup({button(TriggerButton::Search)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0,
                      [=] {
                        return addEventProbabilityTrigger(kind, battleGroup, battleChance, lootGroup, lootChance, buff,
                                                          buffChance);
                      },
                      {.commitState = true}},
                     // The loot is kept at step 0's end: a run cut off after it takes up here, so it
                     // is not found twice.
                     {1, [] { return addEventDelay(0.5f); }, kRestHere},
                     {2, [] { return addEventShowSpecialMessage("script_2116_text_1"); }, kEndsScript},
                     {5, [] { return addEventSpecialTips("script_28_text_1", 1, 1); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Breaking)}});
}

// The first entry finds kDarkRoomSpoken off and runs 9 to 14, with a spoken line; step 13 turns
// that switch on, so later entries run 0 to 3. Both paths set kDarkRoomOpen before the dark room
// starts, which is what lets 1038 lead out again, so a change to one path usually belongs in the
// other too.
Script ScriptListForKW::getScriptTemplet1037(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({steppedOn(), withFallback(switchIs(kDarkRoomSpoken, true), 9), switchIs(kDarkRoomOpen, false)});
  return buildSteps(step, templetHeader(id, kEveryVisit, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return addEventSwitch(kDarkRoomOpen); }},
                     {2, [] { return addEventStartDarkroom(kDarkRoom); }},
                     {3, [] { return addEventDelay(0.3f); }, kEndsScript},
                     {9, [] { return addEventDelay(0.5f); }},
                     {10, [] { return addEventSpeak("script_2124_text_1", kRandomMember, "", false); }},
                     {11, [] { return addEventSwitch(kDarkRoomOpen); }},
                     {12, [] { return addEventStartDarkroom(kDarkRoom); }},
                     {13, [] { return addEventSwitch(kDarkRoomSpoken); }},
                     {14, [] { return addEventDelay(0.3f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet1038(int step, int id) {
  return buildSteps(step,
                    templetHeader(id, kEveryVisit, kOwnTile, oneGroup({steppedOn(), switchIs(kDarkRoomOpen, true)})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return addEventRemoveSwitch(kDarkRoomOpen); }},
                     {2, [] { return addEventEndDarkroom(kDarkRoom); }},
                     {3, [] { return addEventDelay(0.3f); }, kEndsScript}});
}

// The roll gives battle group 4 a chance of 100 and loot group 221 a chance of 0, so the items
// come from step 2 instead, after a second search. Step 1 commits the state, so a run cut off
// after it takes up at the loot and not at the fight.
Script ScriptListForKW::getScriptTemplet1039(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventProbabilityTrigger(0, 4, 100, 221, 0, 120, 0); }},
                     {1, [] { return addEventDelay(Cond::Chained, 0.5f); }, {.commitState = true}},
                     {2,
                      [] { return addEventGetItems(221); },
                      {.rollBackStep = -1, .endsScript = true, .goOn = false},
                      buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet1040(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
      {{0, [] { return addEventDelay(0.5f); }},
       {1, [] { return addEventSpeak(Cond::Chained, "script_2129_text_1", kRandomMember, "", false); }, kEndsScript}});
}
