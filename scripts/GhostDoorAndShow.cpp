/*
 * Scripts two scenes of the fourth map and two stand-alone coffins, linked by named switches. In
 * the first scene three coffins each take an item; when the three switches are set, the door tile
 * changes, and a later search plays the story and changes it back. In the second, an entry script
 * arms a show and moves the player, stepping on a tile plays the show, and a search then reveals
 * the tips and takes an item, which retires the entry script. Repeat visits are steered by
 * fallbacks from the trigger to higher block numbers.
 */
#include <string>
#include <vector>

#include "scripts/LaterMapWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr const char* kDoorOpen = "map4_switch_guihun_open_49_54";
constexpr const char* kDoorClosed = "map4_switch_guihun_close_49_54";
constexpr const char* kShowArmed = "map4_switch_guihun_openshow";
constexpr const char* kShowPlayed = "map4_switch_guihun_open_82_93";
constexpr const char* kShowSeen = "map4_switch_guihun_show_82_93";
constexpr const char* kShowEntryDone = "map4_switch_ScriptTemplet3103";
constexpr engine::Vec2 kDoor{49, 54};
constexpr engine::Vec2 kShowTile{82, 93};
constexpr int kShowItem = 371;

// The path is built at the first call and kept, so the reference handed out stays valid.
const std::string& coffinPicture() {
  static const std::string picture = tipBackground("guancai");
  return picture;
}

Events coffinText(const std::string& key) {
  return KW::addEventSpecialTipsBG(key, 1, 1, coffinPicture());
}

