/*
 * Builds the scripts of four puzzles: rotating statues, tea trays, an octagonal plate and a
 * blood-drop altar. Each method prepares a header with its trigger and a list of numbered step
 * blocks, and passes both to buildSteps with the wanted step. The methods meet through switch
 * keys: 3029 sets a tray's key and 3030 waits for all five, while 3045 sets the plate keys, 3046
 * waits for them and sets kPlateOpen, and 3047 requires that. A renamed key must therefore change
 * on both sides.
 */
#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr const char* kLeave = "script_1087_text_1";

// --- Rotating statues: each entry of the statue script stands on its own statue tile.
constexpr std::array<const char*, 6> kStatueDone = {
    "map3_script_105_25_6013_complete", "map3_script_111_25_6013_complete", "map3_script_105_21_6013_complete",
    "map3_script_111_21_6013_complete", "map3_script_106_20_6013_complete", "map3_script_110_20_6013_complete"};
// Listed in the same tile order as kStatueDone. An entry is a tile and the angle wanted there, so
// the statue at {105, 25} has to stand at 90.
constexpr std::array<SculptureAngle, 6> kStatueTargets = {
    {{105, 25, 90}, {111, 25, 0}, {105, 21, 0}, {111, 21, 270}, {106, 20, 90}, {110, 20, 270}}};
constexpr engine::Vec2 kStatueDoor{108, 25};

// --- Tea trays, in the order the template compares its key with.
struct TeaTray {
  const char* key;
  const char* tip;
  const char* title;
  const char* placedTip;
  int item;
};
// The tip keys are written out because placedTip is not numbered evenly: 3116 is followed by 3119.
constexpr std::array<TeaTray, 5> kTrays = {{
    {"map3_switch_125_78_chachao", "script_3105_text_1", "script_3111_text_1", "script_3116_text_1", 270},
    {"map3_switch_127_78_chachao", "script_3106_text_1", "script_3112_text_1", "script_3119_text_1", 271},
    {"map3_switch_129_78_chachao", "script_3107_text_1", "script_3113_text_1", "script_3120_text_1", 272},
    {"map3_switch_131_78_chachao", "script_3108_text_1", "script_3114_text_1", "script_3121_text_1", 273},
    {"map3_switch_133_78_chachao", "script_3109_text_1", "script_3115_text_1", "script_3122_text_1", 274},
}};

constexpr engine::Vec2 kTrayDoor{129, 80};

// Compares the characters of the key, not pointers. A key that matches no tray gets the first one,
// with item 270. The result refers into kTrays, so a step's lambda can keep the reference after
// the template method has returned.
const TeaTray& trayOf(const std::string& key) {
  for (const TeaTray& tray : kTrays) {
    if (key == tray.key) return tray;
  }
  return kTrays[0];
}

// --- The octagonal plate: a branch per option, each laying down one item.
struct PlateBranch {
  // Branches start ten apart and each fills five steps, so the first takes 10 to 14 and the last
  // 50 to 54. That keeps them clear of each other and of the shared step 80.
  int step;
  const char* option;
  int item;
  const char* key;
};
constexpr std::array<PlateBranch, 5> kPlateBranches = {{
    {10, "script_3167_text_1", 265, "map3_switch_bajiaopan_265"},
    {20, "script_3168_text_1", 269, "map3_switch_bajiaopan_269"},
    {30, "script_3169_text_1", 266, "map3_switch_bajiaopan_266"},
    {40, "script_3170_text_1", 267, "map3_switch_bajiaopan_267"},
    {50, "script_3171_text_1", 268, "map3_switch_bajiaopan_268"},
}};
constexpr const char* kPlateOpen = "map3_switch_bajiaopan_open";
constexpr engine::Vec2 kPlateDoor{19, 12};

// The position's description, by the item it wants.
const char* plateDescription(int item) {
  switch (item) {
    case 268:
      return "script_3162_text_1";
    case 267:
      return "script_3163_text_1";
    case 265:
      return "script_3164_text_1";
    case 269:
      return "script_3165_text_1";
    // Item 266 lands here, and so does a number that is none of the five.
    default:
      return "script_3166_text_1";
  }
}

