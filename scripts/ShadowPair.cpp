/*
 * Runs the meeting with a black and a white shadow, which has two endings. Answer 2 fights the
 * black one and, once it is beaten, removes it and gives an item; answer 19 gives the item and two
 * buffs without a fight and removes both. The helpers return builders for chained events, shared
 * by the two paths. The switches set near the end of a path send later visits to a short tip.
 */
#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kBlack = FirstMapStoryKeys::kBlackShadowPortrait;
constexpr const char* kWhite = FirstMapStoryKeys::kWhiteShadowPortrait;
constexpr const char* kBlackGone = FirstMapStoryKeys::kBlackShadowGone;
constexpr const char* kWhiteGone = FirstMapStoryKeys::kWhiteShadowGone;
constexpr engine::Vec2 kBlackTile{90, 47};
constexpr engine::Vec2 kWhiteTile{93, 47};
constexpr int kNoNote = 35;

std::function<SL::Events()> shadowGone(engine::Vec2 tile) {
  return [tile] { return SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(tile, 21, 22)); };
}

std::function<SL::Events()> tileOpened(engine::Vec2 tile) {
  return [tile] { return SL::addEventUpdateTilesCanMove(Cond::Chained, tile, 0); };
}

std::function<SL::Events()> switchOn(const char* key) {
  return [key] { return SL::addEventSwitch(Cond::Chained, key); };
}

// Straight on, a party carrying item 102 goes to the step that records the memorandum entry.
StepBlock noteTest(int step) {
  // For noteTest(8) item 102 leads on to 9; without it the condition falls back to 35, a bare
  // pause that rests. The recording block must therefore bear the very next number.
  return {step,
          [] { return SL::addEventDelay(0.1f); },
          {},
          [] {
            return oneGroup({chainedOnly(), carryingOne(102, kNoNote)});
          }};
}

StepBlock noteRecorded(int step) {
  return {step,
          [] {
            SL::Events events = SL::addEventDelay(Cond::Chained, 0.1f);
            events.push_back(SL::addEventUpdateBwl("bwl_str_108", true, true));
            return events;
          },
          kRestsAtStart};
}

}  // namespace

// The fight leaves only the black switch on, which leads to 52; the peaceful ending turns on both,
// and the white test, listed first, leads to 51. Once the black shadow has been met, step 1 takes
// the place of the plain tip in step 0.
Script ScriptList::getScriptTemplet95(int step, int id) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Watch), withFallback(switchIs(kWhiteGone, false), 51),
                                           withFallback(switchIs(kBlackGone, false), 52),
                                           withFallback(switchIs(FirstMapStoryKeys::kBlackShadowMet, false), 1)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventSpecialTips("script_1084_text_1", 1, 1); }},
       {1,
        [] {
          return addEventSelectBox(
              "script_1084_text_1",
              answers({{"script_1086_text_1", 2}, {"script_1085_text_1", 19}, {"script_1087_text_1", 0}}), 3);
        },
        {.rollBackStep = 0},
        [] {
          // The choice has conditions of its own: the watch button and both shadows met. Having
          // met the black one alone is not enough.
          return oneGroup({button(TriggerButton::Watch), switchIs(FirstMapStoryKeys::kBlackShadowMet, true),
                           switchIs(FirstMapStoryKeys::kWhiteShadowMet, true)});
        }},
       {2,
        [] {
          // The battle after this line rolls back to step 1, the choice, rather than to the tip in
          // step 0.
          return addEventSpeak(Cond::Chained, {MyEventSpeakItem::createWithInit("script_1088_text_1", kBlack, false)});
        }},
       {3, [] { return addEventBattle(Cond::Chained, 9, 4, -2, -2); }, {.rollBackStep = 1}},
       {4, shadowGone(kBlackTile)},
       {5, tileOpened(kBlackTile)},
       {6, [] { return addEventGetItemsAndPrompt(Cond::Chained, 209); }},
       {7, switchOn(kBlackGone)},
       noteTest(8),
       noteRecorded(9),
       {19, [] { return addEventSpeak(Cond::Chained, "script_1091_text_1", -1, kWhite, false); }},
       {20, [] { return addEventSpeak(Cond::Chained, "script_1089_text_1", -1, kBlack, false); }},
       {21, [] { return addEventGetItemsAndPrompt(Cond::Chained, 209); }},
       {22, [] { return addEventAddBuff(Cond::Chained, 179); }},
       {23, [] { return addEventAddBuff(Cond::Chained, 178); }},
       {24, shadowGone(kBlackTile)},
       {25, shadowGone(kWhiteTile)},
       {26, tileOpened(kBlackTile)},
       {27, tileOpened(kWhiteTile)},
       {28, switchOn(kWhiteGone)},
       {29, switchOn(kBlackGone)},
       noteTest(30),
       noteRecorded(31),
       {kNoNote, [] { return addEventDelay(Cond::Chained, 0.1f); }, kRestsAtStart},
       {51, [] { return addEventSpecialTips("script_1090_text_1", 1, 1); }, kRestsAtStart,
        buttonGroup(TriggerButton::Watch)},
       {52, [] { return addEventSpecialTips("script_1095_text_1", 1, 1); }, kRestsAtStart,
        buttonGroup(TriggerButton::Watch)}});
}
