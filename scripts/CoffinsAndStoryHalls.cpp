/*
 * Builds the scripts of searchable coffins, each opened once and afterwards answering with a
 * repeat tip. A coffin's own switch decides between the two: coffinHeader tests it, and a later
 * step of the same script sets it. The hall coffins (9022 and 9049) add hallEnding, which looks at
 * the switches of the whole hall after each opening and sets the story switch when none is
 * missing. The order of steps matters, since a switch set early or late decides what an
 * interrupted run shows next time.
 */
#include <string>
#include <utility>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using Tips = std::vector<MyEventSpecialTipsItem>;

// The three coffins of the prince's hall; the last one opened sets the hall's story switch.
constexpr const char* kFirstHallCoffin = "map3_switch_158_15_guancai";
// The hall check reads this list and not the key a script was given, so a key passed to 9049
// counts towards the story only if it is listed here.
constexpr const char* kHallCoffins[] = {kFirstHallCoffin, "map3_switch_159_17_guancai", "map3_switch_158_19_guancai"};
constexpr const char* kHallOpened = "map3_switch_quillan";
// Must stay one above the repeat tip's number, 20, because the tip reaches this step simply by
// going on.
constexpr int kHallNotYet = 21;
constexpr float kMoment = 0.01f;

std::string coffinPicture() {
  return tipBackground("guancai");
}

TQ::Events coffinTip(const std::vector<std::string>& textKeys) {
  return TQ::addEventSpecialTipsBG(tipPages(textKeys), coffinPicture());
}

// Closed while its key is clear; once open, the search button shows the repeat tip of step `repeat`.
Script coffinHeader(int id, engine::Vec2 tile, const std::string& key, int repeat) {
  // The script must have a block numbered `repeat` with its own search button condition, as the
  // header's conditions only lead there. For 9006 that is step 6.
  return templetHeader(id, kOneShot, tile,
                       oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), repeat)}));
}

// Every coffin of the hall open, each missing one sending the script to `fallbackStep`.
std::function<EventConditionGroups()> hallCheck(int fallbackStep) {
  return [fallbackStep] {
    std::vector<EventCondition> open;
    // One missing key is enough to fail the group, and whichever it is, the fallback is the same
    // step.
    for (const char* key : kHallCoffins) open.push_back(withFallback(switchIs(key, true), fallbackStep));
    return oneGroup(std::move(open));
  };
}

