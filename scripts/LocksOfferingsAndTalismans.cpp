/*
 * Runs search and watch spots that hand out loot, show pages and trade two pieces for an exchange
 * reward. The trades at the lock and at the offering set a key before the reward is given and
 * remove it later, so a visit that finds the key still set can take a shorter branch to finish the
 * trade. The talisman template records a taken talisman under its own key and, for those of one
 * set, adds a memorandum entry once the whole set is taken.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr int kPiece = 282;  // two of them make the exchange at the lock or the offering
constexpr int kOffering = 283;
constexpr int kExchangeLoot = 2512;
constexpr const char* kExchangeTip = "script_5101_text_1";
constexpr const char* kLockExchanging = "map3_42_80_switch1";
constexpr const char* kOfferingExchanging = "map3_69_80_switch2";
constexpr engine::Vec2 kOfferingTile{69, 80};
// The talismans whose set adds one memorandum entry.
constexpr std::array<const char*, 4> kTalismanSet{"map3_switch_yaopai_4", "map3_switch_yaopai_5",
                                                  "map3_switch_yaopai_6", "map3_switch_yaopai_7"};
constexpr const char* kSetEntry = "bwl_str_137";
constexpr int kSetNotYet = 21;
constexpr float kMoment = 0.01f;
constexpr StepFlags kStop{.goOn = false};
constexpr StepFlags kFromStart{.rollBackStep = 0};

TQ::Events moment() {
  return TQ::addEventDelay(kMoment);
}

// Appends the loss to the events of the same step. The count must match the two that
// carryingPieces asks for, or a trade could start without enough to pay for it.
TQ::Events losingPieces(TQ::Events events) {
  events.push_back(TQ::addEventLoseItem(kPiece, 2));
  return events;
}

// Returns a maker, the form in which a step block takes its conditions; each call builds a fresh
// Prop because it is moved into the condition.
std::function<EventConditionGroups()> carryingPieces(int fallbackStep) {
  return [fallbackStep] {
    Prop pieces;
    pieces.id = kPiece;
    pieces.count = 2;
    return oneGroup({withFallback(TQ::addEventConditionCarryItem(std::move(pieces)), fallbackStep)});
  };
}

TQ::Events exchangeTip() {
  return TQ::addEventSpecialTips(Cond::Chained, kExchangeTip, 1, 1);
}

TQ::Events exchangeLoot() {
  return TQ::addEventGetItemsAndPrompt(Cond::Chained, kExchangeLoot);
}

TQ::Events offeringTurns() {
  return framesOnTile(kOfferingTile, 0, 3);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet9015(int step, int id, std::vector<MyEventSpecialTipsItem> tips) {
  // The tips are captured by reference, so the step lambdas have to run before this function
  // returns. The same holds for the other templates here that capture their parameters this way.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }},
       {1, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2520); }, {.endsScript = true, .goOn = false}}});
}

Script ScriptListForTQ::getScriptTemplet9017(int step, int id, std::vector<MyEventSpecialTipsItem> tips) {
  // With fewer than two pieces, step 2 goes to 12 and the run ends with loot 2521 alone. With two,
  // the key is set in 4, before the reward in 5, and removed in 7, after the pieces are gone. A
  // search that finds it set enters at 34, past the tips and loot 2521. Step 35 asks for the
  // pieces again, so if step 6 had already taken them, no second reward follows.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kLockExchanging, false), 34)})),
      {{0, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }},
       {1, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2521); }, {.commitState = true}},
       {2, moment, kFromStart, carryingPieces(12)},
       {3, exchangeTip},
       {4, [] { return TQ::addEventSwitch(kLockExchanging); }},
       {5, exchangeLoot},
       {6, [] { return losingPieces(moment()); }},
       {7, [] { return TQ::addEventRemoveSwitch(kLockExchanging); }},
       {8, moment, {.endsScript = true, .goOn = false}},
       {12, moment, {.rollBackStep = 0, .endsScript = true, .goOn = false}},
       // An exchange cut off while its key was set is finished at the next search.
       {34, moment, {}, buttonGroup(TriggerButton::Search)},
       {35, moment, kFromStart, carryingPieces(12)},
       {36, exchangeTip},
       {37, exchangeLoot},
       {38, [] { return TQ::addEventRemoveSwitch(kLockExchanging); }},
       {39, [] { return losingPieces(moment()); }, {.endsScript = true, .goOn = false}}});
}

Script ScriptListForTQ::getScriptTemplet9019(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, [] { return TQ::addEventSpecialTipsBG("script_5109_text_1", 1, 1, tipBackground("shizhuo")); }},
       {1, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2523); }},
       {2, [] { return TQ::addEventSwitch("map3_switch_candang"); }, {.endsScript = true, .goOn = false}}});
}

Script ScriptListForTQ::getScriptTemplet9021(int step, int id, std::vector<std::string> textKeys) {
  // Static, so the captureless lambda of step 0 can name it.
  static const std::string kRead = "map3_switch_158_17_shibei";
  return buildSteps(step,
                    templetHeader(id, kAgainAndAgain, kOwnTile,
                                  oneGroup({button(TriggerButton::Watch), withFallback(switchIs(kRead, false), 5)})),
                    {{0, [] { return TQ::addEventSwitch(kRead); }},
                     {1, [&] { return TQ::addEventSpecialTipsBG(tipPages(textKeys), tipBackground("ding")); }},
                     {2,
                      [] {
                        // Belongs to the first reading: with the key set in step 0, later ones
                        // fall to 5, which adds no entry.
                        TQ::Events events = moment();
                        events.push_back(TQ::addEventUpdateBwl("bwl_str_127", true, true));
                        return events;
                      },
                      kStop},
                     {5, [&] { return TQ::addEventSpecialTipsBG(tipPages(textKeys), tipBackground("ding")); },
                      kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForTQ::getScriptTemplet9043(int step, int id) {
  static const std::vector<MyEventSpecialTipsItem> kTips = tipPages(textPagesOf(5136, 1, 5));
  // With the offering, the run gives loot 2522, takes one offering, then trades if two pieces are
  // carried, else ends at 15. Without it, step 33 works the other way round from the usual check:
  // it holds while the exchanging key is unset and goes on to the end at 34, while a set key makes
  // it fail and leads to 41, where the trade is finished.
  return buildSteps(
      step,
      templetHeader(id, kAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Watch), carryingOne(kOffering, 32)})),
      {{0, moment},
       {1, [] { return TQ::addEventSpecialTips(Cond::Chained, kTips); }},
       {2, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2522); }},
       {3, [] { return takingOne(moment(), kOffering); }},
       {4, offeringTurns, {.commitState = true}},
       {5, moment, kFromStart, carryingPieces(15)},
       {6, [] { return TQ::addEventSwitch(kOfferingExchanging); }},
       {7, exchangeTip},
       {8, exchangeLoot},
       {9, [] { return losingPieces(moment()); }},
       {10, [] { return TQ::addEventRemoveSwitch(kOfferingExchanging); }, kEndsScript},
       {15, moment, kEndsScript},
       // Without the offering: an exchange cut off while its key was set is finished, else nothing.
       {32, moment, {}, buttonGroup(TriggerButton::Watch)},
       {33,
        [] { return TQ::addEventDelay(0.005f); },
        {},
        [] { return oneGroup({withFallback(switchIs(kOfferingExchanging, false), 41)}); }},
       {34, moment, kEndsScript},
       {41, moment, kFromStart, carryingPieces(15)},
       {42, exchangeTip},
       {43, exchangeLoot},
       {44, [] { return losingPieces(moment()); }},
       {45, offeringTurns},
       {46, [] { return TQ::addEventRemoveSwitch(kOfferingExchanging); }, kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet9048(int step, int id, std::vector<MyEventSpecialTipsItem> tips,
                                             std::string talismanKey) {
  const auto pages = [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); };
  const Script header =
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(talismanKey, false), 14)}));
  // The key is set before step 3 looks at the set, so the talisman just taken counts.
  const std::vector<StepBlock> taking{{0, pages},
                                      {1, [&] { return TQ::addEventSwitch(talismanKey); }},
                                      {2, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2168); }}};
  // Only the set's own talismans look at the set; the others build neither the check nor the entry.
  if (std::ranges::find(kTalismanSet, talismanKey) == kTalismanSet.end()) {
    // The search above compares text, not pointers, because talismanKey is a std::string.
    std::vector<StepBlock> blocks = taking;
    blocks.insert(
        blocks.end(),
        {{3, moment}, {4, moment, kStop}, {14, pages, kStop, buttonGroup(TriggerButton::Search)}, {21, moment, kStop}});
    return buildSteps(step, header, blocks);
  }
  // Puts the four key checks after the given conditions. With 4, 5 and 6 taken, taking 7 passes
  // and step 4 adds the entry; with 6 missing, the run goes to 21.
  const auto setTaken = [](std::vector<EventCondition> conditions) {
    for (const char* key : kTalismanSet) conditions.push_back(withFallback(switchIs(key, true), kSetNotYet));
    return oneGroup(std::move(conditions));
  };
  std::vector<StepBlock> blocks = taking;
  blocks.insert(
      blocks.end(),
      {{3, moment, {}, [setTaken] { return setTaken({}); }},
       {4,
        [] {
          TQ::Events events = moment();
          events.push_back(TQ::addEventUpdateBwl(kSetEntry, true, true));
          return events;
        },
        kStop},
       // A taken talisman: a run cut off between its key and the entry left the set without its
       // entry, so the search button adds it (the memorandum's own key tells whether it is there)
       // and otherwise shows the pages again.
       {14,
        [] { return TQ::addEventDelay(kMoment, 4); },
        {},
        [setTaken] {
          // Once the entry is there, this fails even with all four keys set, so the search shows
          // the pages at 21 and does not add it again.
          return setTaken({button(TriggerButton::Search), withFallback(switchIs(kSetEntry, false), kSetNotYet)});
        }},
       // Behind the button only: a first run whose set is not complete waits here, its pages just shown.
       {kSetNotYet, [&] { return TQ::addEventSpecialTips(tips); }, kStop, buttonGroup(TriggerButton::Search)}});
  return buildSteps(step, header, blocks);
}
