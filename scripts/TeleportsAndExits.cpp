/*
 * Builds the scripts of teleport points, the way home and a fog-covered area, all but one of them
 * triggered by stepping on the tile. The teleport script registers its own point before it opens
 * the list of points. The constant table and the two helpers supply the list and the fog tiles
 * when a step asks for them.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr int kAlwaysAgain = 9999;

struct TeleportPoint {
  engine::Vec2 tile;
  const char* switchKey;
  int direction;
};

// The numbers in a key are not the target tile: {53, 11} goes with map1_transfer_54_11. Neither
// can be derived from the other.
constexpr TeleportPoint kTeleportPoints[] = {
    {{53, 11}, "map1_transfer_54_11", 4}, {{91, 25}, "map1_transfer_92_25", 4}, {{21, 48}, "map1_transfer_21_49", 3},
    {{53, 76}, "map1_transfer_53_77", 3}, {{20, 96}, "map1_transfer_20_97", 3}, {{113, 85}, "map1_transfer_113_84", 1},
};

MyEventListTransfer teleportList() {
  MyEventListTransfer list;
  for (const TeleportPoint& point : kTeleportPoints)
    list.items.push_back(MyEventListTransferItem::create("map1", point.tile, point.switchKey, point.direction));
  return list;
}

// Two single tiles at x 64, then a block five wide and three high: 2 + 15 = 17 tiles.
ScriptList::Tiles fogBlock() {
  ScriptList::Tiles tiles{{64, 12}, {64, 13}};
  for (int y = 14; y <= 16; ++y) {
    for (int x = 62; x <= 66; ++x) tiles.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  return tiles;
}

}  // namespace

// The switch is set in step 0, ahead of the list in step 2, so the point just stepped on is
// already registered when the list opens.
Script ScriptList::getScriptTemplet84(int step, int id, std::string switchKey) {
  return buildSteps(step, templetHeader(id, kAlwaysAgain, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [&] { return addEventSwitch(switchKey); }},
                     {1, [] { return addEventDelay(Cond::Chained, 0.5f); }},
                     {2, [] { return addEventListTransfer(Cond::Chained, teleportList()); }},
                     {3, [] { return addEventDelay(Cond::Chained, 1.0f); }, kTipStep}});
}

Script ScriptList::getScriptTemplet81(int step, int id) {
  // Going home leaves the map before the step ends, so the exit is never counted complete.
  return buildSteps(step, templetHeader(id, kAlwaysAgain, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventeventTransfer(Cond::Chained, "home", kOwnTile); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet82(int step, int id, std::vector<std::string> textKeys) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventOpenFog(fogBlock()); }},
                     {1, [&] { return addEventSpecialTips(Cond::Chained, tipPages(textKeys)); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet83(int step, int id) {
  // With no trigger groups and no blocks the result is a bare header. The explicit empty span
  // selects the span overload of buildSteps.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}
