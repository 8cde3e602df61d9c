/*
 * Builds two one-time search scripts: a note that leads into a battle, and a captive who is freed
 * with a key and joins the team. Both number their steps so that the normal path runs straight
 * through to an ending step, while the exceptional cases (an escape, a run cut short, a missing
 * key) jump to blocks placed behind that end. Those blocks wait for a new press of the search
 * button.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

// Passed to the battle as the step for an escape and also used as that block's number, so the two
// cannot drift apart.
constexpr int kEscaped = 8;
// Steps 2 and 8 roll back to this block. Its delay names 3 as the next step, so a new press goes
// straight to the battle and skips steps 0 to 2.
constexpr int kTryAgain = 9;
constexpr int kKey = 22;
// The same number identifies the speaker of the three lines and the member who joins.
constexpr int kFreed = 1;

}  // namespace

Script ScriptList::getScriptTemplet79(int step, int id) {
  // Once the note is read, an escape or a run cut short offers the fight again, not the note and
  // its item.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, actionsOf({{13, "lead"}})},
       {1,
        [] {
          Events events =
              addEventSpecialTipsBG(Cond::Chained, tipPages({{"script_1267_text_1"}, {"script_1279_text_1"}}),
                                    "map/event/special_tips_bg/special_tips_bg_zitiao.jpg");
          // The count is negative, unlike the 1 that uses up the key in templet 80, so the item is
          // gained. It belongs to step 1, ahead of the rollback point in step 2, and a repeated
          // fight does not give it again.
          events.push_back(addEventLoseItem(106, -1));
          return events;
        }},
       {2, [] { return addEventDelay(0.1f); }, {.rollBackStep = kTryAgain}},
       {3, [] { return addEventBattle(Cond::Chained, 12, 4, -1, kEscaped); }},
       {4, [] { return chainedFrames(7, 8); }},
       {5,
        [] {
          return addEventSpecialTips(Cond::Chained, tipPages({{"script_1077_text_1"}, {"script_1078_text_1"}}));
        }},
       {6, [] { return addEventDelay(0.1f); }},
       {7, [] { return addEventDelay(0.1f); }, kEndsScript},
       {kEscaped, [] { return chainedFrames(2, 3); }, {.rollBackStep = kTryAgain, .goOn = false}},
       {kTryAgain, [] { return addEventDelay(0.1f, 3); }, kRestHere, buttonGroup(TriggerButton::Search)}});
}

Script ScriptList::getScriptTemplet80(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), carryingOne(kKey, 10)})),
      {{0,
        [] {
          return addEventSelectBox(Cond::Chained, "script_1263_text_1", answers({{"script_1264_text_1", 1}}));
        }},
       {1,
        [] {
          // Reached through the answer in step 0, so the key is spent only after the player
          // agrees. Without the key the trigger goes to block 10, which only shows a tip.
          Events events = addEventDelay(Cond::Chained, 0.1f);
          events.push_back(addEventLoseItem(kKey, 1));
          return events;
        }},
       {2,
        [] {
          return addEventAction(Cond::Chained, actionList({{10028, ""}}));
        }},
       {3,
        [] {
          return addEventSpeak(Cond::Chained, {MyEventSpeakItem::createWithInit("script_1101_text_1", kFreed, false),
                                               MyEventSpeakItem::createWithInit("script_1102_text_1", kFreed, false),
                                               MyEventSpeakItem::createWithInit("script_1103_text_1", kFreed, false)});
        }},
       {4,
        [] {
          return addEventAction(Cond::Chained, actionList({{31, ""}, {34, ""}}));
        }},
       {5, [] { return addEventGetItemsAndPrompt(Cond::Chained, 207); }},
       {6, [] { return chainedFrames(7, 8); }},
       {7, [] { return addEventJoinTeam(Cond::Chained, kFreed); }},
       {8,
        [] {
          return addEventUpdateTilesCanMove(Cond::Chained, Tile{71, 15}, 0);
        }},
       {9,
        [] {
          Events events = addEventUpdateTilesCanMove(Cond::Chained, Tile{72, 15}, 0);
          events.push_back(addEventUpdateBwl("bwl_str_102", true, true));
          return events;
        },
        kEndsScript},
       {10, [] { return addEventSpecialTips("script_1288_text_1", 1, 1); }, kTipStep,
        buttonGroup(TriggerButton::Search)}});
}
