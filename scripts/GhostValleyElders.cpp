#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr std::array<const char*, 4> kElderKeys{"map4_switch_guigushushi_1", "map4_switch_guigushushi_2",
                                                "map4_switch_guigushushi_3", "map4_switch_guigushushi_4"};
constexpr const char* kFourBeatenKey = "map4_switch_xuhuanlaozhe_1";
constexpr const char* kStoryShownKey = "map4_switch_xuhuanlaozhe_2";
constexpr const char* kFifthBeatenKey = "map4_switch_guigushushi_5";
constexpr int kCoffinLoot = 3511;

// All four elders beaten; each member falls back to `otherwise`.
std::function<EventConditionGroups()> fourBeaten(int otherwise, bool untold) {
  return [otherwise, untold] {
    std::vector<EventCondition> beaten;
    for (const char* key : kElderKeys) beaten.push_back(withFallback(switchIs(key, true), otherwise));
    if (untold) beaten.push_back(withFallback(switchIs(kFourBeatenKey, false), otherwise));
    return oneGroup(std::move(beaten));
  };
}

TQ::Events elderAppears() {
  return TQ::addEventAction(
      {MyEventAction::creatWithInit(45, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
}

// The fight of steps 0 to 2 and the escape of step 20, shared by the five elders.
std::vector<StepBlock> elderFight(const std::string& elderKey, int battle) {
  return {{0, [] { return elderAppears(); }},
          {1, [battle] { return TQ::addEventBattle(Cond::Chained, battle, 2, -2, 20); }},
          {2, [elderKey] { return TQ::addEventSwitch(elderKey); }},
          {20, [] { return TQ::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kOwnTile, 0, 3)); },
           kRestsAtStart}};
}

EventConditionGroups elderTrigger(const std::string& elderKey) {
  return oneGroup({button(TriggerButton::Search), withFallback(switchIs(elderKey, false), 31)});
}

TQ::Events coffinStory() {
  return TQ::addEventStory(tipPages(textPagesOf(5166, 1, 14)));
}

// The old man's reward: blocks `first` to `first` + 2, the last ending the script.
void reward(std::vector<StepBlock>& blocks, int first) {
  blocks.push_back({first, [] {
                      return TQ::addEventSpeak(Cond::Chained, "script_5169_text_1", -1,
                                               "map/event/speak/laotou_touxiang.jpg", false);
                    }});
  blocks.push_back({first + 1, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, kCoffinLoot); }});
  blocks.push_back({first + 2,
                    [] {
                      TQ::Events events = TQ::addEventDelay(0.1f);
                      events.push_back(TQ::addEventUpdateBwl("bwl_str_131", true, true));
                      return events;
                    },
                    kEndsScript});
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet10014(int step, int id, std::string elderKey, int battle) {
  // One of the four elders. The win that completes the four tells the illusion elder's coffin;
  // an elder found already beaten (its run cut off after its key) still makes that check.
  std::vector<StepBlock> blocks = elderFight(elderKey, battle);
  const std::vector<StepBlock> rest{
      {3, [] { return addEventDelay(0.01f); }, {}, fourBeaten(21, false)},
      {4, [] { return addEventSwitch(kFourBeatenKey); }},
      {5, [] { return addEventSpecialTips("script_5167_text_1", 1, 1); }},
      {6,
       [] {
         return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Tile{106, 88}, 6, 8));
       }},
      {7, [] { return addEventDelay(0.5f); }, kEndsScript},
      {21, [] { return addEventDelay(0.5f); }, {.goOn = false}},
      // Ends through step 7 when the check fails; a step that ends the script could not go on.
      {31, [] { return addEventDelay(0.5f, 4); }, {}, fourBeaten(7, true)},
  };
  blocks.insert(blocks.end(), rest.begin(), rest.end());
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, elderTrigger(elderKey)), blocks);
}

Script ScriptListForTQ::getScriptTemplet10017(int step, int id, std::string elderKey, int battle) {
  // The fifth elder.
  std::vector<StepBlock> blocks = elderFight(elderKey, battle);
  blocks.push_back({3, [] { return addEventDelay(0.5f); }, kEndsScript});
  blocks.push_back({31, [] { return addEventDelay(0.5f); }, kEndsScript, buttonGroup(TriggerButton::Search)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, elderTrigger(elderKey)), blocks);
}

Script ScriptListForTQ::getScriptTemplet10015(int step, int id) {
  // The illusion elder's coffin: a tip until the four are beaten, then its story, and its reward
  // once the fifth is beaten too.
  std::vector<StepBlock> blocks{
      {0, [] { return elderAppears(); }},
      {1,
       [] {
         return addEventSpecialTipsBG("script_5179_text_1", 1, 1,
                                      "map/event/special_tips_bg/special_tips_bg_guancai.jpg");
       }},
      {2, [] { return coffinStory(); }},
      {3, [] { return addEventSwitch(kStoryShownKey); }},
      {4,
       [] { return addEventDelay(0.005f); },
       {.goOn = false},
       [] { return oneGroup({withFallback(switchIs(kFifthBeatenKey, false), 6)}); }},
  };
  reward(blocks, 6);
  blocks.push_back({21,
                    [] { return addEventSpecialTips("script_5165_text_1", 1, 1); },
                    {.goOn = false},
                    buttonGroup(TriggerButton::Search)});
  blocks.push_back({31, [] { return addEventDelay(0.5f); }, {}, buttonGroup(TriggerButton::Search)});
  blocks.push_back({32,
                    [] { return addEventDelay(0.005f); },
                    {},
                    [] { return oneGroup({withFallback(switchIs(kFifthBeatenKey, false), 39)}); }});
  blocks.push_back({33, [] { return coffinStory(); }});
  blocks.push_back({34, [] { return addEventDelay(0.1f); }, {.goOn = false}});
  reward(blocks, 39);
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kFourBeatenKey, true), 21),
                withFallback(switchIs(kStoryShownKey, false), 31)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}
