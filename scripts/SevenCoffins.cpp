/*
 * Builds the scripts of seven coffins that open in a fixed order. coffin() serves the first six
 * from a small record: it sets the coffin's own switch, and the next record names that switch as
 * the one it waits for. 151 waits for the sixth switch and adds a choice and a battle; 152 shows
 * tip pages once a given script is complete. A coffin tried out of turn jumps to a block that
 * shows the same short tip.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kCoffinBackground = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
constexpr const char* kTooEarly = "script_1312_text_1";
constexpr const char* kGuardian = "map/event/speak/event_speak_guaiying.png";
constexpr int kOpened = 3;
constexpr int kOutOfOrder = 20;
// An opened coffin counts one completion and then rests at its tip, which stays readable.
constexpr int kReadAgain = 9999;

// Holds plain pointers to string literals and owns nothing. The completion key is given whole
// because its numbers are not the coffin's tile: {21, 16} goes with 26_17.
struct Coffin {
  engine::Vec2 tile;
  const char* before;  // the switch of the coffin before it; nullptr for the first
  const char* own;
  const char* tip;
  const char* completionKey;
};

SL::Events coffinTip(const char* key) {
  return SL::addEventSpecialTipsBG(tipPages({{key}}), kCoffinBackground);
}

std::function<SL::Events()> coffinOpens() {
  return [] {
    return SL::addEventAction(
        {MyEventAction::creatWithInit(41, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
  };
}

// A closed coffin whose turn has come runs 0, 1, 2: switch, opening, tip. Step 2 ends the script
// and rolls back to step 3, which shows the tip again on a search and rolls back to itself. An
// unset earlier switch leads to step 20, a finished coffin to step 3.
Script coffin(int step, int id, const Coffin& c) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search)});
  if (c.before) trigger.front().push_back(withFallback(switchIs(c.before, true), kOutOfOrder));
  trigger.front().push_back(withFallback(notFinished({c.completionKey}), kOpened));
  // The blocks hold c by reference, and c is a temporary of the calling method, so neither they
  // nor their lambdas may be kept after this function returns.
  std::vector<StepBlock> blocks{
      {0, [&] { return SL::addEventSwitch(c.own); }},
      {1, coffinOpens()},
      {2, [&] { return coffinTip(c.tip); }, {.rollBackStep = kOpened, .endsScript = true, .goOn = false}},
      {kOpened,
       [&] { return coffinTip(c.tip); },
       {.rollBackStep = kOpened, .goOn = false},
       buttonGroup(TriggerButton::Search)}};
  // The trigger has a way to step 20 only when there is an earlier coffin, so the first one gets
  // no such block.
  if (c.before) {
    blocks.push_back({kOutOfOrder,
                      [] { return coffinTip(kTooEarly); },
                      {.rollBackStep = kOutOfOrder, .goOn = false},
                      buttonGroup(TriggerButton::Search)});
  }
  return buildSteps(step, templetHeader(id, kReadAgain, c.tile, std::move(trigger)), blocks);
}

}  // namespace

// The method numbers do not follow the order of opening, which runs 150, 148, 145, 149, 147, 146
// and then 151. Moving a coffin means changing the switch its new successor waits for as well.
Script ScriptList::getScriptTemplet150(int step, int id) {
  return coffin(
      step, id,
      {{21, 16}, nullptr, "map1_switch_guancai_1_kaiyang", "script_1014_text_1", "map1_script_26_17_309_complete"});
}

Script ScriptList::getScriptTemplet148(int step, int id) {
  return coffin(step, id,
                {{22, 20},
                 "map1_switch_guancai_1_kaiyang",
                 "map1_switch_guancai_2_tianquan",
                 "script_1010_text_1",
                 "map1_script_20_14_307_complete"});
}

Script ScriptList::getScriptTemplet145(int step, int id) {
  return coffin(step, id,
                {{21, 25},
                 "map1_switch_guancai_2_tianquan",
                 "map1_switch_guancai_3_tianshu",
                 "script_1002_text_1",
                 "map1_script_20_23_304_complete"});
}

Script ScriptList::getScriptTemplet149(int step, int id) {
  return coffin(step, id,
                {{21, 19},
                 "map1_switch_guancai_3_tianshu",
                 "map1_switch_guancai_4_yuheng",
                 "script_1012_text_1",
                 "map1_script_26_23_308_complete"});
}

Script ScriptList::getScriptTemplet147(int step, int id) {
  return coffin(step, id,
                {{26, 22},
                 "map1_switch_guancai_4_yuheng",
                 "map1_switch_guancai_5_tianji",
                 "script_1008_text_1",
                 "map1_script_20_17_306_complete"});
}

Script ScriptList::getScriptTemplet146(int step, int id) {
  return coffin(step, id,
                {{25, 25},
                 "map1_switch_guancai_5_tianji",
                 "map1_switch_guancai_6_tianxuan",
                 "script_1005_text_1",
                 "map1_script_20_20_305_complete"});
}

// The first answer goes on to 2 and the battle; a win continues with 4, 5 and 6, which ends the
// script. A battle not won jumps to 89, passes 90 and finishes at 91. The second answer goes to 91
// directly, skipping the lead's animation and the guardian's line.
Script ScriptList::getScriptTemplet151(int step, int id) {
  constexpr int kNotWon = 89;
  constexpr int kLeft = 91;
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs("map1_switch_guancai_6_tianxuan", true), 80)});
  return buildSteps(step, templetHeader(id, kOneShot, {22, 13}, std::move(trigger)),
                    {{0, [] { return addEventSwitch("map1_switch_guancai_7_yaoguang"); }},
                     {1,
                      [] {
                        return addEventSelectBox(Cond::Chained, "script_1313_text_1",
                                                 answers({{"script_1314_text_1", 2}, {"script_1315_text_1", kLeft}}));
                      }},
                     {2, coffinOpens()},
                     {3, [] { return addEventBattle(Cond::Chained, 11, 4, kNotWon, kNotWon); }},
                     {4,
                      [] {
                        std::vector<MyEventSpeakItem> lines;
                        // Both ends of the run count, so 1028 to 1030 gives three lines, said in
                        // one event.
                        for (const std::string& key : textRun(1028, 1030))
                          lines.push_back(MyEventSpeakItem::createWithInit(key, kGuardian, false));
                        return addEventSpeak(Cond::Chained, lines);
                      }},
                     {5, [] { return addEventGetItemsAndPrompt(Cond::Chained, 223); }},
                     {6,
                      [] {
                        Events events = addEventSwitch(Cond::Chained, "map1_qixing_dabaiguaiying");
                        events.push_back(addEventUpdateBwl("bwl_str_122", true, true));
                        return events;
                      },
                      kEndsScript},
                     {80,
                      [] { return coffinTip(kTooEarly); },
                      {.rollBackStep = 80, .goOn = false},
                      buttonGroup(TriggerButton::Search)},
                     {kNotWon,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{40, "lead"}}));
                      }},
                     {90,
                      [] {
                        return addEventSpeak(
                            Cond::Chained, {MyEventSpeakItem::createWithInit("script_1035_text_1", kGuardian, false)});
                      }},
                     {kLeft, [] { return chainedFrames(0, 3); }, kTipStep}});
}

// The finished condition has no fallback step, so the pages wait until the script behind that key
// is complete. The block borrows textKeys and background, which live until the method returns.
Script ScriptList::getScriptTemplet152(int step, int id, std::vector<std::string> textKeys, std::string background) {
  constexpr int kAgainAndAgain = 999;
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), finished({"map1_script_22_13_310_complete"})});
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, [&] { return addEventSpecialTipsBG(tipPages(textKeys), background); }, kTipStep}});
}
