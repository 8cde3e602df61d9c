#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/TogglePaths.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using engine::Vec2;

struct RingTile {
  Vec2 tile;
  const char* key;
};

// Ring order around (55, 75); neighbours in the ring are neighbours on the floor, 7 and 0 too.
constexpr std::array<RingTile, 8> kRing{{
    {{56, 76}, "map2_56_76_grid_game_switch"},
    {{56, 75}, "map2_56_75_grid_game_switch"},
    {{56, 74}, "map2_56_74_grid_game_switch"},
    {{55, 74}, "map2_55_74_grid_game_switch"},
    {{54, 74}, "map2_54_74_grid_game_switch"},
    {{54, 75}, "map2_54_75_grid_game_switch"},
    {{54, 76}, "map2_54_76_grid_game_switch"},
    {{55, 76}, "map2_55_76_grid_game_switch"},
}};

// Each ring tile's picture is repeated five tiles to the west, around the tomb.
constexpr Vec2 mirrorOf(Vec2 tile) {
  return {tile.x - 5, tile.y};
}

constexpr StepFlags kRunEnds{.goOn = false};

TQ::Events frames(Vec2 tile, bool set) {
  return TQ::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(tile, set ? 6 : 0, set ? 8 : 3));
}

// Four blocks from `s`: the key, then the ring tile's and the mirror tile's frames.
void flipBlocks(std::vector<StepBlock>& blocks, int s, const RingTile& t, bool set) {
  blocks.push_back({s, [&t, set] { return set ? TQ::addEventSwitch(t.key) : TQ::addEventRemoveSwitch(t.key); }});
  blocks.push_back({s + 1, [&t, set] { return frames(t.tile, set); }});
  blocks.push_back({s + 2, [&t, set] { return frames(mirrorOf(t.tile), set); }});
}

// A press flips the tile, its predecessor and its successor on the ring, once each.
Script ringPress(int step, int id, int index) {
  const RingTile* flipped[] = {&kRing[index], &kRing[(index + 7) % 8], &kRing[(index + 1) % 8]};
  TogglePaths paths = togglePaths(
      {flipped[0]->key, flipped[1]->key, flipped[2]->key}, 4,
      [&](std::vector<StepBlock>& blocks, int s, int j, bool set) { flipBlocks(blocks, s + 1, *flipped[j], set); });
  EventConditionGroups trigger =
      oneGroup({steppedOn(), withFallback(switchIs(kRing[index].key, false), paths.clearPath)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), paths.blocks);
}

constexpr const char* kTombSwitch = "map2_53_77_pellas_switch";
constexpr const char* kTombSprite = "d_sprite_3300_4950";
constexpr Vec2 kTomb{50, 75};
constexpr int kTombBattle = 163;
constexpr std::array<Vec2, 5> kReturnTiles{{{53, 77}, {53, 76}, {53, 75}, {53, 74}, {53, 73}}};
constexpr int kFacingWest = 4;

}  // namespace

Script ScriptListForTQ::getScriptTemplet8015(int step, int id, int, std::string) {
  return ringPress(step, id, 0);
}

Script ScriptListForTQ::getScriptTemplet8016(int step, int id, int, std::string) {
  return ringPress(step, id, 1);
}

Script ScriptListForTQ::getScriptTemplet8017(int step, int id, int, std::string) {
  return ringPress(step, id, 2);
}

Script ScriptListForTQ::getScriptTemplet8018(int step, int id, int, std::string) {
  return ringPress(step, id, 3);
}

Script ScriptListForTQ::getScriptTemplet8019(int step, int id, int, std::string) {
  return ringPress(step, id, 4);
}

Script ScriptListForTQ::getScriptTemplet8020(int step, int id, int, std::string) {
  return ringPress(step, id, 5);
}

Script ScriptListForTQ::getScriptTemplet8021(int step, int id, int, std::string) {
  return ringPress(step, id, 6);
}

Script ScriptListForTQ::getScriptTemplet8022(int step, int id, int, std::string) {
  return ringPress(step, id, 7);
}

Script ScriptListForTQ::getScriptTemplet8023(int step, int id, int returnTileIndex) {
  // A whole ring lets the party by; any clear key falls to the battle. A loss or an escape sends
  // the party back out by its return tile; a win quiets all five tomb scripts for good.
  auto wholeRing = [] {
    std::vector<EventCondition> keys;
    for (const RingTile& t : kRing) keys.push_back(withFallback(switchIs(t.key, true), 2));
    return oneGroup(std::move(keys));
  };
  const Vec2 back = kReturnTiles[std::clamp(returnTileIndex, 0, static_cast<int>(kReturnTiles.size()) - 1)];
  constexpr StepFlags kPasses{.goOn = false};
  constexpr StepFlags kBeaten{.endsScript = true, .goOn = false};
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), withFallback(switchIs(kTombSwitch, false), 5)})),
      {{0, [] { return addEventDelay(0.5f); }},
       {1, [] { return addEventDelay(0.005f); }, kPasses, wholeRing},
       {2, [] { return addEventDelay(0.5f); }},
       {3,
        [] {
          return addEventAction(Cond::Chained, actionList({{10052, kTombSprite}}));
        }},
       {4, [] { return addEventDelay(0.05f); }},
       {5, [] { return addEventBattle(Cond::Chained, kTombBattle, 6, 11, 11); }},
       {6, [] { return addEventSwitch(kTombSwitch); }},
       {7,
        [] {
          return addEventAction(Cond::Chained, actionList({{10053, kTombSprite}}));
        }},
       {8, [] { return frames(kTomb, true); }, kBeaten},
       {11,
        [] {
          return addEventAction(Cond::Chained, actionList({{10053, kTombSprite}}));
        }},
       {12, [back] { return addEventeventTransfer(Cond::Chained, "map2", back, kFacingWest); }},
       {13, [] { return addEventDelay(0.5f); }, kPasses}});
}

Script ScriptListForTQ::getScriptTemplet8024(int step, int id) {
  // Clears the ring tile by tile in ring order, with a pause between tiles.
  std::vector<StepBlock> blocks;
  for (size_t i = 0; i < kRing.size(); ++i) {
    const int s = 4 * static_cast<int>(i);
    flipBlocks(blocks, s, kRing[i], false);
    if (i + 1 < kRing.size()) blocks.push_back({s + 3, [] { return addEventDelay(0.2f); }});
  }
  blocks.back().flags = kRunEnds;
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}