// A hall coffin: the check after its own key (step `check`), the story switch, the stop, the
// repeat tip (step 20) and the stop when the hall is not yet open (step 21). A run cut off between
// its own key and the check is finished from the repeat tip: the tip goes on to step 21, which
// does the check once more while the story switch is still clear and stops otherwise.
void hallEnding(std::vector<StepBlock>& blocks, int check, std::function<TQ::Events()> repeatTip) {
  // The check takes three numbers in a row, which must be unused and stay below 20. From 9022,
  // which passes 6, they are 6, 7 and 8; from 9049, which passes 4, they are 4, 5 and 6.
  const int setStory = check + 1;
  const int stop = check + 2;
  // With one coffin of three open in 9022, step 6 fails and goes to 21, whose own check fails too
  // and goes to 8, where the script rests. With the third open, 6 passes, 7 sets the story switch
  // and 8 rests.
  blocks.push_back({check, [] { return TQ::addEventDelay(kMoment); }, {}, hallCheck(kHallNotYet)});
  blocks.push_back({setStory, [] { return TQ::addEventSwitch(kHallOpened); }});
  blocks.push_back({stop, [] { return TQ::addEventDelay(kMoment); }, kRestsAtStart});
  // Unlike the repeat tips of the other coffins this one does not rest at the start, because step
  // 21 has to follow it.
  blocks.push_back({20, std::move(repeatTip), {.rollBackStep = 0}, buttonGroup(TriggerButton::Search)});
  blocks.push_back({kHallNotYet,
                    [setStory] { return TQ::addEventDelay(kMoment, setStory); },
                    {},
                    [stop] {
                      // This function and the delay above it capture their step numbers by value:
                      // hallEnding has returned, and its locals are gone, by the time buildSteps
                      // gets the blocks.
                      EventConditionGroups groups = hallCheck(stop)();
                      // Put in front of the coffin keys so that a hall whose story switch is
                      // already set goes to the stop and does not set it again.
                      groups.front().insert(groups.front().begin(), withFallback(switchIs(kHallOpened, false), stop));
                      return groups;
                    }});
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet9006(int step, int id) {
  static const std::string kKey = "map3_switch_hadrum_guancai";
  static const std::vector<std::string> kText{"script_5026_text_1"};
  // The switch is set at step 2, before the text. A run cut off in between loses nothing, since
  // step 6 shows the same text.
  return buildSteps(step, coffinHeader(id, kOwnTile, kKey, 6),
                    {{0, [] { return coffinOpening(45); }},
                     {1, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }},
                     {2, [] { return TQ::addEventSwitch(kKey); }},
                     {3, [] { return coffinTip(kText); }, {.goOn = false}},
                     {6, [] { return coffinTip(kText); }, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForTQ::getScriptTemplet9007(int step, int id) {
  static const std::string kKey = "map3_switch_167_48_guancai";
  // The switch waits until step 7, after the battle and the loot. Declining at step 2 or losing,
  // which leads to 14, leaves it clear, so the next search starts from the opening again. Only
  // after a win does the search lead to the tips of step 11.
  return buildSteps(
      step, coffinHeader(id, {167, 48}, kKey, 11),
      {{0, [] { return coffinOpening(46); }},
       {1, [] { return coffinTip({"script_5028_text_1"}); }},
       {2,
        [] {
          return TQ::addEventSelectBox(Cond::Chained, "script_5032_text_1",
                                       answers({{"script_5029_text_1", 3}, {"script_5030_text_1", -1}}));
        }},
       {3,
        [] {
          return TQ::addEventSpecialTips(Cond::Chained, tipPages({"script_5031_text_1", "script_5031_1_text_1"}));
        }},
       {4, [] { return TQ::addEventBattle(Cond::Chained, 371, 5, 14, 14); }},
       {5, [] { return TQ::addEventSpecialTips(Cond::Chained, tipPages({"script_5072_text_1"})); }},
       {6, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2510); }},
       {7, [] { return TQ::addEventSwitch(kKey); }, kRestsAtStart},
       {11, [] { return TQ::addEventSpecialTips(Cond::Chained, tipPages(textPagesOf(5071, 1, 3))); }, kRestsAtStart,
        buttonGroup(TriggerButton::Search)},
       {14, [] { return TQ::addEventDelay(0.1f); }, kRestsAtStart}});
}

Script ScriptListForTQ::getScriptTemplet9010(int step, int id, std::vector<std::string> textKeys,
                                             std::string coffinKey) {
  // The lambdas hold references to this method's parameters, so they may run only while this call
  // lasts. Keeping them for later would need captures by value.
  return buildSteps(step, coffinHeader(id, kOwnTile, coffinKey, 5),
                    {{0, [] { return coffinOpening(41); }},
                     {1, [&] { return TQ::addEventSwitch(coffinKey); }},
                     {2, [&] { return coffinTip(textKeys); }, kRestsAtStart},
                     {5, [&] { return coffinTip(textKeys); }, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForTQ::getScriptTemplet9020(int step, int id, std::vector<std::string> textKeys, std::string coffinKey,
                                             std::vector<MyEventSpecialTipsItem> tips) {
  return buildSteps(step, coffinHeader(id, kOwnTile, coffinKey, 5),
                    {{0, [&] { return coffinTip(textKeys); }},
                     {1, [] { return coffinOpening(1); }},
                     {2, [&] { return TQ::addEventSwitch(coffinKey); }},
                     {3, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }, kRestsAtStart},
                     {5, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForTQ::getScriptTemplet9022(int step, int id, std::vector<std::string> textKeys) {
  // Static, so that step 3 and the repeat tip can both use it without a capture.
  static const Tips kTips = tipPages({"script_5131_text_1", "script_5132_text_1"});
  std::vector<StepBlock> blocks{
      {0, [&] { return coffinTip(textKeys); }},
      {1, [] { return coffinOpening(1); }},
      {2, [] { return TQ::addEventSwitch(kFirstHallCoffin); }},
      {3, [] { return TQ::addEventSpecialTips(Cond::Chained, kTips); }},
      {4, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2527); }},
      {5,
       [] {
         TQ::Events events = TQ::addEventDelay(3.0f);
         events.push_back(TQ::addEventUpdateBwl("bwl_str_138", true, true));
         return events;
       }},
  };
  hallEnding(blocks, 6, [] { return TQ::addEventSpecialTips(Cond::Chained, kTips); });
  return buildSteps(step, coffinHeader(id, {158, 15}, kFirstHallCoffin, 20), blocks);
}

Script ScriptListForTQ::getScriptTemplet9045(int step, int id, std::vector<std::string> textKeys,
                                             std::string coffinKey) {
  // Here the text comes before the switch, the reverse of 9010, so a run cut off during the text
  // plays the opening again.
  return buildSteps(step, coffinHeader(id, kOwnTile, coffinKey, 5),
                    {{0, [] { return coffinOpening(46); }},
                     {1, [&] { return coffinTip(textKeys); }},
                     {2, [&] { return TQ::addEventSwitch(coffinKey); }, kRestsAtStart},
                     {5, [&] { return coffinTip(textKeys); }, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForTQ::getScriptTemplet9049(int step, int id, std::vector<std::string> textKeys, std::string coffinKey,
                                             std::vector<MyEventSpecialTipsItem> tips) {
  std::vector<StepBlock> blocks{
      {0, [&] { return coffinTip(textKeys); }},
      {1, [] { return coffinOpening(1); }},
      {2, [&] { return TQ::addEventSwitch(coffinKey); }},
      {3, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }},
  };
  hallEnding(blocks, 4, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); });
  // The 20 must match the number hallEnding gives its repeat tip; otherwise an opened coffin would
  // be sent to the wrong step.
  return buildSteps(step, coffinHeader(id, kOwnTile, coffinKey, 20), blocks);
}
