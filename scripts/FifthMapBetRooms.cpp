/*
 * Builds the script of a gambler's room with three bets, each an offer followed by a duel. A table
 * of rounds is unrolled into numbered blocks, with every win run placed right behind its duel and
 * every loss run at a number of its own. Two stored keys, spelled from the room's tile, remember
 * which bets were taken and choose the offer the next search starts from. One loot group, drawn at
 * the start of the call, serves whichever round is won.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "scripts/LaterMapWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Events = ScriptListBuilders::Events;
using Maker = std::function<Events()>;

// One of three fixed lists by r (1 to 99), the entry by r modulo the list's length.
int lootGroupFor(int r) {
  // Rolls 1 to 19 come here. With 14 entries, r = 15 gives index 1, so 20018; entries 1 to 5
  // answer to two rolls each and the others to one, so reordering the list shifts the odds.
  static constexpr std::array<int, 14> kRare = {20017, 20018, 20019, 20020, 20021, 20022, 20023,
                                                20010, 20011, 20012, 20013, 20014, 20015, 20016};
  static constexpr std::array<int, 3> kMiddle = {20024, 20025, 20026};
  static constexpr std::array<int, 10> kCommon = {20000, 20001, 20002, 20003, 20004, 20005, 20006, 20007, 20008, 20009};
  if (r < 20) return kRare[r % kRare.size()];
  if (r < 50) return kMiddle[r % kMiddle.size()];
  return kCommon[r % kCommon.size()];
}

// The trigger and the blocks must spell a key alike, so both take it from here. Bet 1 on tile (12,
// 34) gives map5_switch_bet1_12_34; the casts keep decimals out of the key.
std::string roomKey(int bet, engine::Vec2 tile) {
  return "map5_switch_bet" + std::to_string(bet) + "_" + std::to_string(static_cast<int>(tile.x)) + "_" +
         std::to_string(static_cast<int>(tile.y));
}

Maker says(const char* text) {
  return [text] { return KW::addEventSpeak(text, -1, kGamblerPortrait, false); };
}

Maker pause(float seconds) {
  return [seconds] { return KW::addEventDelay(seconds); };
}

// Blocks numbered on from `first`, the last of them carrying `lastFlags`.
void addRun(std::vector<StepBlock>& blocks, int first, const std::vector<Maker>& run, StepFlags lastFlags) {
  // An empty run would add no block and lose lastFlags with it, so callers pass at least one
  // maker.
  for (size_t i = 0; i < run.size(); ++i)
    blocks.push_back({first + static_cast<int>(i), run[i], i + 1 == run.size() ? lastFlags : StepFlags{}});
}

// A bet: the offer, its key set before the duel (none: a pause), the duel, the win and the loss.
struct BetRound {
  // Number of the round's first block; the key or pause follows at +1, the duel at +2 and the win
  // run from +3.
  int offer;
  int speed;
  int lost;
  std::vector<const char*> lines;
  BuffId buff;
  bool pausesAfterLoss;
};

}  // namespace

Script ScriptListForKW::getScriptTemplet3127(int step, int id, Tile tile) {
  // Drawn at every call, the header's included, so that a seeded run repeats its loot.
  const int group = lootGroupFor(engine::randomInt() % 99 + 1);
  const std::string firstKey = roomKey(1, tile);
  const std::string secondKey = roomKey(2, tile);
  const std::string keys[] = {firstKey, secondKey};
  // Block numbers of different rounds must not meet. The second round fills 10 to 16 with offer,
  // duel and win, and 80 to 82 with its loss.
  const BetRound rounds[] = {{1, 30, 70, {"script_3481_text_1"}, 4024, false},
                             {10, 25, 80, {"script_3482_text_1"}, 4025, true},
                             {20, 20, 95, {"script_3483_text_1", "script_3484_text_1"}, 4026, true}};

  std::vector<StepBlock> blocks = {{0, pause(0.2f)}};
  for (size_t n = 0; n < 3; ++n) {
    const BetRound& r = rounds[n];
    const bool first = n == 0;
    const bool last = n == 2;
    const StepFlags closing = last ? kEndsScript : kTipStep;
    blocks.push_back({r.offer,
                      [o = r.offer] {
                        return addEventSelectBox("script_3479_text_1",
                                                 answers({{"script_3480_text_1", o + 1}, {"script_1087_text_1", -2}}));
                      },
                      first ? StepFlags{} : kTipStep, first ? nullptr : buttonGroup(TriggerButton::Search)});
    // Only two keys exist, and the conditional keeps keys[2] from being read in the last round. A
    // key is written once the bet is accepted, so that offer does not return whatever the duel
    // brings.
    blocks.push_back({r.offer + 1, last ? pause(0.1f) : Maker([key = keys[n]] { return addEventSwitch(key); })});
    blocks.push_back({r.offer + 2, [r] { return addEventPAI(r.speed, r.lost, r.offer + 3); }});

    std::vector<Maker> won = {pause(0.5f)};
    for (const char* line : r.lines) won.push_back(says(line));
    won.push_back([group] { return addEventGetItemsAndPrompt(group); });
    if (last) won.push_back([] { return ownFrames(6, 8); });
    won.push_back(pause(0.2f));
    addRun(blocks, r.offer + 3, won, closing);

    std::vector<Maker> lost = {[buff = r.buff] { return addEventAddBuff(buff); }, says("script_3485_text_1")};
    if (last) lost.push_back([] { return ownFrames(6, 8); });
    if (r.pausesAfterLoss) lost.push_back(pause(0.2f));
    addRun(blocks, r.lost, lost, closing);
  }

  // After the second bet both keys are on, so the second key's test is listed first: it leads to
  // offer 20, where the first key's would lead back to 10.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(secondKey, false), 20),
                                           withFallback(switchIs(firstKey, false), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}
