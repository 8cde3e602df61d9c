/*
 * Builds the third map's search spots that give loot once and show an empty tip afterwards. A
 * search enters at block 0 while the spot's switch is unset, shows a tip, gives the loot group and
 * sets the switch; later searches are sent to the empty block. The builders differ in whether the
 * script completes or rests, and in whether the switch is set before or after the loot. One spot
 * works without a switch and relies on its one-shot header.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

// The number given as emptyStep must exist as a block in the calling script, since a set key sends
// the search there.
EventConditionGroups untilLooted(const std::string& key, int emptyStep) {
  return oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), emptyStep)});
}

// A dragon statue: loot once, then the empty tip at every search; it never completes.
struct DragonStatue {
  const char* key;
  const char* tip;
  int lootGroup;
};

// The loot is given in block 2 and the key set in 3, so a set key means the loot was handed out.
// Both branches rest at the start: completing would use up the one-shot header, and the empty tip
// in block 10 could not appear again.
Script dragonStatue(int step, int id, const DragonStatue& d) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, untilLooted(d.key, 10)),
      {{0, [] { return KW::addEventDelay(0.1f); }},
       {1, [tip = d.tip] { return KW::addEventSpecialTipsBG(tip, 1, 1, tipBackground("longxingdiaoxiang")); }},
       {2, [group = d.lootGroup] { return KW::addEventGetItemsAndPrompt(Cond::Chained, group); }},
       {3, [key = d.key] { return KW::addEventSwitch(key); }},
       {4, [] { return KW::addEventDelay(0.1f); }, kRestsAtStart},
       {10, [] { return KW::addEventSpecialTips("script_3013_text_1", 1, 1); }, kRestsAtStart,
        buttonGroup(TriggerButton::Search)}});
}

// The stone desk and the object built like it.
struct Desk {
  const char* key;
  // Used twice, before and after the tip.
  float pause;
  const char* tip;
  const char* emptyTip;
  // Chooses between the tip with the desk background and the plain one, for the first tip and the
  // empty tip alike.
  bool pictured;
  int lootGroup;
};

ScriptListBuilders::Events deskTip(const Desk& d, const char* text) {
  return d.pictured ? KW::addEventSpecialTipsBG(text, 1, 1, tipBackground("shizhuo"))
                    : KW::addEventSpecialTips(text, 1, 1);
}

// Runs like dragonStatue, with a second pause between tip and loot. The tip lambdas copy the whole
// Desk because deskTip needs the picture flag as well as the text.
Script desk(int step, int id, const Desk& d) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, untilLooted(d.key, 10)),
                    {{0, [p = d.pause] { return KW::addEventDelay(p); }},
                     {1, [d] { return deskTip(d, d.tip); }},
                     {2, [p = d.pause] { return KW::addEventDelay(p); }},
                     {3, [group = d.lootGroup] { return KW::addEventGetItemsAndPrompt(Cond::Chained, group); }},
                     {4, [key = d.key] { return KW::addEventSwitch(key); }},
                     {5, [] { return KW::addEventDelay(0.1f); }, kRestsAtStart},
                     {10, [d] { return deskTip(d, d.emptyTip); }, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

// A spot marked before its loot: it completes each time, the empty tip after the first.
struct OneTimeSpot {
  // A std::string and not a literal pointer, because 3018 receives its key from the caller at run
  // time.
  std::string key;
  const char* tip;
  int lootGroup;
  // Has to be above 4, as blocks 0 to 4 are taken by the looting branch.
  int emptyStep;
  const char* emptyTip;
};

// Setting the key in block 2 means that the spot already counts as empty when block 3 hands out
// the loot, the reverse of the statues and desks. Both branches complete, so the header must be
// repeatable for the empty tip to show. emptyStep is used for the fallback and for the block
// number, which keeps the two equal.
Script oneTimeSpot(int step, int id, const OneTimeSpot& s) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, untilLooted(s.key, s.emptyStep)),
                    {{0, [] { return KW::addEventDelay(0.2f); }},
                     {1, [tip = s.tip] { return KW::addEventSpecialTips(Cond::Chained, tipPages({tip})); }},
                     {2, [key = s.key] { return KW::addEventSwitch(key); }},
                     {3, [group = s.lootGroup] { return KW::addEventGetItemsAndPrompt(Cond::Chained, group); }},
                     {4, [] { return KW::addEventDelay(0.01f); }, kEndsScript},
                     {s.emptyStep, [tip = s.emptyTip] { return KW::addEventSpecialTips(tip, 1, 1); }, kEndsScript,
                      buttonGroup(TriggerButton::Search)}});
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3005(int step, int id) {
  return dragonStatue(step, id, {"map3_switch_songzibaozhu", "script_3012_text_1", 2500});
}

Script ScriptListForKW::getScriptTemplet3007(int step, int id) {
  return dragonStatue(step, id, {"map3_switch_hengzibaozhu", "script_3032_text_1", 2502});
}

// The loot groups do not follow the method numbers: this statue gives 2501, while 3007 gives 2502.
Script ScriptListForKW::getScriptTemplet3014(int step, int id) {
  return dragonStatue(step, id, {"map3_switch_ScriptTemplet3014", "script_3066_text_1", 2501});
}

Script ScriptListForKW::getScriptTemplet3026(int step, int id) {
  return dragonStatue(step, id, {"map3_switch_ScriptTemplet3026", "script_3289_text_1", 2503});
}

Script ScriptListForKW::getScriptTemplet3028(int step, int id) {
  return dragonStatue(step, id, {"map3_switch_ScriptTemplet3028", "script_3290_text_1", 2504});
}

Script ScriptListForKW::getScriptTemplet3008(int step, int id) {
  return desk(step, id,
              {.key = "map3_switch_ScriptTemplet3008",
               .pause = 0.1f,
               .tip = "script_3046_text_1",
               .emptyTip = "script_3287_text_1",
               .pictured = true,
               .lootGroup = 2505});
}

// Both tips are the same text, so a later search looks like the first one except that no loot
// follows.
Script ScriptListForKW::getScriptTemplet3010(int step, int id) {
  return desk(step, id,
              {.key = "map3_switch_ScriptTemplet3010",
               .pause = 0.5f,
               .tip = "script_3048_text_1",
               .emptyTip = "script_3048_text_1",
               .pictured = false,
               .lootGroup = 2513});
}

Script ScriptListForKW::getScriptTemplet3031(int step, int id) {
  return oneTimeSpot(step, id, {"map3_switch_ScriptTemplet3031", "script_3127_text_1", 2515, 10, "script_3126_text_1"});
}

Script ScriptListForKW::getScriptTemplet3032(int step, int id) {
  return oneTimeSpot(step, id, {"map3_switch_ScriptTemplet3032", "script_3128_text_1", 2516, 10, "script_3126_text_1"});
}

// Key and loot group come from the caller, so one script serves many spots; each needs its own
// key, or looting one would empty the others.
Script ScriptListForKW::getScriptTemplet3018(int step, int id, std::string key, int lootGroup) {
  return oneTimeSpot(step, id, {std::move(key), "script_3080_text_1", lootGroup, 80, "script_3063_text_1"});
}

// Completing in block 4 is what keeps the loot from coming twice, as no switch is set; with a
// repeatable header each search would roll group 2508 again. The frames change only after the
// roll.
Script ScriptListForKW::getScriptTemplet3049(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, [] { return addEventDelay(0.01f); }},
       {1,
        [] {
          return addEventSpecialTips(Cond::Chained, tipPages({"script_3184_text_1", "script_3185_text_1"}));
        }},
       {2, [] { return addEventProbabilityTrigger(0, 21, 0, 2508, 100, 120, 0); }},
       {3, [] { return chainedFrames(6, 8); }},
       {4, [] { return addEventDelay(0.1f); }, kEndsScript}});
}
