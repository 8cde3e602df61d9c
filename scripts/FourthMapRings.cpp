#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using Tile = TQ::Tile;

constexpr const char* kFirstRingWholeKey = "map4_yuanquancaita_switch";

// The first ring's tiles: the border of x 5..9, y 44..48, in the order the reset clears them.
const TQ::Tiles& firstRing() {
  static const TQ::Tiles tiles{{5, 48}, {5, 47}, {5, 46}, {5, 45}, {5, 44}, {6, 48}, {6, 44}, {7, 48},
                               {7, 44}, {8, 48}, {8, 44}, {9, 48}, {9, 47}, {9, 46}, {9, 45}, {9, 44}};
  return tiles;
}

// The order the completion test reads them in: the two columns, then the rows between.
const TQ::Tiles& firstRingAsRead() {
  static const TQ::Tiles tiles{{5, 48}, {5, 47}, {5, 46}, {5, 45}, {5, 44}, {9, 48}, {9, 47}, {9, 46},
                               {9, 45}, {9, 44}, {6, 48}, {6, 44}, {7, 48}, {7, 44}, {8, 48}, {8, 44}};
  return tiles;
}

const TQ::Tiles& secondRing() {
  static const TQ::Tiles tiles{{148, 65}, {148, 64}, {148, 63}, {149, 65}, {149, 63}, {150, 65}, {150, 64}, {150, 63}};
  return tiles;
}

constexpr Tile kPassage{152, 64};

std::string ringKey(Tile tile) {
  return engine::format("map4_%d_%d_switch", static_cast<int>(tile.x), static_cast<int>(tile.y));
}

constexpr int kFlipped = 3;  // the tile and its two ring neighbours

// One run flips the tile and its two neighbours, each once: the set side lights from `0`, the
// clear side puts out from `clearSide`, and each neighbour's short delay crosses to the other
// side when that neighbour already holds the state this side would give it. The side a run ends
// on is the one neighbour 2 took: block 9 or clearSide + 9, which the caller adds.
void flipBlocks(std::vector<StepBlock>& blocks, const TQ::Tiles& tiles, const std::vector<std::string>& keys,
                int clearSide) {
  for (bool set : {true, false}) {
    const int side = set ? 0 : clearSide;
    const int other = set ? clearSide : 0;
    for (int j = 0; j < kFlipped; ++j) {
      const int s = side + 3 * j;
      const std::string& key = keys[j];
      const Tile tile = tiles[j];
      if (j == 0) {
        blocks.push_back({s, [] { return TQ::addEventDelay(0.5f); }});
      } else {
        const int crossing = other + 3 * j + 1;
        blocks.push_back({s,
                          [] { return TQ::addEventDelay(0.005f); },
                          {},
                          [&key, set, crossing] { return oneGroup({withFallback(switchIs(key, !set), crossing)}); }});
      }
      blocks.push_back({s + 1, [&key, set] { return set ? TQ::addEventSwitch(key) : TQ::addEventRemoveSwitch(key); }});
      blocks.push_back({s + 2, [tile, set] {
                          return TQ::addEventReplacImg(
                              Cond::Chained, MyEventReplaceImg::createWithInit(tile, set ? 6 : 0, set ? 8 : 3));
                        }});
    }
  }
}

bool enoughArguments(int id, const TQ::Tiles& tiles, const std::vector<std::string>& keys) {
  if (tiles.size() >= kFlipped && keys.size() >= kFlipped) return true;
  engine::log(engine::LogLevel::Error, "ring tile %d: %d tiles and %d keys given for %d", id,
              static_cast<int>(tiles.size()), static_cast<int>(keys.size()), kFlipped);
  return false;
}

EventConditionGroups ringTrigger(const std::string& ownKey, int clearSide) {
  return oneGroup({steppedOn(), withFallback(switchIs(ownKey, false), clearSide)});
}

// The second ring's test after a run: the passage opens when all eight are lit, else it closes.
// Blocks `test` to `test` + 6.
void passageBlocks(std::vector<StepBlock>& blocks, int test) {
  const int closes = test + 5;
  blocks.push_back({test,
                    [] { return TQ::addEventDelay(0.01f); },
                    {},
                    [closes] {
                      std::vector<EventCondition> lit;
                      for (Tile t : secondRing()) lit.push_back(withFallback(switchIs(ringKey(t), true), closes));
                      return oneGroup(std::move(lit));
                    }});
  constexpr StepFlags kRunEnds = kRestsAtStart;
  for (bool open : {true, false}) {
    const int s = open ? test + 1 : closes;
    blocks.push_back({s, [open] {
                        return TQ::addEventReplacImg(
                            MyEventReplaceImg::createWithInit(kPassage, open ? 0 : 6, open ? 3 : 8));
                      }});
    blocks.push_back(
        {s + 1, [open] { return TQ::addEventUpdateTilesCanMove(Cond::Chained, kPassage, open ? 0 : 2); }, kRunEnds});
  }
}

}  // namespace

void ScriptListForTQ::getyuanquanjiguan() {
  const engine::NamedStore store = engine::Store::named();
  bool whole = true;
  for (Tile t : firstRingAsRead()) whole = whole && store.getString(ringKey(t)) == "a";
  ScriptSideEffects::setString("UserDefault", kFirstRingWholeKey, whole ? "a" : "");
}

Script ScriptListForTQ::getScriptTemplet10046(int step, int id, Tiles tiles, std::vector<std::string> keys) {
  if (!enoughArguments(id, tiles, keys)) return templetHeader(id, kOneShot, kOwnTile, {});
  constexpr int kClearSide = 15;
  std::vector<StepBlock> blocks;
  flipBlocks(blocks, tiles, keys, kClearSide);
  // Every run ends by telling the mirror hall's door whether the whole ring is lit.
  for (int end : {9, kClearSide + 9}) {
    blocks.push_back({end,
                      [] {
                        Events events = addEventDelay(0.005f);
                        getyuanquanjiguan();
                        return events;
                      },
                      {.goOn = false}});
  }
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, ringTrigger(keys[0], kClearSide)), blocks);
}

Script ScriptListForTQ::getScriptTemplet10049(int step, int id, Tiles tiles, std::vector<std::string> keys) {
  if (!enoughArguments(id, tiles, keys)) return templetHeader(id, kOneShot, kOwnTile, {});
  constexpr int kClearSide = 25;
  std::vector<StepBlock> blocks;
  flipBlocks(blocks, tiles, keys, kClearSide);
  passageBlocks(blocks, 9);
  passageBlocks(blocks, kClearSide + 9);
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, ringTrigger(keys[0], kClearSide)), blocks);
}

Script ScriptListForTQ::getScriptTemplet10051(int step, int id) {
  // Puts the whole first ring out, three or four keys after each pause, and then tells the
  // mirror hall's door that the ring is no longer whole.
  std::vector<StepBlock> blocks{
      {0, [] { return addEventDelay(0.5f); }},
      {1, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(firstRing(), 0, 3)); }},
  };
  int s = 2;
  for (size_t i = 0; i < firstRing().size(); ++i) {
    if (i % 3 == 0 && i < 15) blocks.push_back({s++, [] { return addEventDelay(0.2f); }});
    const std::string key = ringKey(firstRing()[i]);
    blocks.push_back({s++, [key] { return addEventRemoveSwitch(key); }});
  }
  blocks.push_back({s,
                    [] {
                      Events events = addEventDelay(0.005f);
                      getyuanquanjiguan();
                      return events;
                    },
                    {.goOn = false}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}
