/*
 * Builds the scripts of the fifth map's boss rooms, doors, rescue cell and level exits. Each
 * method pairs a trigger with numbered blocks, and a failed switch test in the trigger can start
 * the run at a later block instead of at 0. The scripts work together through stored switches:
 * freeing the captive sets kRescued, which silences the tip at the cell and lets one of the exits
 * work. Boss rooms share a single block list, filled in from the table entry for their tile.
 */
#include <string>
#include <utility>
#include <vector>

#include "common/SharedKeys.h"
#include "scripts/LaterMapWords.h"
#include "scripts/Map5BossRooms.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

// Every room fights this same group; the table entries change only tiles and keys.
constexpr int kBossGroup = 502;
// Written by templet 3132, required on by 3126 and required off by 3131.
constexpr const char* kRescued = "map5_save_dorvelin";
// With this tile and direction a transfer on the fifth map goes on to the next random level.
constexpr engine::Vec2 kNextLevel{0, 0};
constexpr int kNextLevelDirection = 99;
constexpr int kAnyMember = 104;  // a speaker drawn among the party

Events pause(float seconds) {
  return KW::addEventDelay(seconds);
}

// Handed over by name as a step maker in 3126 and 3134, so it must go on taking no arguments.
Events toNextLevel() {
  return KW::addEventeventTransfer(Cond::Chained, "map5", kNextLevel, kNextLevelDirection);
}

// The match is exact, so the tile must be the entry's room tile itself; a neighbouring tile gives
// null, which the caller has to check. The pointer leads into the table, not to a copy.
const Map5BossRoom* roomAt(engine::Vec2 tile) {
  for (const Map5BossRoom& room : kMap5BossRooms) {
    if (room.room == tile) return &room;
  }
  return nullptr;
}

// The square around the image tile, but its gap: walled off once the room has opened.
ScriptListBuilders::Tiles squareWithoutGap(const Map5BossRoom& r) {
  // With squareMin (10, 20) the loops visit (10, 20) to (12, 22), nine tiles, and a gap at (11,
  // 22) leaves eight. A gap outside the square would leave all nine in the list.
  ScriptListBuilders::Tiles tiles;
  for (int dy = 0; dy < 3; ++dy) {
    for (int dx = 0; dx < 3; ++dx) {
      const engine::Vec2 tile{r.squareMin.x + static_cast<float>(dx), r.squareMin.y + static_cast<float>(dy)};
      if (!(tile == r.gap)) tiles.push_back(tile);
    }
  }
  return tiles;
}

// The makers hold r by reference, so it has to be a table entry as in both calls below, never a
// local copy. Block 1 names block 2, where the opening of the room begins, and block 50, a bare
// pause that changes nothing. Step 7 sets the gap to 0 and step 11 sets the rest of the square to
// 2, which is why the gap is left out there. Block 14 ends the script, so 20 to 25, the story and
// the way home, are reached only by a jump.
std::vector<StepBlock> bossRoomBlocks(const Map5BossRoom& r) {
  // The switch handler sends the run on to block 20 after the first kill from level 30 on, else to 14.
  return {{0, [] { return pause(0.2f); }},
          {1, [] { return KW::addEventBattle(kBossGroup, 2, 50, -2); }},
          {2, [] { return pause(0.2f); }},
          {3, [&r] { return framesAt(r.gateA, 0, 3); }},
          {4, [&r] { return framesAt(r.gateB, 0, 3); }},
          {5, [&r] { return framesAt(r.image, 10, 50); }},
          {6, [&r] { return framesAt(r.room, 11, 13); }},
          {7, [&r] { return KW::addEventUpdateTilesCanMove(r.gap, 0); }},
          {8, [&r] { return KW::addEventUpdateTilesCanMove(r.room, 0); }},
          {9, [] { return pause(2.0f); }},
          {10, [&r] { return framesAt(r.image, 48, 49); }},
          {11, [&r] { return KW::addEventUpdateTilesCanMove(squareWithoutGap(r), 2); }},
          {12, [&r] { return KW::addEventSwitch(r.bossKey); }},
          {13, [] { return KW::addEventSwitch("map5_killed_one_boss"); }},
          {14, [] { return pause(0.2f); }, kEndsScript},
          {20, [] { return pause(0.2f); }},
          {21,
           [] {
             return KW::addEventAction(actionList({{10059, "lead"}}));
           }},
          {22, [] { return pause(0.2f); }},
          {23, [] { return KW::addEventStory(tipPages(textRun(3502, 3512))); }},
          {24, [] { return pause(0.5f); }},
          {25, [] { return KW::addEventGoHome(Cond::Chained); }, kEndsScript},
          {50, [] { return pause(0.2f); }, kTipStep}};
}

// Shared by templets 3137 and 3138, so a change here alters both doors.
Events doorActions() {
  return KW::addEventAction(actionList({{5, ""}, {6, "lead"}}));
}

}  // namespace

// Works only once the captive is free. The shared switch is written at step 1 because step 2
// already takes the party away from this level.
Script ScriptListForKW::getScriptTemplet3126(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), switchIs(kRescued, true)})),
                    {{0, [] { return pause(0.5f); }},
                     {1, [] { return addEventSwitch(shared_keys::kMap5SaveRandomFlyOpen); }},
                     {2, toNextLevel},
                     {3, [] { return pause(0.2f); }, kTipStep}});
}