// --- The blood-drop altar.
constexpr const char* kAltarShown = "map3_switch_ScriptTemplet3050";
constexpr const char* kBloodGiven = "map3_switch_dixue_select_blood";
constexpr int kAnotherMember = 104;  // a speaker drawn among the members that are not character 11
constexpr int kFirstBloodStep = 11;
constexpr int kBloodSteps = 5;
constexpr engine::Vec2 kAltarWay{116, 53};

// Puts adjacency and the keys, each required to be set, into one group. It holds no button
// condition, so 3030 and 3046 do not ask for a Search press.
EventConditionGroups adjacentWithAllSet(std::initializer_list<const char*> keys) {
  std::vector<EventCondition> conditions = {KW::addEventConditionAdjacent()};
  for (const char* key : keys) conditions.push_back(switchIs(key, true));
  return oneGroup(std::move(conditions));
}

// The events are made before the call and come back unchanged. The sound is asked for at once and
// is not an event in the list, so calls belong inside a step's lambda, where they run with the
// making of that step.
Events withMechanismSound(Events events) {
  ScriptSideEffects::playSound(kMechanismSound);
  return events;
}

}  // namespace

// One script serves the six statues. Step 0 turns the statue on the tile it is given, and step 1
// has the angles of all six as its condition, so whichever statue is set right last can lead on to
// the door. The trigger likewise names all six completion keys and not just the statue's own.
Script ScriptListForKW::getScriptTemplet3003(int step, int id, Tile tile) {
  EventConditionGroups trigger = oneGroup(
      {button(TriggerButton::Search), notFinished(std::vector<std::string>(kStatueDone.begin(), kStatueDone.end()))});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [tile] { return addEventRotatingSprite(tile, 90, true); }},
                     {1,
                      [] { return addEventUpdateTilesCanMove(Tiles{kStatueDoor}, 0); },
                      {},
                      [] {
                        return EventConditionGroups{addEventConditionInVector(addEventSculptureConditionRotatin(
                            std::vector<SculptureAngle>(kStatueTargets.begin(), kStatueTargets.end())))};
                      }},
                     {2, [] { return framesOnTiles({kStatueDoor}, 999, 1000); }},
                     {3,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{10019, ""}}));
                      },
                      kEndsScript}});
}

// Step 1 asks for the tray's item and is given 20, the number of the last block, which shows the
// tray's first tip again. The answer in the select box names step 3, and the placing runs from
// there to step 8.
Script ScriptListForKW::getScriptTemplet3029(int step, int id, std::string key) {
  const TeaTray& tray = trayOf(key);
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, [&tray] { return addEventSpecialTips(tray.tip, 1, 1); }},
       {1, [] { return addEventDelay(0.01f); }, {}, [&tray] { return oneGroup({carryingOne(tray.item, 20)}); }},
       {2,
        [&tray] {
          return addEventSelectBox(tray.title, answers({{"script_3110_text_1", 3}}), -1);
        }},
       {3, [] { return addEventDelay(0.1f); }},
       {4,
        [] {
          return withMechanismSound(addEventAction(actionList({{10019, "lead"}})));
        }},
       {5, [&tray] { return addEventSpecialTips(Cond::Chained, tipPages({tray.placedTip})); }},
       {6, [] { return chainedFrames(6, 8); }},
       {7, [&tray] { return takingOne(addEventSwitch(tray.key), tray.item); }},
       {8, [] { return addEventDelay(0.01f); }, kEndsScript},
       {20, [&tray] { return addEventSpecialTips(tray.tip, 1, 1); }, kRestsAtStart,
        buttonGroup(TriggerButton::Search)}});
}

