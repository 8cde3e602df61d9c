/*
 * Drives a floor puzzle whose nodes are linked in pairs, each node running the same template with
 * its own pair number and keys. The number of the pair being linked is stored between runs and
 * decides which branch a newly trodden node takes. When all the pair keys are set, the party is
 * transferred, the solved key is set and the puzzle resets through the same branch as a wrong
 * choice.
 */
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

constexpr const char* kChosenPairKey = "lianxianpanduan";
constexpr const char* kSolvedKey = "mp4_dajingshise_1";
constexpr int kPairs = 5;
constexpr TQ::Tile kLanding{96, 9};
constexpr int kKeepFacing = 5;

std::string nodeKey(int node) {
  return "map4_lianxian_" + std::to_string(node);
}

std::string pairKey(int pair) {
  return "map4_lianxian_zu_" + std::to_string(pair);
}

const TQ::Tiles& lights() {
  static const TQ::Tiles tiles{{96, 21}, {98, 21}, {100, 21}, {102, 21}, {104, 21},
                               {96, 27}, {98, 27}, {100, 27}, {102, 27}, {104, 27}};
  return tiles;
}

TQ::Events lit(Cond condition = Cond::None) {
  const MyEventReplaceImg own = MyEventReplaceImg::createWithInit(6, 8);
  return condition == Cond::Chained ? TQ::addEventReplacImg(Cond::Chained, own) : TQ::addEventReplacImg(own);
}

constexpr int kChoose = 1;
constexpr int kLink = 21;
constexpr int kReset = 41;

}  // namespace

// Accepts 0 (none chosen) to 5; a stored 7 or -1 reads as 0, so the next node counts as a first
// choice. The warning is logged when the bad value differs from the last one reported, not at
// every call.
int ScriptListForTQ::getlianxianjiguan() {
  const int chosen = engine::Store::named().getInt(kChosenPairKey);
  if (chosen >= 0 && chosen <= kPairs) return chosen;
  static int reported = 0;
  if (chosen != reported) {
    engine::log(engine::LogLevel::Warning, "line-link: stored pair %d is no pair, read as none chosen", chosen);
    reported = chosen;
  }
  return 0;
}

void ScriptListForTQ::setlianxianjiguan(int value) {
  ScriptSideEffects::setInt("UserDefault", kChosenPairKey, value);
}

// Links already made are dropped too: this overwrites the keys of all 5 pairs and, at two nodes a
// pair, of nodes 1 to 10. kSolvedKey is left alone, so the reset after solving keeps the result.
void ScriptListForTQ::chongzhilianxian() {
  setlianxianjiguan(0);
  for (int pair = 1; pair <= kPairs; ++pair) ScriptSideEffects::setString("UserDefault", pairKey(pair), "");
  for (int node = 1; node <= 2 * kPairs; ++node) ScriptSideEffects::setString("UserDefault", nodeKey(node), "");
}

Script ScriptListForTQ::getScriptTemplet10044(int step, int id, int pair, std::string nodeKey, std::string pairKey) {
  // A node: chosen first, it keeps its pair number; the other node of that pair links the pair;
  // a node of another pair puts every light out. The fifth pair linked sends the party on.
  auto allPairsLinked = [] {
    // Checked after step 23 has set this pair's key, so the new link counts: with pairs 1 to 4
    // linked, pair 5 passes; with pair 3 open it falls to 33. The :: is needed because the
    // parameter pairKey hides the function.
    std::vector<EventCondition> linked;
    for (int p = 1; p <= kPairs; ++p) linked.push_back(withFallback(switchIs(::pairKey(p), true), 33));
    return oneGroup(std::move(linked));
  };
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), withFallback(switchIs(nodeKey, false), 70)})),
      {{0,
        [pair] {
          // A node whose key is set has gone to 70, so an equal number means the pair's other
          // node. With 2 chosen, a node of pair 2 goes to 21 and one of pair 4 to 41.
          const int chosen = getlianxianjiguan();
          return addEventDelay(0.5f, chosen == 0 ? kChoose : chosen == pair ? kLink : kReset);
        }},
       {1, [] { return lit(); }},
       {2, [&nodeKey] { return addEventSwitch(nodeKey); }},
       {3,
        [pair] {
          Events events = addEventDelay(0.05f);
          setlianxianjiguan(pair);
          return events;
        },
        kRestsAtStart},
       {20, [] { return addEventDelay(0.05f); }},
       {21, [] { return lit(); }},
       {22, [&nodeKey] { return addEventSwitch(nodeKey); }},
       {23, [&pairKey] { return addEventSwitch(pairKey); }},
       {24, [] { return addEventDelay(0.01f); }, {}, allPairsLinked},
       {25, [] { return harmlessTrap(); }},
       {26, [] { return addEventDelay(Cond::Chained, 1.5f); }},
       {27, [] { return lit(Cond::Chained); }, {.commitState = true}},
       {28, [] { return addEventeventTransfer(Cond::Chained, "map4", kLanding, kKeepFacing); }},
       {29, [] { return harmlessTrap(); }},
       {30, [] { return addEventSwitch(kSolvedKey); }},
       {31, [] { return addEventDelay(0.5f, kReset); }},
       {33, [] { return lit(Cond::Chained); }},
       {34, [&nodeKey] { return addEventSwitch(nodeKey); }},
       {35,
        [] {
          // Only the choice is cleared; the keys of the linked pair stay, and the next node starts
          // a new pair.
          Events events = addEventDelay(0.05f);
          setlianxianjiguan(0);
          return events;
        },
        kRestsAtStart},
       {40, [] { return addEventDelay(0.5f); }},
       {41, [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(lights(), 0, 3)); }},
       {42,
        [] {
          Events events = addEventDelay(0.01f);
          chongzhilianxian();
          return events;
        }},
       {43, [] { return addEventDelay(0.01f); }, {.goOn = false}},
       {70, [] { return addEventDelay(0.5f); }, kRestsAtStart}});
}