// Searching only completes the script; its single block is a short pause with the ending flag.
Script ScriptListForKW::getScriptTemplet3128(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return pause(0.2f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3129(int step, int id, Tile roomTile) {
  Script header = templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()}));
  // Null must be handled before the last line, which dereferences the pointer. The fallback call
  // reads front(), so the room table may not be empty.
  const Map5BossRoom* room = roomAt(roomTile);
  // A tile of no room gets the header alone, counted as the rooms' own, at every step.
  if (!room) return buildSteps(-1, std::move(header), bossRoomBlocks(kMap5BossRooms.front()));
  return buildSteps(step, std::move(header), bossRoomBlocks(*room));
}

// Opens one fixed door from wherever the script stands, once map4_moku_switch is on. The tile
// state changes before the frames, in the same order as the cell door of templet 3132.
Script ScriptListForKW::getScriptTemplet3130(int step, int id) {
  constexpr engine::Vec2 kSealedDoor{64, 149};
  return buildSteps(step,
                    templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), switchIs("map4_moku_switch", true)})),
                    {{0, [] { return pause(0.5f); }},
                     {1, [kSealedDoor] { return addEventUpdateTilesCanMove(kSealedDoor, 0); }},
                     {2, [kSealedDoor] { return framesAt(kSealedDoor, 999, 1000); }},
                     {3, [] { return pause(0.2f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3131(int step, int id) {
  // While the captive is still held, the run shows the tip and closes with a tip step. Once
  // kRescued is on, the test fails and block 50 ends the script without a word.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kRescued, false), 50)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return pause(0.1f); }},
                     {1,
                      [] {
                        return addEventSpecialTipsBG("script_3473_text_1", 1, 1,
                                                     "map/event/special_tips_bg/special_tips_bg_tiemen.jpg");
                      }},
                     {2, [] { return pause(0.1f); }, kTipStep},
                     {50, [] { return pause(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3132(int step, int id) {
  constexpr engine::Vec2 kCellDoor{91, 149};
  // The door opens first, then step 5 records the rescue, and step 6 carries the commit so that it
  // follows the switch. Moving the switch later would put it behind that commit. The tips of step
  // 8 come after both.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return pause(0.5f); }},
                     {1, [] { return addEventSpeak("script_3474_text_1", kAnyMember, "", false); }},
                     {2, [] { return addEventSpeak("script_3475_text_1", kAnyMember, "", false); }},
                     {3, [kCellDoor] { return addEventUpdateTilesCanMove(kCellDoor, 0); }},
                     {4, [kCellDoor] { return framesAt(kCellDoor, 999, 1000); }},
                     {5, [] { return addEventSwitch(kRescued); }},
                     {6, [] { return addEventProbabilityTrigger(0, 0, 0, 5038, 100, 0, 0); }, {.commitState = true}},
                     {7, [] { return pause(0.2f); }},
                     {8, [] { return addEventSpecialTips(Cond::Chained, tipPages(textRun(3476, 3478))); }},
                     {9, [] { return pause(0.1f); }},
                     {10, [] { return pause(0.2f); }, kEndsScript}});
}

// One step on the trigger tile animates two other tiles in turn with the same frame values. The
// last block ends the script.
Script ScriptListForKW::getScriptTemplet3133(int step, int id, Tile firstTile, Tile secondTile) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return pause(0.5f); }},
                     {1, [firstTile] { return framesAt(firstTile, 6, 75); }},
                     {2, [secondTile] { return framesAt(secondTile, 6, 75); }},
                     {3, [] { return pause(0.2f); }, kEndsScript}});
}

// The same exit as templet 3126, except that the caller names the switch that unlocks it and no
// further switch is written before the transfer.
Script ScriptListForKW::getScriptTemplet3134(int step, int id, std::string key) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), switchIs(key, true)})),
                    {{0, [] { return pause(0.5f); }}, {1, toNextLevel}, {2, [] { return pause(0.2f); }, kTipStep}});
}

Script ScriptListForKW::getScriptTemplet3137(int step, int id) {
  // The key holds no tile, so it is common to all doors that use this templet. The first one
  // searched plays blocks 0 to 11 with the buff and the story; with the key on, a search starts at
  // 12 and only opens the tile and changes its frames.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(shared_keys::kMap1SwitchZuzhou, false), 12)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return pause(0.5f); }},
                     {1, [] { return addEventSwitch(shared_keys::kMap1SwitchZuzhou); }},
                     {2, doorActions},
                     {3, [] { return pause(0.5f); }},
                     {4, [] { return addEventUpdateTilesCanMove(kOwnTile, 0); }, {.commitState = true}},
                     {5, [] { return pause(0.1f); }},
                     {6,
                      [] {
                        return addEventAction(actionList({{10058, "lead"}}));
                      }},
                     {7, [] { return pause(0.1f); }},
                     {8, [] { return addEventAddBuff(4027); }},
                     {9, [] { return pause(1.5f); }},
                     {10, [] { return addEventStory(tipPages(textRun(3486, 3491))); }},
                     {11, [] { return pause(0.2f); }, kEndsScript},
                     {12, [] { return addEventUpdateTilesCanMove(kOwnTile, 0); }},
                     {13, [] { return ownFrames(1999, 2000); }},
                     {14, [] { return pause(0.2f); }, kEndsScript}});
}

// Opens its own tile without any switch, then changes frames elsewhere.
Script ScriptListForKW::getScriptTemplet3138(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, doorActions},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, [] { return chainedFrames(1799, 1800); }},
                     {3,
                      [] {
                        // A fixed tile, independent of where the script stands, so moving the door
                        // on the map does not move this change.
                        return framesAt({219, 75}, 73, 74, true);
                      }},
                     {4, [] { return pause(0.1f); }, kEndsScript}});
}
