/*
 * Builds the scripts of the instrument puzzle on the third map: two inspect spots that give loot,
 * five stands that each take an instrument, and the door they open. Every stand writes its own
 * key, and the one that completes the set goes on to open the door instead of finishing. The
 * door's own script reads the key written there and falls silent. Full completion is also recorded
 * under a separate key by getgewujiguantype.
 */
#include <array>
#include <string>

#include "engine/store/Store.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using engine::Vec2;

// The standKey given to templet 9005 has to be one of these, or placing that instrument never
// counts towards the door.
constexpr std::array<const char*, 5> kStandKeys{"map3_bianzhongok", "map3_taozhuok", "map3_qingok", "map3_taoxunok",
                                                "map3_taoshengok"};
constexpr const char* kAllPlaced = "map3_gewujiguanok";
// Written at step 10 of the last stand and read by the closed door's script, templet 9004.
constexpr const char* kDoorOpen = "map3_geyongjiguan";
constexpr Vec2 kDoorTile{153, 48};
constexpr const char* kClosedDoorTip = "script_5008_text_1";
constexpr const char* kDoorOpensTip = "script_5024_text_1";
constexpr int kNoInstrumentStep = 7;
constexpr int kDoorOpensStep = 10;

std::string doorPicture() {
  return tipBackground("men");
}

// What differs between the two inspect spots.
struct InspectSpot {
  Vec2 tile;
  const char* key;
  const char* tip;
  int lootGroup;
};

// The key decides whether loot is given: the first look runs steps 0 to 2 and sets it before
// anything else, and later looks start at step 5, which shows the tip alone. The makers refer to
// spot, so callers pass a static object.
Script inspectSpot(int step, int id, const InspectSpot& spot) {
  return buildSteps(
      step,
      templetHeader(id, kOneShot, spot.tile,
                    oneGroup({button(TriggerButton::Watch), withFallback(switchIs(spot.key, false), 5)})),
      {{0, [&] { return TQ::addEventSwitch(spot.key); }},
       {1, [&] { return TQ::addEventSpecialTips(Cond::Chained, spot.tip, 1, 1); }},
       {2, [&] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, spot.lootGroup); }, kRestsAtStart},
       {5, [&] { return TQ::addEventSpecialTips(spot.tip, 1, 1); }, kRestsAtStart, buttonGroup(TriggerButton::Watch)}});
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet9001(int step, int id) {
  static const InspectSpot spot{{157, 58}, "map3_script_157_58_9001_bianzhong", "script_5003_text_1", 2517};
  return inspectSpot(step, id, spot);
}

Script ScriptListForTQ::getScriptTemplet9002(int step, int id) {
  static const InspectSpot spot{kOwnTile, "map3_script_157_41_9002_bianzhong", "script_5004_text_1", 2518};
  return inspectSpot(step, id, spot);
}

Script ScriptListForTQ::getScriptTemplet9004(int step, int id) {
  // Until the door key is on, each search shows the closed-door tip. Afterwards the test fails,
  // and step 1 ends the script.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kDoorOpen, false), 1)})),
      {{0, [] { return TQ::addEventSpecialTipsBG(kClosedDoorTip, 1, 1, doorPicture()); }, kRestsAtStart},
       {1, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }, kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet9005(int step, int id, std::string titleKey, std::string optionKey,
                                             std::string placedTipKey, std::string standKey, int instrument) {
  // Set by the maker of step 5 through a reference and read after buildSteps returns, so this
  // relies on the maker running inside that call. For any other step it stays false.
  bool allPlaced = false;
  Script script =
      buildSteps(step,
                 templetHeader(id, kOneShot, kOwnTile,
                               oneGroup({button(TriggerButton::Search), carryingOne(instrument, kNoInstrumentStep)})),
                 {{0,
                   [&] {
                     // The only answer leads to step 1, where the instrument is taken. The stand's
                     // key is written one step later, so a party that has not answered loses
                     // nothing.
                     return TQ::addEventSelectBox(titleKey, answers({{optionKey, 1}}));
                   }},
                  {1, [&] { return takingOne(TQ::addEventDelay(0.5f), instrument); }},
                  {2, [&] { return TQ::addEventSwitch(standKey); }},
                  {3, [] { return chainedFrames(6, 8); }},
                  {4, [&] { return TQ::addEventSpecialTips(Cond::Chained, placedTipKey, 1, 1); }},
                  {5,
                   [&] {
                     TQ::Events pause = TQ::addEventDelay(0.2f);
                     // Step 2 has already written this stand's key, so the last stand to be filled
                     // finds the full set here.
                     allPlaced = TQ::getgewujiguantype();
                     return pause;
                   },
                   kEndsScript},
                  {kNoInstrumentStep, [&] { return TQ::addEventSpecialTipsBG(titleKey, 1, 1, doorPicture()); },
                   kRestsAtStart, buttonGroup(TriggerButton::Search)},
                  {kDoorOpensStep,
                   [] {
                     TQ::Events open = TQ::addEventSwitch(Cond::Chained, kDoorOpen);
                     // The result is dropped on purpose: the call is made for the kAllPlaced
                     // record it writes.
                     TQ::getgewujiguantype();
                     return open;
                   }},
                  {11, [] { return TQ::addEventSpecialTips(Cond::Chained, kDoorOpensTip, 1, 1); }},
                  {12, [] { return chainedTileState(kDoorTile, 0); }},
                  {13, [] { return framesOnTile(kDoorTile, 1799, 1800); }, kEndsScript}});
  if (allPlaced) {
    // The last stand: its own key, set at step 2, fails the step's own test, which sends it on to
    // the door. The test is a look, which writes nothing, so the door's step records the full set
    // when it runs.
    MyEvent& pause = script.steps.front().front();
    // Appended to the groups the event already has. The temporary from oneGroup lives until the
    // loop ends, so moving its elements out is valid.
    for (EventConditionGroup& group : oneGroup({withFallback(switchIs(standKey, false), kDoorOpensStep)}))
      pause.conditionGroups.push_back(std::move(group));
    // These two settings replace what kEndsScript gave the event, so the script does not finish at
    // step 5 before steps 10 to 13 have opened the door.
    pause.rollBackStep = 0;
    pause.goOn = false;
  }
  return script;
}

bool ScriptListForTQ::getgewujiguantype() {
  // The stands' keys live in the default store whichever store the interpreter has selected.
  const engine::NamedStore defaults = engine::Store::named();
  bool all = true;
  // Only the exact value "a" counts as placed. After the first stand that lacks it, the && skips
  // the remaining reads.
  for (const char* key : kStandKeys) all = all && defaults.getString(key) == "a";
  if (all) ScriptSideEffects::setString("UserDefault", kAllPlaced, "a");
  return all;
}
