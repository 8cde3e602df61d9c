/*
 * Builds the scripts of two coffins that share one guardian. Templates 1022 and 1023 each supply a
 * trigger and middle steps numbered between 17 and 39; withGuardian() puts the question and the
 * choice of battle before them and the battles after them. The piles' counting switches choose the
 * battle, and a win leads back to step 21 of the template. Switches also link the two coffins:
 * beating the guardian at one spares the fight at the other.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/SecondMapKeys.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr const auto& kCounted = kSecondMapPilesCounted;
constexpr const char* kGuardianBeaten = kSecondMapGuardianBeaten;
constexpr const char* kOwnerOpened = "map2_switch_oskarn_guancai";
constexpr const char* kKeyTaken = "map2_switch_oskarn_yaoshi";
constexpr const char* kCoffinPicture = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
constexpr const char* kOwnerPortrait = "map/event/speak/event_speak_oskarn.jpg";
constexpr int kOwnersKey = 231;
// Both templates must define this step, because the battles jump to it; there it turns on
// kGuardianBeaten.
constexpr int kGuardianWon = 21;
constexpr int kFled = 99;

// The guardian's battle steps, one per number of piles searched (none to all four), each with the
// step after it.
struct GuardianFight {
  int step;
  int battleGroup;
};
// The first four entries pair by index with kCounted, and the fifth stands for all four piles.
// Each battle also takes the number after its own (41, 51 and so on), which the middle steps must
// leave free.
constexpr GuardianFight kFights[] = {{40, 157}, {50, 158}, {60, 159}, {70, 160}, {80, 156}};

// Steps 0 and 1: the question, then the guardian chosen by the counting switches.
std::vector<StepBlock> guardianChoice() {
  return {{0,
           [] {
             return KW::addEventSelectBox(Cond::Chained, "script_2075_text_1",
                                          answers({{"script_1075_text_1", 1}, {"script_1200_text_1", -1}}));
           }},
          {1, [] { return KW::addEventDelay(0.01f); }, kRestsAtStart,
           [] {
             // The first unmet test decides. With two piles searched the third switch is off, and
             // step 60 starts battle 159. With all four, the tests reach kGuardianBeaten, which
             // the trigger has already found off, and step 80 starts battle 156.
             std::vector<EventCondition> conditions;
             for (int i = 0; i < 4; ++i)
               conditions.push_back(withFallback(switchIs(kCounted[i], true), kFights[i].step));
             conditions.push_back(withFallback(switchIs(kGuardianBeaten, true), kFights[4].step));
             return oneGroup(std::move(conditions));
           }}};
}

// The battle steps and the escape step, which follow the template's own middle steps.
std::vector<StepBlock> guardianFights() {
  std::vector<StepBlock> blocks;
  for (const GuardianFight& f : kFights) {
    blocks.push_back(
        {f.step, [g = f.battleGroup] { return KW::addEventBattle(Cond::Chained, g, kGuardianWon, -2, kFled); }});
    // Roll-back step and fallback are both 21, so a run that gets here with the guardian's switch
    // still off goes on at the winning step.
    blocks.push_back({f.step + 1,
                      [] { return KW::addEventDelay(0.01f); },
                      {.rollBackStep = kGuardianWon, .goOn = false},
                      [] { return oneGroup({withFallback(switchIs(kGuardianBeaten, true), kGuardianWon)}); }});
  }
  blocks.push_back({kFled, [] { return KW::addEventDelay(0.1f); }, kRestsAtStart});
  return blocks;
}

std::function<EventConditionGroups()> searchAgain() {
  return buttonGroup(TriggerButton::Search);
}

Events lidOpening() {
  return KW::addEventAction(Cond::Chained, {MyEventAction::creatWithInit(46, false, "", true),
                                            MyEventAction::creatWithInit(4, false, "lead")});
}

Events coffinTip(const char* key) {
  return KW::addEventSpecialTipsBG(tipPages({{key}}), kCoffinPicture);
}

Script withGuardian(int step, Script header, std::vector<StepBlock> middle) {
  std::vector<StepBlock> blocks = guardianChoice();
  for (StepBlock& block : middle) blocks.push_back(std::move(block));
  for (StepBlock& block : guardianFights()) blocks.push_back(std::move(block));
  return buildSteps(step, std::move(header), blocks);
}

}  // namespace

Script ScriptListForKW::getScriptTemplet1022(int step, int id) {
  // The order of the tests matters, since the switches can be on together. After a full first run
  // both the owner's and the guardian's are on, and the owner's test comes first and leads to 18.
  // If the guardian fell at the other coffin and the key was taken there, 17 asks and then opens
  // the lid without a fight.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kOwnerOpened, false), 18),
                withFallback(switchIs(kKeyTaken, false), 17), withFallback(switchIs(kGuardianBeaten, false), 20)});
  // Captures by value, because the parameters are gone by the time a step calls the returned
  // lambda.
  auto question = [](const char* title, int yesStep) {
    return [title, yesStep] {
      return addEventSelectBox(title, answers({{"script_1075_text_1", yesStep}, {"script_1200_text_1", -1}}));
    };
  };
  // Yes leads straight to 27, past the key test in 26, because step 18 has already made that test.
  auto telling = [] {
    return addEventSelectBox("script_2078_text_1", answers({{"script_2079_text_1", 27}, {"script_1200_text_1", -1}}));
  };
  // Steps 38 and 39 show the same tip for a missing key. 38 is reached from 18 and asks for a
  // search press; 39 follows the talk in 25 and has no such condition.
  std::vector<StepBlock> middle = {
      {17, question("script_1075_text_1", 21), {.rollBackStep = 0}, searchAgain()},
      {18,
       [] { return addEventDelay(0.01f); },
       {.rollBackStep = 19},
       [] { return oneGroup({carryingOne(kOwnersKey, 38)}); }},
      {19, telling, {.rollBackStep = -1, .goOn = false}, searchAgain()},
      {20, question("script_2076_text_1", 25), {.rollBackStep = 0}, searchAgain()},
      {21, [] { return addEventSwitch(kGuardianBeaten); }},
      {22, [] { return lidOpening(); }, {.commitState = true}},
      {23, [] { return addEventSwitch(kOwnerOpened); }},
      {24, [] { return coffinTip("script_2076_text_1"); }},
      {25,
       [] {
         return addEventSelectBox(Cond::Chained, "script_2078_text_1",
                                  answers({{"script_2079_text_1", 26}, {"script_1200_text_1", -1}}));
       }},
      {26,
       [] { return addEventDelay(0.01f); },
       {.rollBackStep = 0},
       [] { return oneGroup({carryingOne(kOwnersKey, 39)}); }},
      {27,
       [] {
         std::vector<MyEventSpeakItem> lines;
         for (const char* key : {"script_2080_text_1", "script_2081_text_1", "script_2082_text_1", "script_2125_text_1",
                                 "script_3498_text_1"})
           lines.push_back(MyEventSpeakItem::createWithInit(key, kOwnerPortrait, false));
         return addEventSpeak(Cond::Chained, std::move(lines));
       }},
      {28, [] { return addEventSpecialTips("script_2083_text_1", 1, 1); }},
      {29, [] { return addEventGetItemsAndPrompt(Cond::Chained, 1506); }},
      {30,
       [] {
         // Page 3499 belongs between 2092 and 2093, so the run stops at 2092 and the last two are
         // added by hand. The key goes with the story, after the tests in 18 and 26 have needed
         // it.
         std::vector<std::string> pages = textRun(2084, 2092);
         pages.push_back("script_3499_text_1");
         pages.push_back("script_2093_text_1");
         Events events = addEventStory(Cond::Chained, tipPages(pages));
         events.push_back(addEventLoseItem(kOwnersKey, 1));
         return events;
       }},
      {31,
       [] {
         Events events = addEventDelay(0.01f);
         events.push_back(addEventUpdateBwl("bwl_str_135", true, true));
         return events;
       },
       kEndsScript},
      {38, [] { return addEventSpecialTips("script_2077_text_1", 1, 1); }, kRestsAtStart, searchAgain()},
      {39, [] { return addEventSpecialTips("script_2077_text_1", 1, 1); }, kRestsAtStart},
  };
  return withGuardian(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), std::move(middle));
}

Script ScriptListForKW::getScriptTemplet1023(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kGuardianBeaten, false), 20)});
  // Step 20 is the entry once the guardian is beaten; its switch is already on then, so setting it
  // again changes nothing on the way to the lid. Step 24 turns on the switch that 1022 tests in
  // its trigger.
  std::vector<StepBlock> middle = {
      {20, [] { return addEventSwitch(kGuardianBeaten); }, {.rollBackStep = 0}, searchAgain()},
      {21, [] { return addEventSwitch(kGuardianBeaten); }},
      {22, [] { return lidOpening(); }},
      {23, [] { return coffinTip("script_2094_text_1"); }},
      {24, [] { return addEventSwitch(kKeyTaken); }},
      {25, [] { return addEventGetItemsAndPrompt(Cond::Chained, 1505); }},
      {26, [] { return addEventDelay(Cond::Chained, 0.01f); }, kEndsScript},
  };
  return withGuardian(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), std::move(middle));
}
