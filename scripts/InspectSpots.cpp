#include <string>
#include <utility>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr int kAgainAndAgain = 999;
constexpr StepFlags kStaysOpen{.goOn = false};

// A tip read behind a button as often as the party likes; the script stays at its start.
Script tipAgain(int step, int id, TriggerButton which, std::vector<MyEventSpecialTipsItem> tips) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(which)})),
                    {{0, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }, kStaysOpen}});
}

// A tip over a background picture behind the watch button.
Script pictureTip(int step, int id, const std::vector<std::string>& textKeys, const char* picture) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, [&] { return TQ::addEventSpecialTipsBG(tipPages(textKeys), picture); }, kStaysOpen}});
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet9000(int step, int id, std::vector<std::string> textKeys) {
  // A stele: every reading completes the script, which can be read 999 times.
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1,
                      [&] {
                        return addEventSpecialTipsBG(tipPages(textKeys),
                                                     "map/event/special_tips_bg/special_tips_bg_mubei.jpg");
                      },
                      kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet9003(int step, int id, std::vector<MyEventSpecialTipsItem> tips) {
  return tipAgain(step, id, TriggerButton::Watch, std::move(tips));
}

Script ScriptListForTQ::getScriptTemplet9008(int step, int id, std::vector<std::string> textKeys) {
  return tipAgain(step, id, TriggerButton::Watch, tipPages(textKeys));
}

Script ScriptListForTQ::getScriptTemplet9046(int step, int id, std::vector<MyEventSpecialTipsItem> tips) {
  return tipAgain(step, id, TriggerButton::Search, std::move(tips));
}

Script ScriptListForTQ::getScriptTemplet9009(int step, int id, std::vector<std::string> textKeys) {
  return pictureTip(step, id, textKeys, "map/event/special_tips_bg/special_tips_bg_pingfeng.jpg");
}

Script ScriptListForTQ::getScriptTemplet9011(int step, int id, std::vector<std::string> textKeys) {
  return pictureTip(step, id, textKeys, "map/event/special_tips_bg/special_tips_bg_zhuozi.jpg");
}

Script ScriptListForTQ::getScriptTemplet9018(int step, int id) {
  // Shown once, the first time the lead steps on the tile.
  constexpr StepFlags kOnce{.endsScript = true, .goOn = false};
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0,
                      [] {
                        return addEventSpecialTips(
                            Cond::Chained, tipPages({"script_5106_text_1", "script_5107_text_1", "script_5107_text_2",
                                                     "script_5108_text_1"}));
                      },
                      kOnce}});
}

Script ScriptListForTQ::getScriptTemplet10050(int step, int id) {
  // The furnace's panel gives the step no end, so the furnace opens as often as asked.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDanLu(); }, kRestsAtStart}});
}

Script ScriptListForTQ::getScriptTemplet10052(int step, int id, std::vector<std::string> textKeys, std::string picture,
                                              std::string memorandumKey, std::string switchKey) {
  // The first look shows the page, sets the switch and records the entry; later looks fall to the
  // page alone.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Watch), withFallback(switchIs(switchKey, false), 5)});
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0, [&] { return addEventSpecialTipsBG(Cond::Chained, tipPages(textKeys), picture); }},
                     {1, [&] { return addEventSwitch(switchKey); }},
                     {2,
                      [&] {
                        Events events = addEventDelay(0.01f);
                        events.push_back(addEventUpdateBwl(memorandumKey, true, true));
                        return events;
                      },
                      kRestsAtStart},
                     {5, [&] { return addEventSpecialTipsBG(tipPages(textKeys), picture); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Watch)}});
}
