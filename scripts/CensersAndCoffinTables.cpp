#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr std::array<const char*, 4> kCenserKeys{"mp4_xianglu_1_switch", "mp4_xianglu_2_switch", "mp4_xianglu_3_switch",
                                                 "mp4_xianglu_4_switch"};
constexpr const char* kAllCensersLitKey = "map4_heshizhutai_2_switch";
constexpr const char* kSecondTableOpenKey = "map4_heshizhutai_switch";
constexpr int kCenserBattle = 454;
constexpr int kFirstTableLoot = 3506;
constexpr const char* kCoffinPicture = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";

// The opening of a coffin: the numbered animation with the decoration keeping its end, then the
// lead's reach.
TQ::Events coffinOpens(int animation) {
  return TQ::addEventAction(
      {MyEventAction::creatWithInit(animation, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
}

// All four censers lit while the hall is not yet told so; each member falls back to `otherwise`.
std::function<EventConditionGroups()> lastCenserLit(int otherwise) {
  return [otherwise] {
    std::vector<EventCondition> lit;
    for (const char* key : kCenserKeys) lit.push_back(withFallback(switchIs(key, true), otherwise));
    return oneGroup(std::move(lit));
  };
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet10007(int step, int id, std::string doorKey) {
  // A closed door's tip, until another script sets the door's key.
  return buildSteps(step,
                    templetHeader(id, kOneShot, kOwnTile,
                                  oneGroup({button(TriggerButton::Search), withFallback(switchIs(doorKey, false), 1)})),
                    {{0,
                      [] {
                        return addEventSpecialTipsBG("script_1105_text_1", 1, 1,
                                                     "map/event/special_tips_bg/special_tips_bg_men.jpg");
                      },
                      kRestsAtStart},
                     {1, [] { return addEventDelay(Cond::Chained, 0.5f); }, kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet10008(int step, int id) {
  // The censer hall shows its four censers and the coffin table they guard, once.
  std::vector<StepBlock> blocks{
      {0,
       [] {
         return addEventSpeak(Cond::Chained, {MyEventSpeakItem::createWithInit("script_5149_text_1", 104, false)});
       }},
  };
  const std::array<Tile, 4> censers{{{127, 17}, {134, 17}, {127, 11}, {134, 11}}};
  for (int i = 0; i < 4; ++i) {
    const Tile censer = censers[i];
    blocks.push_back({1 + i, [censer] { return addEventReplacImg(MyEventReplaceImg::createWithInit(censer, 6, 8)); }});
  }
  blocks.push_back({5, [] {
                      return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Tile{129, 16}, 0, 3));
                    }});
  blocks.push_back({6,
                    [] {
                      return addEventLenseventTransfer(Cond::Chained, 1.0f, 3.5f, {130, 14}, {11, 13});
                    },
                    kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}

Script ScriptListForTQ::getScriptTemplet10009(int step, int id, std::string censerKey, Tile censer) {
  // A censer, lit by a won fight. The one lit last tells the hall. A censer found already lit
  // (its run cut off after its key) still makes that check before it ends.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(censerKey, false), 70)})),
      {{0,
        [] {
          return addEventSelectBox(Cond::Chained, "script_5178_text_1",
                                   answers({{"script_5151_text_1", 1}, {"script_1315_text_1", 13}}));
        }},
       {1, [] { return addEventBattle(Cond::Chained, kCenserBattle, 2, -2, 13); }},
       {2, [&censerKey] { return addEventSwitch(censerKey); }},
       {3, [censer] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(censer, 0, 3)); }},
       {4, [] { return addEventDelay(0.5f); }},
       {5, [] { return addEventDelay(0.01f); }, {}, lastCenserLit(13)},
       {6, [] { return addEventSwitch(kAllCensersLitKey); }},
       {7, [] { return addEventSpecialTips(Cond::Chained, "script_5152_text_1", 1, 1); }},
       {8, [] { return addEventDelay(0.5f); }, kEndsScript},
       {13, [] { return addEventDelay(0.5f); }, kRestsAtStart},
       // Ends through step 8 when the check fails; a step that ends the script could not go on.
       {70,
        [] { return addEventDelay(0.1f, 6); },
        {},
        [] {
          EventConditionGroups groups = lastCenserLit(8)();
          groups.front().push_back(withFallback(switchIs(kAllCensersLitKey, false), 8));
          return groups;
        }}});
}

Script ScriptListForTQ::getScriptTemplet10011(int step, int id) {
  // The first coffin table gives its loot once the second has been opened.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kSecondTableOpenKey, false), 20)})),
      {{0, [] { return addEventSpecialTipsBG("script_5156_text_1", 1, 1, kCoffinPicture); }, {.goOn = false}},
       {20, [] { return coffinOpens(46); }, {}, buttonGroup(TriggerButton::Search)},
       {21, [] { return addEventSpecialTipsBG("script_5157_text_1", 1, 1, kCoffinPicture); }},
       {22, [] { return addEventGetItemsAndPrompt(Cond::Chained, kFirstTableLoot); }},
       {23, [] { return addEventDelay(0.5f); }, kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet10012(int step, int id) {
  // The second coffin table opens by choice once all four censers are lit.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kAllCensersLitKey, false), 20)})),
      {{0, [] { return addEventSpecialTips(Cond::Chained, "script_5158_text_1", 1, 1); }, {.goOn = false}},
       {20,
        [] {
          return addEventSelectBox(Cond::Chained, "script_5159_text_1",
                                   answers({{"script_5160_text_1", 21}, {"script_1087_text_1", 33}}), 5);
        },
        {},
        buttonGroup(TriggerButton::Search)},
       {21,
        [] {
          return addEventReplacImg(MyEventReplaceImg::createWithInit(Tile{138, 14}, 11, 71));
        }},
       {22, [] { return addEventDelay(2.5f); }},
       {23, [] { return addEventSpecialTips(Cond::Chained, "script_5161_text_1", 1, 1); }},
       {24, [] { return addEventSwitch(kSecondTableOpenKey); }},
       {25, [] { return addEventDelay(0.5f); }, kEndsScript},
       {33, [] { return addEventDelay(0.5f); }, {.goOn = false}}});
}

Script ScriptListForTQ::getScriptTemplet10013(int step, int id, std::vector<MyEventSpecialTipsItem> pages) {
  return buildSteps(step, templetHeader(id, 999, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, [&pages] { return addEventStory(pages); }, kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet10016(int step, int id, std::vector<MyEventSpecialTipsItem> tips,
                                              std::string coffinKey, int lootGroup) {
  // A loot coffin gives its loot on the first search and only its tips after. The key is set
  // after the loot, so a run cut off before the loot still finds it later.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(coffinKey, false), 5)})),
      {{0, [] { return coffinOpens(41); }},
       {1, [&tips] { return addEventSpecialTips(tips); }},
       {2, [lootGroup] { return addEventGetItemsAndPrompt(Cond::Chained, lootGroup); }},
       {3, [&coffinKey] { return addEventSwitch(coffinKey); }, kRestsAtStart},
       {5, [&tips] { return addEventSpecialTips(tips); }, {.goOn = false}, buttonGroup(TriggerButton::Search)}});
}