// Reads its keys from kTrays, the table that 3029 sets them from, so the two stay alike. The
// frames on {129, 80} come before the change of tile state there.
Script ScriptListForKW::getScriptTemplet3030(int step, int id) {
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    adjacentWithAllSet({kTrays[0].key, kTrays[1].key, kTrays[2].key, kTrays[3].key, kTrays[4].key})),
      {{0, [] { return addEventDelay(0.01f); }},
       {1, [] { return withMechanismSound(addEventSpecialTips(Cond::Chained, tipPages({"script_3104_text_1"}))); }},
       {2, [] { return framesOnTiles({kTrayDoor}, 1999, 2000); }},
       {3, [] { return chainedTileState(kTrayDoor, 0); }, kEndsScript}});
}

// The item is the one this plate position wants. Branches for all five items are built wherever
// the player stands, because the box offers all five; item decides which of them goes through.
// With 265, branch 10 passes 11 and sets its key at 12, while branch 20 shows script_3173_text_1
// at 21.
Script ScriptListForKW::getScriptTemplet3045(int step, int id, int item) {
  std::vector<StepBlock> blocks = {
      {0, [item] { return addEventSpecialTipsBG(plateDescription(item), 1, 1, tipBackground("bajiaopan")); }},
      {1,
       [] {
         std::vector<MyEventSelectBoxItem> options;
         for (const PlateBranch& b : kPlateBranches) options.push_back(MyEventSelectBoxItem::create(b.option, b.step));
         options.push_back(MyEventSelectBoxItem::create(kLeave, -1));
         return addEventSelectBox("script_3172_text_1", std::move(options), -1);
       },
       kRestsAtStart},
  };
  for (const PlateBranch& b : kPlateBranches) {
    const bool own = item == b.item;
    // Asks for the branch's item and is given 80, the number of the shared block below. The
    // reference to b is to an element of kPlateBranches, not to a copy in the loop, so the lambda
    // may outlive the loop.
    blocks.push_back({b.step,
                      [] { return addEventDelay(0.01f); },
                      {.rollBackStep = b.step + 1},
                      [&b] { return oneGroup({carryingOne(b.item, 80)}); }});
    if (own) {
      blocks.push_back({b.step + 1, [] { return addEventDelay(0.1f); }});
    } else {
      // A wrong item is turned down here, before the two later steps that set the key and take the
      // item.
      blocks.push_back({b.step + 1, [] { return addEventSpecialTips("script_3173_text_1", 1, 1); }, kRestsAtStart});
    }
    blocks.push_back({b.step + 2, [&b] { return addEventSwitch(b.key); }});
    blocks.push_back({b.step + 3, [] { return chainedFrames(6, 8); }});
    blocks.push_back(
        {b.step + 4, [&b] { return takingOne(addEventSpecialTips("script_3174_text_1", 1, 1), b.item); }, kEndsScript});
  }
  blocks.push_back({80, [] { return addEventSpecialTips("script_3182_text_1", 1, 1); }, kRestsAtStart});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})), blocks);
}

// The five plate keys are spelled out here and must match those in kPlateBranches. Step 2 names
// step 8 as its target, where the door frames start. kPlateOpen is set at step 10, after the
// door's tile has its new state, so 3047 cannot start before that.
Script ScriptListForKW::getScriptTemplet3046(int step, int id) {
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(0.01f); }},
      {1,
       [] {
         return addEventSpecialTips(Cond::Chained, tipPages({"script_3175_text_1", "script_3178_text_1"}));
       }},
      {2, [] { return addEventDelay(0.01f, 8); }},
  };
  // Never reached: the pause jumps over them.
  for (int row = 0; row < 5; ++row) {
    blocks.push_back({3 + row, [row] { return chainedTileState({20, static_cast<float>(14 - row)}, 0); }});
  }
  blocks.push_back({8, [] { return framesOnTiles({kPlateDoor}, 11, 13); }});
  blocks.push_back({9, [] { return chainedTileState(kPlateDoor, 2); }});
  blocks.push_back({10, [] { return addEventSwitch(kPlateOpen); }});
  blocks.push_back({11, [] { return addEventDelay(0.01f); }, kEndsScript});
  return buildSteps(step,
                    templetHeader(id, kOneShot, kOwnTile,
                                  adjacentWithAllSet({"map3_switch_bajiaopan_265", "map3_switch_bajiaopan_266",
                                                      "map3_switch_bajiaopan_267", "map3_switch_bajiaopan_268",
                                                      "map3_switch_bajiaopan_269"})),
                    blocks);
}

