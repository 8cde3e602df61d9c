/*
 * Runs a palace puzzle as one long script whose progress is kept in switches. An opening board
 * leads to nine stages, which a helper builds as blocks numbered from ten times the stage, and
 * each stage ends by setting the key that tells the next press where to start. The last stage sets
 * the finished key instead, which sends later presses to a closing tip and enables a second script
 * that transfers whoever steps on its tile. Keys add up and are not cleared here, so the order in
 * which they are tested matters.
 */
#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr int kShownPicture = 1;  // the board that shows its target picture, "hrd/p%d.xml"
constexpr int kForcedStepCount = 150;
constexpr int kOpeningBoard = 7;
constexpr engine::Vec2 kOpeningTile{98, 43};
constexpr const char* kFinished = "map3_switch_jiuyin_tiangong";
constexpr engine::Vec2 kThrone{93, 48};

// Stage n owns blocks 10n to 10n + 6; it needs its item, solves its board and opens its tile.
struct Stage {
  int item;
  int board;
  engine::Vec2 tile;
};
// Indexed by n - 1. Stage 9 leaves its tile empty because its blocks work on kThrone and
// thronePlatform() instead, so a tile entered there would have no effect.
constexpr std::array<Stage, 9> kStages = {{
    {254, 6, {94, 53}},
    {255, 2, {88, 50}},
    {256, 0, {88, 46}},
    {257, 1, {98, 53}},
    {258, 4, {100, 50}},
    {259, 8, {90, 43}},
    {260, 3, {90, 53}},
    {261, 5, {100, 46}},
    {262, 9, {}},
}};
constexpr int kLastStage = 9;

// "map3_switch_jiuyin_<n>", the last stage's key being the palace's own.
std::string stageKey(int n) {
  // Stage 9 closes with stageKey(10), which gives kFinished, while stageKey(9) is still a numbered
  // key and starts stage 9.
  return n > kLastStage ? std::string(kFinished) : "map3_switch_jiuyin_" + std::to_string(n);
}

// The 3 by 3 square from {93, 48} to {95, 50} without {94, 48}.
const std::vector<engine::Vec2>& thronePlatform() {
  static const std::vector<engine::Vec2> tiles = {{93, 50}, {94, 50}, {95, 50}, {93, 49},
                                                  {94, 49}, {95, 49}, {93, 48}, {95, 48}};
  return tiles;
}

void addStage(std::vector<StepBlock>& blocks, int n) {
  const Stage& s = kStages[n - 1];
  const int b = 10 * n;
  const bool last = n == kLastStage;
  // Without the item the run goes to the tip in block 120. For stage 3, b is 30 and the item is
  // 256. The blocks outlive this call, so their lambdas capture locals by value.
  blocks.push_back({b,
                    [] { return KW::addEventDelay(0.5f); },
                    {.rollBackStep = b + 1},
                    [item = s.item] { return oneGroup({carryingOne(item, 120)}); }});
  blocks.push_back({b + 1,
                    [b] {
                      return KW::addEventSelectBox("script_3286_text_1", answers({{"script_3269_text_1", b + 2}}), -1);
                    },
                    {.rollBackStep = -1, .goOn = false},
                    buttonGroup(TriggerButton::Search)});
  // A solved board continues at b + 3. The item is taken only in b + 5, so a player who leaves the
  // board unsolved still has it.
  blocks.push_back({b + 2, [board = s.board, b] { return KW::addEventHRD(board, kShownPicture, b + 3); }});
  blocks.push_back({b + 3, [last] {
                      return last ? KW::addEventSpecialTips(tipPages(textRun(3270, 3272)))
                                  : KW::addEventSpecialTips("script_3104_text_1", 1, 1);
                    }});
  blocks.push_back({b + 4, [last, tile = s.tile] {
                      return last ? framesOnTiles({kThrone}, 10, 50) : framesOnTiles({tile}, 999, 1000);
                    }});
  blocks.push_back({b + 5, [last, s] {
                      Events events = last ? KW::addEventUpdateTilesCanMove(Cond::Chained, thronePlatform(), 2)
                                           : chainedTileState(s.tile, 0);
                      return takingOne(std::move(events), s.item);
                    }});
  // Setting the next key moves the starting block: stage 3 sets "map3_switch_jiuyin_4", and the
  // next press begins at block 40.
  blocks.push_back({b + 6, [n] { return KW::addEventSwitch(stageKey(n + 1)); }, kEndsScript});
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3024(int step, int id) {
  // The highest stage key set decides where a run starts. Blocks 120 and 150 hold straight on from
  // the step before or behind the button.
  std::vector<EventCondition> trigger = {button(TriggerButton::Search), withFallback(switchIs(kFinished, false), 150)};
  // The order must be descending. With keys 0 to 4 set, key 4 is met first and leads to block 40,
  // whereas an ascending order would stop at key 1 and repeat stage 1.
  for (int n = kLastStage; n >= 1; --n) trigger.push_back(withFallback(switchIs(stageKey(n), false), 10 * n));
  trigger.push_back(withFallback(switchIs(stageKey(0), false), 100));

  // Blocks 3 and 101 share this board and both continue at 4 when it is solved. Block 2 sets key 0
  // before the board opens, so a player who leaves it returns through 100 and 101.
  auto opening = [] { return KW::addEventHRD(kOpeningBoard, kShownPicture, 4); };
  auto mechanism = [] { return KW::addEventSpecialTipsBG("script_3097_text_1", 1, 1, tipBackground("xuanjipan")); };
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(0.2f); }},
      {1, mechanism},
      {2, [] { return addEventSwitch(stageKey(0)); }},
      {3, opening, kRestsAtStart},
      {4, [] { return addEventSpecialTips("script_3104_text_1", 1, 1); }},
      {5, [] { return framesOnTiles({kOpeningTile}, 999, 1000); }},
      {6, [] { return chainedTileState(kOpeningTile, 0); }},
      {7, [] { return addEventSwitch(stageKey(1)); }, kEndsScript},
  };
  for (int n = 1; n <= kLastStage; ++n) addStage(blocks, n);
  blocks.push_back({99, [] { return addEventDelay(0.5f); }, kRestsAtStart});
  blocks.push_back({100, mechanism, {}, buttonGroup(TriggerButton::Search)});
  blocks.push_back({101, opening, kRestsAtStart});
  blocks.push_back({120,
                    [] {
                      return addEventSpecialTips(Cond::Chained, tipPages({"script_3267_text_1", "script_3268_text_1"}));
                    },
                    kRestsAtStart, buttonGroup(TriggerButton::Search)});
  blocks.push_back({150, [] { return addEventSpecialTips(Cond::Chained, tipPages({"script_3270_text_1"})); },
                    kRestsAtStart, buttonGroup(TriggerButton::Search)});

  Script script = buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup(std::move(trigger))), blocks);
  // Replaces the count set by buildSteps with 150, the highest block number above.
  script.stepCount = kForcedStepCount;
  return script;
}

// The trigger asks for kFinished, so nothing happens on this tile until stage 9 has run its last
// block.
Script ScriptListForKW::getScriptTemplet3062(int step, int id) {
  return buildSteps(step,
                    templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({steppedOn(), switchIs(kFinished, true)})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1,
                      [] {
                        return addEventeventTransfer("map3", engine::Vec2{116, 42}, 1);
                      }},
                     {2, [] { return framesOnTiles({kThrone}, 49, 50); }},
                     {3, [] { return addEventDelay(0.5f); }, kEndsScript}});
}
