/*
 * Runs a gambler who takes five bets of rising stakes, one offer at a time. The trigger reads the
 * switches that earlier wins have set and sends the player to the block where the next offer
 * starts, while a first meeting goes through the introduction instead. An offer leads to a stake
 * check and then to the duel, whose outcome picks the loss or the win blocks. A win sets the
 * switch that opens the next offer, and the fifth win runs on into the farewell that ends the
 * script.
 */
#include <array>
#include <vector>

#include "scripts/LaterMapWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Events = ScriptListBuilders::Events;

constexpr int kStakeItem = 63;
constexpr int kTooLittle = 99;
constexpr int kDeclined = 95;

// Bet n's blocks start at its base b: the offer, the stake check, the duel, two of a loss and
// three of a win.
struct Bet {
  // Bases must leave room for b to b + 7 without touching another block: the first bet fills 5 to
  // 12 and the second starts at 20.
  int base;
  const char* title;
  int stake;
  int speed;
  const char* won;
  int loot;
  const char* line;  // the gambler's word after a win; the last bet ends with his farewell instead
};
// The order matters, because winning entry n - 1 opens entry n. The last base is 80 and has no
// closing line, so its win blocks stop at 86 and the farewell follows at 87.
constexpr std::array<Bet, 5> kBets = {{
    {5, "script_3438_text_1", 3000, 30, "map4_switch_dubo_show_1", 3513, "script_3443_text_1"},
    {20, "script_3444_text_1", 8000, 28, "map4_switch_dubo_show_2", 3514, "script_3468_text_1"},
    {40, "script_3445_text_1", 15000, 26, "map4_switch_dubo_show_3", 3515, "script_3469_text_1"},
    {60, "script_3446_text_1", 30000, 24, "map4_switch_dubo_show_4", 3516, "script_3470_text_1"},
    {80, "script_3447_text_1", 50000, 22, "map4_switch_dubo_show_5", 3512, nullptr},
}};

Events gamblerSays(const char* text) {
  return KW::addEventSpeak(text, -1, kGamblerPortrait, false);
}

EventCondition carryingStake(int stake) {
  Prop item;
  item.id = kStakeItem;
  item.count = stake;
  return withFallback(KW::addEventConditionCarryItem(std::move(item)), kTooLittle);
}

// The block lambdas keep a reference to the bet after this returns, so it must be an entry of
// kBets or something else that lives as long.
void addBet(std::vector<StepBlock>& blocks, const Bet& bet, bool first) {
  const int b = bet.base;
  blocks.push_back({b,
                    [&bet, b] {
                      return KW::addEventSelectBox(bet.title, answers({{"script_3436_text_1", b + 1},
                                                                       {"script_3437_text_1", kDeclined},
                                                                       {"script_1087_text_1", -2}}));
                    },
                    kTipStep, buttonGroup(TriggerButton::Search)});
  blocks.push_back({b + 1, [] { return KW::addEventDelay(0.01f); },
                    first ? StepFlags{} : StepFlags{.rollBackStep = b + 2},
                    [&bet] { return oneGroup({carryingStake(bet.stake)}); }});
  // The stake goes in the same block as the duel, so it is spent on a win as well as on a loss.
  // For the second bet, a loss goes on at 23 and a win at 25.
  blocks.push_back({b + 2,
                    [&bet, b] {
                      Events events = KW::addEventPAI(bet.speed, b + 3, b + 5);
                      events.push_back(KW::addEventLoseItem(kStakeItem, bet.stake));
                      return events;
                    },
                    kTipStep});
  blocks.push_back({b + 3, [] { return ownFrames(0, 3); }});
  blocks.push_back({b + 4, [] { return gamblerSays("script_3442_text_1"); }, kTipStep});
  blocks.push_back({b + 5, [&bet] { return KW::addEventSwitch(bet.won); }});
  blocks.push_back({b + 6, [&bet] { return KW::addEventGetItemsAndPrompt(bet.loot); }});
  if (bet.line) blocks.push_back({b + 7, [&bet] { return gamblerSays(bet.line); }, kTipStep});
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3107(int step, int id) {
  // The highest bet won decides which offer opens.
  std::vector<EventCondition> trigger = {button(TriggerButton::Search)};
  // The tests run from the dearest bet down, and the first that fails picks the offer. With bets 1
  // and 2 won, the switches of bets 4 and 3 pass, that of bet 2 fails, and block 40 offers the
  // third bet.
  for (size_t n = kBets.size() - 1; n > 0; --n)
    trigger.push_back(withFallback(switchIs(kBets[n - 1].won, false), kBets[n].base));
  // Block 1 sets this switch, so the next search skips the introduction and goes to the first
  // offer at 5.
  trigger.push_back(withFallback(switchIs("map4_switch_dubo_speak", false), kBets[0].base));

  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(0.2f); }},
      {1, [] { return addEventSwitch("map4_switch_dubo_speak"); }},
      {2, [] { return gamblerSays("script_3434_text_1"); }},
      {3, [] { return gamblerSays("script_3435_text_1"); }, kTipStep},
  };
  // The first bet is recognised by its address, so the loop must take the entries by reference.
  for (const Bet& bet : kBets) addBet(blocks, bet, &bet == &kBets.front());
  blocks.insert(blocks.end(), {{87, [] { return addEventDelay(0.2f); }},
                               {88, [] { return gamblerSays("script_3471_text_1"); }},
                               {89, [] { return gamblerSays("script_3500_text_1"); }},
                               {90, [] { return ownFrames(6, 8); }},
                               {91, [] { return addEventDelay(0.2f); }, kEndsScript},
                               {kDeclined, [] { return gamblerSays("script_3440_text_1"); }},
                               {96, [] { return gamblerSays("script_3441_text_1"); }, kTipStep},
                               {kTooLittle, [] { return addEventSpecialTips("script_3439_text_1", 1, 1); }, kTipStep}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(trigger))), blocks);
}
