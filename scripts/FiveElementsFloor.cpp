#include <array>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr const char* kRunKey = "map4_wuxing_game";
constexpr const char* kRatHoleKey = "map4_switch_laoshu_open";

// The element keys in the order a run must press them: metal, wood, water, fire, earth, metal...
constexpr std::array<const char*, 5> kElementKeys{"map4_wuxing_jin_game", "map4_wuxing_mu_game",
                                                  "map4_wuxing_shui_game", "map4_wuxing_huo_game",
                                                  "map4_wuxing_tu_game"};

constexpr TQ::Tile kLanding{64, 32};
constexpr int kLandingFacing = 3;
constexpr StepFlags kStops{.rollBackStep = 0, .goOn = false};

TQ::Events pressedLook(TQ::Tile tile) {
  return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, 6, 8));
}

// Clears the five element keys in order, then the run key, from block `first` on.
void clearAllKeys(std::vector<StepBlock>& blocks, int first) {
  for (int i = 0; i < 5; ++i) {
    const char* key = kElementKeys[i];
    blocks.push_back({first + i, [key] { return TQ::addEventRemoveSwitch(key); }});
  }
  blocks.push_back({first + 5, [] { return TQ::addEventRemoveSwitch(kRunKey); }});
}

// A plate: starts a run when none is under way, continues it when the element before it was
// pressed last, and drops the party off the floor otherwise. `orderWait` is the pause before a
// fall.
Script plate(int step, int id, int element, float orderWait) {
  const char* own = kElementKeys[element];
  const char* before = kElementKeys[(element + 4) % 5];
  std::vector<StepBlock> blocks{
      {0, [] { return TQ::addEventDelay(0.5f); }},
      {1, [] { return TQ::addEventSwitch(kRunKey); }},
      {2, [own] { return TQ::addEventSwitch(own); }},
      {3, [] { return pressedLook(kLeadTile); }},
      {4, [] { return TQ::addEventWuxingSteal(kRatHoleKey); }},
      {5, [] { return TQ::addEventDelay(0.5f); }, kStops},
      {6, [] { return TQ::addEventDelay(0.5f); }},
      {7,
       [orderWait] { return TQ::addEventDelay(orderWait); },
       {},
       [before] { return oneGroup({withFallback(switchIs(before, false), 21)}); }},
  };
  clearAllKeys(blocks, 8);
  const std::vector<StepBlock> fall{
      {14, [] { return harmlessTrap(); }},
      {15, [] { return TQ::addEventDelay(Cond::Chained, 1.5f); }},
      {16, [] { return chainedFrames(6, 8); }, {.commitState = true}},
      {17, [] { return TQ::addEventeventTransfer("map4", kLanding, kLandingFacing); }},
      {18, [] { return TQ::addEventwuxing(kRunKey); }},
      {19, [] { return harmlessTrap(); }},
      {20, [] { return TQ::addEventDelay(0.5f); }, kStops},
      {21, [own] { return TQ::addEventSwitch(own); }},
      {22, [] { return pressedLook(kLeadTile); }},
      {23, [before] { return TQ::addEventRemoveSwitch(before); }},
      {24, [] { return TQ::addEventWuxingSteal(kRatHoleKey); }},
      {25, [] { return TQ::addEventDelay(0.5f); }, kStops},
  };
  blocks.insert(blocks.end(), fall.begin(), fall.end());
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), withFallback(switchIs(kRunKey, false), 6)})),
      blocks);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet10001(int step, int id) {
  return plate(step, id, 0, 0.5f);
}

Script ScriptListForTQ::getScriptTemplet10002(int step, int id) {
  return plate(step, id, 1, 0.5f);
}

Script ScriptListForTQ::getScriptTemplet10003(int step, int id) {
  return plate(step, id, 2, 0.5f);
}

Script ScriptListForTQ::getScriptTemplet10004(int step, int id) {
  return plate(step, id, 3, 0.5f);
}

Script ScriptListForTQ::getScriptTemplet10005(int step, int id) {
  return plate(step, id, 4, 0.005f);
}

Script ScriptListForTQ::getScriptTemplet10006(int step, int id) {
  // Abandons a run: the six keys cleared and the floor's plates back to idle, no fall.
  std::vector<StepBlock> blocks{
      {0, [] { return TQ::addEventDelay(0.5f); }, kStops},
      {5, [] { return TQ::addEventDelay(0.5f); }},
      {6, [] { return TQ::addEventDelay(0.5f); }},
  };
  clearAllKeys(blocks, 7);
  blocks.push_back({13, [] { return TQ::addEventwuxing(kRunKey); }});
  blocks.push_back({14, [] { return TQ::addEventDelay(0.1f); }, kStops});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), withFallback(switchIs(kRunKey, false), 5)})),
      blocks);
}
