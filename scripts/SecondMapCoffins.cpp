/*
 * Builds the step tables of six search scripts on the second map: a linked pair, one that asks
 * before it opens, and three that share columnCoffin. Each method joins a trigger with numbered
 * StepBlocks and hands both to buildSteps; a trigger test that fails sends the script to a
 * fallback step, numbered 20 or higher to stay clear of the main path. The pair shares state: 1009
 * turns on kPairOpened, which reduces 1010 to a tip, and 1009 gives only a tip once kOtherOfPair
 * is finished.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr const char* kCoffinPicture = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
constexpr const char* kFirstSpeaker = "map/event/speak/event_speak_tandrel.jpg";
constexpr const char* kSecondSpeaker = "map/event/speak/event_speak_dorezez.jpg";
constexpr const char* kPairOpened = "map2_switch_guancai_73_68";
constexpr const char* kOtherOfPair = "map2_script_74_67_5026_complete";
constexpr const char* kGuardedDecoration = "d_sprite_4884_4488";
constexpr int kPairItem = 141;
constexpr int kOpen = -1;  // a choice that closes the box and leaves the script where it is

// The caller decides what opening means: openStep 1 begins the real opening, while 22 or 42 only
// shows a tip.
std::vector<MyEventSelectBoxItem> openOrLeave(int openStep) {
  return answers({{"script_2029_text_1", openStep}, {"script_1087_text_1", kOpen}});
}

Events coffinTip(const char* textKey) {
  return KW::addEventSpecialTipsBG(textKey, 1, 1, kCoffinPicture);
}

Events withMemo(Events events, const char* entry) {
  events.push_back(KW::addEventUpdateBwl(entry, true, true));
  return events;
}

std::function<Events()> guardianPlays(int actionId) {
  return [actionId] { return KW::addEventAction(Cond::Chained, actionList({{actionId, kGuardedDecoration}})); };
}

// What follows the guarded coffin's fight, from either of its two battles.
std::vector<StepBlock> afterTheFight(int first) {
  // Takes five step numbers from `first`: 6 gives 6 to 10, and 32 gives 32 to 36. A step added
  // here lengthens both runs, which must stay below 20 and 40.
  return {{first, guardianPlays(10045)},
          {first + 1, [] { return KW::addEventSpeak(Cond::Chained, "script_2032_text_1", -1, kSecondSpeaker, true); }},
          {first + 2, [] { return KW::addEventGetItemsAndPrompt(Cond::Chained, 1510); }},
          {first + 3, guardianPlays(10046)},
          {first + 4, [] { return withMemo(KW::addEventDelay(0.1f), "bwl_str_142"); }, kEndsScript}};
}

// The coffin lid opening: its own decoration, then the lead.
std::vector<MyEventAction> lidOpening() {
  return {MyEventAction::creatWithInit(1, false, "", true), MyEventAction::creatWithInit(4, false, "lead")};
}

// The three single coffins of the column.
struct ColumnCoffin {
  engine::Vec2 tile;
  const char* openedSwitch;
  const char* tipKey;
  int lootGroup;
  int repeatLimit;
  bool marksFirst;        // the switch before the lid opens, else after the loot
  // Read only when marksFirst is true; it must not be null, since its first character is tested.
  const char* memo = "";  // "": no memorandum entry
};

Script columnCoffin(int step, int id, const ColumnCoffin& c) {
  // No step here ends the script, so the switch is what keeps the loot from being given twice:
  // once it is on, a search goes to step 20 and shows the tip alone.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(c.openedSwitch, false), 20)});
  Script header = templetHeader(id, c.repeatLimit, c.tile, std::move(trigger));
  // The lambdas copy the pointers out of c instead of holding a reference, because c is a
  // temporary of the calling method.
  auto tip = [key = c.tipKey] { return KW::addEventSpecialTipsBG(tipPages({{key}}), kCoffinPicture); };
  auto laterTip =
      StepBlock{20, [key = c.tipKey] { return coffinTip(key); }, kRestsAtStart, buttonGroup(TriggerButton::Search)};
  auto setSwitch = [name = c.openedSwitch] { return KW::addEventSwitch(name); };
  auto lid = [] { return KW::addEventAction(lidOpening()); };
  // In this order the coffin counts as unopened until the loot step is past; in the other it is
  // already marked when the lid moves.
  if (!c.marksFirst) {
    return buildSteps(step, std::move(header),
                      {{0, [] { return KW::addEventDelay(0.01f); }},
                       {1, lid},
                       {2, tip},
                       {3, [loot = c.lootGroup] { return KW::addEventGetItemsAndPrompt(loot); }},
                       {4, setSwitch},
                       {5, [] { return KW::addEventDelay(0.01f); }, kRestsAtStart},
                       laterTip});
  }
  return buildSteps(step, std::move(header),
                    {{0, setSwitch},
                     {1, lid},
                     {2, tip},
                     {3, [loot = c.lootGroup] { return KW::addEventGetItemsAndPrompt(Cond::Chained, loot); }},
                     {4,
                      [memo = c.memo] {
                        Events events = KW::addEventDelay(0.01f);
                        if (*memo != '\0') events.push_back(KW::addEventUpdateBwl(memo, true, true));
                        return events;
                      },
                      kRestsAtStart},
                     laterTip});
}

}  // namespace

Script ScriptListForKW::getScriptTemplet1009(int step, int id) {
  // The other coffin finished leads to 20, the pair switch already on to 30, item 141 missing to
  // 40. After a fight that was not won the switch is on and the item may be spent, so the switch
  // test stands ahead of the item test to bring the party back to the fight.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(notFinished({kOtherOfPair}), 20),
                                           withFallback(switchIs(kPairOpened, false), 30), carryingOne(kPairItem, 40)});
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventSelectBox("script_2025_text_1", openOrLeave(1), 6); }},
      {1, [] { return addEventSwitch(kPairOpened); }},
      {2,
       [] {
         // The item goes before the fight, so a second try must not ask for it.
         Events events = addEventAction(actionList({{11, "lead"}}));
         events.push_back(addEventLoseItem(kPairItem, 1));
         return events;
       }},
      {3, [] { return addEventSpecialTips(Cond::Chained, tipPages({{"script_2030_text_1"}})); }},
      {4, [] { return addEventSpeak(Cond::Chained, "script_2031_text_1", -1, kFirstSpeaker, false); }},
      {5, [] { return addEventBattle(Cond::Chained, 151, 6, -1, 30); }, {.rollBackStep = 0}},
  };
  for (StepBlock& block : afterTheFight(6)) blocks.push_back(std::move(block));
  blocks.push_back(
      {20, [] { return coffinTip("script_2025_text_1"); }, kRestsAtStart, buttonGroup(TriggerButton::Search)});
  // Entered when the switch is on but this script has not ended: the speech and battle group 151
  // come again, with no box and no item, and afterTheFight follows from 32 instead of 6.
  blocks.push_back({30,
                    [] { return addEventSpeak("script_2031_text_1", -1, kFirstSpeaker, false); },
                    {.rollBackStep = 0},
                    buttonGroup(TriggerButton::Search)});
  blocks.push_back({31, [] { return addEventBattle(Cond::Chained, 151, 32, -1, 43); }, {.rollBackStep = 0}});
  for (StepBlock& block : afterTheFight(32)) blocks.push_back(std::move(block));
  // Without item 141 the box still appears, but opening leads only to the tip of step 42 and back
  // to the start, with switch and item untouched.
  blocks.push_back({40, [] { return coffinTip("script_2025_text_1"); }, {}, buttonGroup(TriggerButton::Search)});
  blocks.push_back({41, [] { return addEventSelectBox("script_2025_text_1", openOrLeave(42), 6); }});
  blocks.push_back({42, [] { return addEventSpecialTips("script_2115_text_1", 1, 1); }, kRestsAtStart});
  blocks.push_back({43, [] { return addEventAction(actionList({{47, "lead"}})); }, kRestsAtStart});
  return buildSteps(step, templetHeader(id, kOneShot, {73, 68}, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet1010(int step, int id) {
  // Unlike 1009, this script sets no switch; 1009 tests for its completion instead.
  EventConditionGroups trigger = oneGroup(
      {button(TriggerButton::Search), withFallback(switchIs(kPairOpened, false), 30), carryingOne(kPairItem, 20)});
  return buildSteps(
      step, templetHeader(id, kOneShot, {74, 67}, std::move(trigger)),
      {{0, [] { return addEventSelectBox("script_2026_text_1", openOrLeave(1), 7); }},
       {1,
        [] {
          return addEventAction(actionList({{11, "lead"}}));
        }},
       {2, [] { return addEventSpeak(Cond::Chained, "script_2033_text_1", -1, kFirstSpeaker, true); }},
       {3, [] { return withMemo(addEventDelay(0.1f), "bwl_str_143"); }, kEndsScript},
       {20, [] { return coffinTip("script_2026_text_1"); }, {}, buttonGroup(TriggerButton::Search)},
       {21, [] { return addEventSelectBox("script_2026_text_1", openOrLeave(22), 7); }},
       {22, [] { return addEventSpecialTips("script_2115_text_1", 1, 1); }, kRestsAtStart},
       {30, [] { return coffinTip("script_2026_text_1"); }, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet1011(int step, int id) {
  // No switch is needed here: leaving the box keeps the script where it is, and the last step ends
  // it once loot group 1501 is given.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventSelectBox(Cond::Chained, "script_2028_text_1",
                                                 answers({{"script_2027_text_1", 1}, {"script_1315_text_1", kOpen}}));
                      }},
                     {1, [] { return addEventDelay(0.2f); }},
                     {2,
                      [] {
                        return addEventAction(actionList({{50, "lead"}}));
                      }},
                     {3, [] { return addEventDelay(0.2f); }},
                     {4, [] { return addEventGetItemsAndPrompt(Cond::Chained, 1501); }},
                     {5, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet1012(int step, int id) {
  // With marksFirst false the switch is set at step 4, after the loot of step 3.
  return columnCoffin(step, id, {{16, 57}, "map2_switch_guancai_16_57", "script_2034_text_1", 1503, kOneShot, false});
}

Script ScriptListForKW::getScriptTemplet1013(int step, int id) {
  return columnCoffin(step, id, {{16, 54}, "map2_switch_guancai_16_54", "script_2035_text_1", 1512, kOneShot, true});
}

Script ScriptListForKW::getScriptTemplet1014(int step, int id) {
  constexpr int kAgainAndAgain = 999;
  // The only one of the three with a memo, so its step 4 records that entry along with the delay.
  return columnCoffin(
      step, id,
      {{16, 51}, "map2_switch_guancai_16_51", "script_2036_text_1", 1504, kAgainAndAgain, true, "bwl_str_133"});
}
