/*
 * Runs a coffin from the search through a choice and a battle to its end. A win runs steps 6 to
 * 11, sets two switches and ends the script; any other outcome runs 12 and 13 and goes on into 14,
 * which declining the fight reaches directly. Answers and outcomes are step numbers, so they must
 * change together with the list.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kCoffinBackground = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
constexpr const char* kApe = "map/event/speak/event_speak_baiyuan.png";
constexpr int kApeBattle = 11;
constexpr int kBeaten = 6;
// Given for both battle outcomes other than the win.
constexpr int kNotBeaten = 12;
constexpr int kLeft = 14;

}  // namespace

Script ScriptList::getScriptTemplet65(int step, int id) {
  // Until map1_script_22_13_310_complete is finished, a search shows just the tips of step 0.
  // After that the condition fails and the search falls back to step 1, which opens the coffin.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(notFinished({"map1_script_22_13_310_complete"}), 1)});
  return buildSteps(
      step, templetHeader(id, kOneShot, {23, 20}, std::move(trigger)),
      {{0,
        [] {
          return addEventSpecialTipsBG(tipPages({{"script_1025_text_1"}, {"script_1026_text_1"}}), kCoffinBackground);
        },
        kTipStep},
       {1,
        [] {
          // The last argument keeps the coffin on its final frame, so the lid stays open after the
          // lead's action.
          return addEventAction(
              {MyEventAction::creatWithInit(41, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
        },
        {},
        buttonGroup(TriggerButton::Search)},
       {2,
        [] {
          return addEventSpecialTipsBG(Cond::Chained,
                                       tipPages({{"script_1027_text_1"},
                                                 {"script_1028_text_1"},
                                                 {"script_1029_text_1", 1, 2},
                                                 {"script_1030_text_1"}}),
                                       kCoffinBackground);
        }},
       {3,
        [] {
          // The box asks with the same text as the last page of step 2.
          return addEventSelectBox(Cond::Chained, "script_1030_text_1",
                                   answers({{"script_1031_text_1", 4}, {"script_1032_text_1", kLeft}}));
        }},
       {4,
        [] {
          return addEventSpecialTips(Cond::Chained, tipPages({{"script_1033_text_1", 2}, {"script_1034_text_1", 2}}));
        }},
       {5, [] { return addEventBattle(Cond::Chained, kApeBattle, kBeaten, kNotBeaten, kNotBeaten); }},
       {6,
        [] {
          return addEventAction(Cond::Chained, actionList({{10016, ""}}));
        }},
       {7,
        [] {
          return addEventSpeak(Cond::Chained, {MyEventSpeakItem::createWithInit("script_1035_text_1", kApe, false),
                                               MyEventSpeakItem::createWithInit("script_1036_text_1", kApe, false)});
        }},
       {8, [] { return addEventStory(Cond::Chained, tipPages(textRun(1038, 1049))); }},
       {9, [] { return addEventSwitch(Cond::Chained, "map1_baihunxianshi"); }},
       {10,
        [] {
          return addEventAction(Cond::Chained, actionList({{10017, ""}}));
        }},
       {11, [] { return addEventSwitch(Cond::Chained, "map1_dabaibaiyuan"); }, kEndsScript},
       {12,
        [] {
          // Not reached after a win, since step 11 ends the script.
          return addEventAction(Cond::Chained, actionList({{40, "lead"}}));
        }},
       {13, [] { return addEventSpeak(Cond::Chained, "script_1179_text_1", -1, kApe, true); }},
       {14, [] { return chainedFrames(1, 3); }, kTipStep}});
}