// The lid slides off the coffin on the header tile while the lead bends over it.
Events lidOpens() {
  return KW::addEventAction(
      {MyEventAction::creatWithInit(45, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
}

// The values in which the three coffins of the ghost door differ.
struct GhostDoorCoffin {
  engine::Vec2 tile;
  // Set when the item is given. getScriptTemplet3082 waits for these keys by their literal names,
  // so a key changed here must be changed there too.
  const char* itemLaid;
  // Set as soon as the lid is opened, with or without the item, so that later searches skip the
  // opening scene.
  const char* opened;
  int coffinText;  // text numbers: "script_<n>_text_1"
  int choiceTitle;
  int choiceOption;
  // For the coffin at 47, 56 this is 3363, so block 6 shows texts 3363 to 3366.
  int firstClosingTip;  // and the three after it
  int repeatTip;
  int item;
};

// The blocks hold a reference to c and outlive this call, which is why the callers pass static
// objects.
Script ghostDoorCoffin(int step, int id, const GhostDoorCoffin& c) {
  // The laid test must come before the opened test. A finished coffin has both switches set, and
  // asking for opened first would send it to 30 instead of to its repeat tip at 21. A coffin
  // opened without the item has only the second set and does go to 30.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(c.itemLaid, false), 21),
                                           withFallback(switchIs(c.opened, false), 30)});
  // Used by both the first opening and the return visit: without the item, either path leaves at
  // block 20 before the choice is offered.
  auto itemTest = [&c] { return oneGroup({carryingOne(c.item, 20)}); };
  return buildSteps(
      step, templetHeader(id, kOneShot, c.tile, std::move(trigger)),
      {{0, [&c] { return KW::addEventSwitch(c.opened); }},
       {1, lidOpens},
       {2, [&c] { return coffinText(textOf(c.coffinText)); }},
       {3, [] { return KW::addEventDelay(0.01f); }, {}, itemTest},
       {4,
        [&c] {
          return KW::addEventSelectBox(textOf(c.choiceTitle), answers({{textOf(c.choiceOption), 5}}));
        }},
       {5, [&c] { return takingOne(KW::addEventSwitch(c.itemLaid), c.item); }},
       {6, [&c] { return KW::addEventSpecialTips(tipPages(textRun(c.firstClosingTip, c.firstClosingTip + 3))); },
        kTipStep},
       {20, [] { return KW::addEventDelay(0.1f); }, kTipStep},
       {21, [&c] { return KW::addEventSpecialTips(textOf(c.repeatTip), 1, 1); }, kTipStep,
        buttonGroup(TriggerButton::Search)},
       {30, [&c] { return coffinText(textOf(c.coffinText)); }, {}, buttonGroup(TriggerButton::Search)},
       {31, [] { return KW::addEventDelay(0.01f); }, {}, itemTest},
       {32, [] { return KW::addEventDelay(0.01f, 4); }}});
}

// A coffin that opens once and then shows its text at every search; `loot` 0 gives nothing.
Script singleCoffin(int step, int id, const char* key, const char* text, int loot) {
  // After the first opening the key is set and a search goes to block 10, past the lid and the
  // loot.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), 10)});
  std::vector<StepBlock> blocks = {{0, [] { return KW::addEventDelay(0.2f); }}, {1, lidOpens}};
  if (loot) {
    blocks.push_back({2, [] { return KW::addEventDelay(0.2f); }});
    blocks.push_back({3, [loot] { return KW::addEventGetItemsAndPrompt(Cond::Chained, loot); }});
  }
  // The blocks so far are numbered from 0 without gaps, so their count is the next free number.
  // Without loot the switch gets block 2 and the last pause 4; with loot they get 4 and 6, still
  // below the repeat text at 10.
  const int next = static_cast<int>(blocks.size());
  blocks.push_back({next, [key] { return KW::addEventSwitch(key); }});
  blocks.push_back({next + 1, [text] { return coffinText(text); }});
  blocks.push_back({next + 2, [] { return KW::addEventDelay(0.2f); }, kTipStep});
  blocks.push_back({10, [text] { return coffinText(text); }, {}, buttonGroup(TriggerButton::Search)});
  blocks.push_back({11, [] { return KW::addEventDelay(0.01f); }, kTipStep});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3079(int step, int id) {
  static const GhostDoorCoffin coffin{
      {47, 56}, "map4_switch_ScriptTemplet3079", "map4_switch_guancai_47_56", 3359, 3360, 3361, 3363, 3362, 368};
  return ghostDoorCoffin(step, id, coffin);
}

Script ScriptListForKW::getScriptTemplet3080(int step, int id) {
  static const GhostDoorCoffin coffin{
      {46, 54}, "map4_switch_ScriptTemplet3080", "map4_switch_guancai_46_54", 3367, 3368, 3369, 3370, 3374, 369};
  return ghostDoorCoffin(step, id, coffin);
}

Script ScriptListForKW::getScriptTemplet3081(int step, int id) {
  static const GhostDoorCoffin coffin{
      {47, 52}, "map4_switch_ScriptTemplet3081", "map4_switch_guancai_47_52", 3375, 3376, 3377, 3378, 3382, 370};
  return ghostDoorCoffin(step, id, coffin);
}

Script ScriptListForKW::getScriptTemplet3082(int step, int id) {
  // The three coffin switches have no fallback, so nothing happens at the door until the last of
  // the items is laid. Once getScriptTemplet3083 has set the closed switch, the run goes to block
  // 10, which ends the script without touching the door again.
  EventConditionGroups trigger =
      oneGroup({addEventConditionAdjacent(), withFallback(switchIs(kDoorClosed, false), 10),
                switchIs("map4_switch_ScriptTemplet3079", true), switchIs("map4_switch_ScriptTemplet3080", true),
                switchIs("map4_switch_ScriptTemplet3081", true)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return framesAt(kDoor, 6, 8); }},
                     {1, [] { return addEventUpdateTilesCanMove(kDoor, 2); }},
                     {2, [] { return addEventSwitch(kDoorOpen); }},
                     {3, [] { return addEventDelay(0.01f); }, kEndsScript},
                     {10, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

// Waits for the switch that getScriptTemplet3082 sets at the door, but sits on tile 47, 52, the
// tile of the third coffin. The story runs through texts 3384 to 3396, thirteen pages. Afterwards
// the door gets frames 0 to 3 and state 0, undoing the state 2 it was given before, and the closed
// switch keeps the door script from changing it again.
Script ScriptListForKW::getScriptTemplet3083(int step, int id) {
  constexpr engine::Vec2 kInnerDoor{51, 54};
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), switchIs(kDoorOpen, true)});
  return buildSteps(
      step, templetHeader(id, kOneShot, {47, 52}, std::move(trigger)),
      {{0, [] { return addEventDelay(0.1f); }},
       {1, [] { return addEventSpeak("script_3383_text_1", -1, "map/event/speak/4_bagong_jorrick.jpg", false); }},
       {2, [] { return addEventDelay(0.1f); }},
       {3, [] { return addEventDelay(0.1f); }},
       {4, [] { return addEventStory(Cond::Chained, tipPages(textRun(3384, 3396))); }},
       {5, [] { return framesAt(kDoor, 0, 3, true); }},
       {6, [kInnerDoor] { return framesAt(kInnerDoor, 999, 1000, true); }},
       {7, [] { return addEventSwitch(kDoorClosed); }},
       {8, [] { return chainedTileState(kDoor, 0); }},
       {9, [kInnerDoor] { return chainedTileState(kInnerDoor, 0); }},
       {10, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

// Arms the show and then moves the player within the map. The main path stops at a tip step rather
// than ending the script, so a later step here can arm the show again. That goes on until
// getScriptTemplet3105 has taken the item and set the done switch; then block 10 ends the script.
Script ScriptListForKW::getScriptTemplet3103(int step, int id) {
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(kShowEntryDone, false), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [] { return addEventSwitch(kShowArmed); }},
                     {2,
                      [] {
                        return addEventeventTransfer(Cond::Chained, "map4", engine::Vec2{80, 76}, 1);
                      }},
                     {3, [] { return addEventDelay(0.1f); }, kTipStep},
                     {10, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3104(int step, int id) {
  // Block 0 jumps past block 10, which is counted but never runs. The count of 12 is the one the
  // stored steps were written against, one more than the blocks.
  constexpr int kStatedStepCount = 12;
  // The seen test stands before the armed test, so a show whose tips have been read goes to 50 and
  // ends the script even when it is not armed.
  EventConditionGroups trigger =
      oneGroup({steppedOn(), withFallback(switchIs(kShowSeen, false), 50), switchIs(kShowArmed, true)});
  Script script = buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                             {{0, [] { return addEventDelay(0.5f, 11); }},
                              {10, [] { return addEventDelay(0.5f); }},
                              {11, [] { return addEventDelay(0.2f); }},
                              {12, [] { return chainedTileState(kShowTile, 2); }},
                              {13, [] { return framesAt(kShowTile, 11, 52, true); }},
                              {14, [] { return addEventRemoveSwitch(kShowArmed); }},
                              {15, [] { return addEventSwitch(kShowPlayed); }},
                              {16, [] { return addEventDelay(2.5f); }},
                              {17, [] { return framesAt(kShowTile, 0, 3, true); }},
                              {18, [] { return addEventDelay(0.1f); }, kTipStep},
                              {50, [] { return addEventDelay(0.5f); }, kEndsScript}});
  // Assigned after buildSteps so that the stated count replaces the one in the built script.
  // Adding or removing a block therefore does not change it.
  script.stepCount = kStatedStepCount;
  return script;
}

// Does nothing until the show has played. The first search changes the tile, marks the show as
// seen and gives the tips; later ones start at 50 and repeat just the tips. Both paths test for
// the item and meet at the choice in block 6, which the repeat path reaches by the jump in block
// 52.
Script ScriptListForKW::getScriptTemplet3105(int step, int id) {
  EventConditionGroups trigger = oneGroup(
      {button(TriggerButton::Search), switchIs(kShowPlayed, true), withFallback(switchIs(kShowSeen, false), 50)});
  auto showTips = [] { return addEventSpecialTips(tipPages({"script_3428_text_1", "script_3429_text_1"})); };
  // Takes the fallback block and returns the condition maker for it. The inner lambda copies the
  // number, because it is called after the outer one has returned.
  auto itemTest = [](int fallback) { return [fallback] { return oneGroup({carryingOne(kShowItem, fallback)}); }; };
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return ownFrames(6, 8); }},
                     {2, [] { return addEventDelay(0.2f); }},
                     {3, [] { return addEventSwitch(kShowSeen); }},
                     {4, showTips},
                     {5, [] { return addEventDelay(0.01f); }, {}, itemTest(81)},
                     {6,
                      [] {
                        return addEventSelectBox("script_3430_text_1",
                                                 answers({{"script_3431_text_1", 7}, {"script_1087_text_1", -2}}));
                      },
                      kTipStep},
                     {7, [] { return addEventDelay(0.1f); }},
                     {8, [] { return takingOne(chainedFrames(0, 3), kShowItem); }},
                     {9, [] { return chainedOwnTileState(0); }},
                     {10, [] { return addEventDelay(0.1f); }},
                     {11, [] { return addEventSpecialTips("script_3432_text_1", 1, 1); }},
                     {12, [] { return addEventSwitch(kShowEntryDone); }},
                     {13, [] { return addEventDelay(0.1f); }, kEndsScript},
                     {50, showTips, {}, buttonGroup(TriggerButton::Search)},
                     {51, [] { return addEventDelay(0.01f); }, {}, itemTest(80)},
                     {52, [] { return addEventDelay(0.1f, 6); }},
                     {80, [] { return addEventDelay(0.01f); }, kTipStep},
                     {81, [] { return addEventDelay(0.01f); }, kTipStep}});
}

// A loot of 0 leaves out the pause and the gift, so this coffin just opens and shows its text.
Script ScriptListForKW::getScriptTemplet3106(int step, int id) {
  return singleCoffin(step, id, "map4_switch_ScriptTemplet3106", "script_3433_text_1", 0);
}

// The loot adds blocks 2 and 3, so the items are given before the switch is set in block 4.
Script ScriptListForKW::getScriptTemplet3111(int step, int id) {
  return singleCoffin(step, id, "map4_switch_Templet3111", "script_3452_text_1", 2168);
}