Script ScriptListForKW::getScriptTemplet3047(int step, int id) {
  constexpr const char* kTaken = "map3_switch_wuyueningshen";
  // Needs the plate open and the item not yet taken. Once kTaken is set, its condition names step
  // 10, which shows script_3181_text_1; the header is the repeating one so that the tile can still
  // answer then.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs(kPlateOpen, true), withFallback(switchIs(kTaken, false), 10)});
  return buildSteps(
      step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventDelay(0.1f); }},
       {1, actionsOf({{13, "lead"}})},
       {2, [] { return addEventDelay(0.1f); }},
       {3,
        [] {
          return addEventSpecialTips(Cond::Chained, tipPages({"script_3179_text_1", "script_3180_text_1"}));
        }},
       {4, [] { return addEventGetItemsAndPrompt(Cond::Chained, 2514); }},
       {5, [] { return addEventSwitch(kTaken); }},
       {6, [] { return chainedTileState(kPlateDoor, 0); }},
       {7, [] { return addEventDelay(0.01f); }, kEndsScript},
       {10, [] { return addEventSpecialTips("script_3181_text_1", 1, 1); }, kEndsScript,
        buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet3050(int step, int id) {
  // Three states of the altar share this trigger: untouched starts at step 0, shown but without
  // blood goes to 50, and blood given goes to 60. Giving blood leaves both keys set, so both
  // conditions then fail; the one for 60 is listed first.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kBloodGiven, false), 60),
                withFallback(switchIs(kAltarShown, false), 50)});
  // Makes a step's lambda from a text key, so the two spoken lines differ in nothing but the key.
  // The pointer is copied into the lambda, and string literals last as long as the program.
  auto spoken = [](const char* text) {
    return [text] { return addEventSpeak(Cond::Chained, text, kAnotherMember, "", false); };
  };
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(0.01f); }},
      {1, [] { return addEventSpecialTipsBG("script_3189_text_1", 1, 1, tipBackground("heshizhutai")); }},
      {2, [] { return addEventSwitch(kAltarShown); }},
      {3, spoken("script_3191_text_1")},
      {4, spoken("script_3192_text_1")},
      {5, [] { return addEventDixueSelectBox(1); }, kRestsAtStart},
  };
  for (int member = 0; member < kBloodSteps; ++member) {
    // The step number carries the member: 0 to 4 become steps 11 to 15, which leaves 16 to 19 free
    // before the story at 20.
    blocks.push_back({kFirstBloodStep + member, [member] { return addEventDixueSelectBlood(member); }, kRestsAtStart});
  }
  blocks.push_back({20, [] { return addEventStory(tipPages(textRun(3193, 3200))); }});
  // Set once the story has been shown and before the way at {116, 53} changes. A later search then
  // meets step 60 and not the selection again.
  blocks.push_back({21, [] { return addEventSwitch(kBloodGiven); }});
  blocks.push_back({22, [] { return framesOnTiles({kAltarWay}, 800, 801); }});
  blocks.push_back({23, [] { return chainedTileState(kAltarWay, 0); }});
  blocks.push_back({24, [] { return addEventDelay(0.01f); }, kEndsScript});
  // Opens the same selection as step 5 but without the introduction, for a player who has seen the
  // altar and left without giving blood.
  blocks.push_back({50, [] { return addEventDixueSelectBox(1); }, kRestsAtStart, buttonGroup(TriggerButton::Search)});
  blocks.push_back({60, [] { return addEventSpecialTips("script_3201_text_1", 1, 1); }, kEndsScript,
                    buttonGroup(TriggerButton::Search)});
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)), blocks);
}
