/*
 * Moves items between loot and backpack under a load limit and writes both lists out as text.
 * setProps must run first: it makes the loot a copy of the backpack's table, which lets one index,
 * equal to the item id, address both lists. A move checks the index, asks `fits` or the must-take
 * rule, then shifts the same amount from one count to the other and adjusts currentLoad. Weight is
 * charged per stack, not per item.
 */
#include "screens/SettlementRules.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "model/ItemCount.h"

namespace {

// A stackSize of 0 counts as one item per stack, so multiplying stacks by the result does not give
// 0 items.
int unitsOf(const Prop& p) {
  return p.stackSize == 0 ? 1 : p.stackSize;
}

}  // namespace

void SettlementRules::setProps(std::vector<Prop> backpack, const std::vector<Prop>& loot, int limit) {
  backpackProps = std::move(backpack);
  // The loot goes by item id onto the backpack's table, so the two lists pair entry by entry
  // also when a caller hands over only the items it rolled.
  lootProps = backpackProps;
  for (Prop& p : lootProps) p.count = 0;
  for (const Prop& p : loot) {
    if (p.count <= 0) continue;
    if (!valid(p.id)) {
      engine::logOnce(engine::LogLevel::Warning, "settlement_loot_id", "settlement: loot item %d is not in the table",
                      p.id);
      continue;
    }
    // Repeated loot entries for one id add up; the sum is made in long long so that it cannot
    // overflow before boundedItemCount gets it.
    lootProps[p.id].count = boundedItemCount(static_cast<long long>(lootProps[p.id].count) + p.count);
  }
  maxLoad = limit;
  currentLoad = 0;
  for (const Prop& p : backpackProps) {
    if (shownInBackpack(p)) currentLoad += p.weight * propLoadStacks(p.count, p.stackSize);
  }
}

bool SettlementRules::isMustTake(const Prop& p) {
  static const char* const kMustTake[] = {"R", "S", "T", "N", "M", "Q", "L"};
  // These ids are exempt whatever their kind letter, so this test has to come before the letters.
  if (p.id >= 304 && p.id <= 315) return false;
  return std::any_of(std::begin(kMustTake), std::end(kMustTake), [&](const char* t) { return p.kindLetter == t; });
}

bool SettlementRules::valid(int i) const {
  // The loot began as a copy of the backpack, so one bound serves both lists.
  return i >= 0 && i < static_cast<int>(lootProps.size());
}

// Must-take loot goes in whatever it weighs: it can be neither left nor put back, so refusing it
// would keep the screen from closing.
bool SettlementRules::fits(const Prop& p, int stacks) const {
  return p.weight <= 0 || isMustTake(p) || currentLoad + p.weight * stacks <= maxLoad;
}

SettlementRules::Refusal SettlementRules::takeStack(int i) {
  if (!valid(i) || lootProps[i].count <= 0) return Refusal::None;
  Prop& loot = lootProps[i];
  if (!fits(loot, 1)) return Refusal::OverLimit;
  currentLoad += loot.weight;
  // Read before the count drops: of 25 items in stacks of 10 the top stack holds 5, so the first
  // move takes 5 and the later ones 10.
  const int n = getPropCurrentNum(loot);
  loot.count -= n;
  backpackProps[i].count += n;
  return Refusal::None;
}

SettlementRules::Refusal SettlementRules::putBackStack(int i) {
  if (!valid(i) || backpackProps[i].count <= 0) return Refusal::None;
  Prop& kept = backpackProps[i];
  if (isMustTake(kept)) return Refusal::MustTake;
  const int n = getPropCurrentNum(kept);
  kept.count -= n;
  lootProps[i].count += n;
  currentLoad -= kept.weight;
  return Refusal::None;
}

SettlementRules::Refusal SettlementRules::takeStacks(int i, int stacks) {
  if (!valid(i) || stacks < 1) return Refusal::None;
  Prop& loot = lootProps[i];
  if (!fits(loot, stacks)) return Refusal::OverLimit;
  // Counts whole stacks with the entry's count as the cap: 3 stacks of 10 from 25 items move 25.
  const int amount = std::min(stacks * unitsOf(loot), loot.count);
  currentLoad += loot.weight * stacks;
  loot.count -= amount;
  backpackProps[i].count += amount;
  return Refusal::None;
}

SettlementRules::Refusal SettlementRules::putBackStacks(int i, int stacks) {
  if (!valid(i) || stacks < 1) return Refusal::None;
  Prop& kept = backpackProps[i];
  if (isMustTake(kept)) return Refusal::MustTake;
  const int amount = std::min(stacks * unitsOf(kept), kept.count);
  kept.count -= amount;
  lootProps[i].count += amount;
  currentLoad -= kept.weight * stacks;
  return Refusal::None;
}

bool SettlementRules::pickAll() {
  bool leftSome = false;
  for (int i = 0; i < static_cast<int>(lootProps.size()); ++i) {
    Prop& loot = lootProps[i];
    const int stacks = getPropNum(loot);
    if (stacks <= 0) continue;
    // All the stacks that fit in one step, the same as taking them one tap at a time: the part
    // stack first, then whole ones.
    const int fitting = fits(loot, stacks) ? stacks : std::max(0, (maxLoad - currentLoad) / loot.weight);
    leftSome = leftSome || fitting < stacks;
    // An entry that is too heavy is passed over without ending the loop, so lighter ones after it
    // still get in.
    if (fitting == 0) continue;
    // With 25 items in stacks of 10, weight 4, load 11 and limit 20, three stacks need 12 but 9 is
    // free: (20 - 11) / 4 = 2 stacks go, 5 + 1 × 10 = 15 items, and one full stack stays.
    const int amount = fitting == stacks ? loot.count : getPropCurrentNum(loot) + (fitting - 1) * unitsOf(loot);
    currentLoad += loot.weight * fitting;
    loot.count -= amount;
    backpackProps[i].count += amount;
  }
  return leftSome;
}

int SettlementRules::lootDialogMax(int i) const {
  if (!valid(i)) return 0;
  const Prop& loot = lootProps[i];
  const int stacks = getPropNum(loot);
  if (fits(loot, stacks)) return stacks;
  // The weight is above 0 here, since `fits` accepts weightless entries, so this cannot divide by
  // zero.
  return (maxLoad - currentLoad) / loot.weight;
}

int SettlementRules::mustTakeLeft() const {
  for (int i = 0; i < static_cast<int>(lootProps.size()); ++i) {
    if (lootProps[i].count > 0 && isMustTake(lootProps[i])) return i;
  }
  return -1;
}

std::string SettlementRules::leftoverText() const {
  std::string text;
  for (const Prop& p : lootProps) {
    if (p.count <= 0) continue;
    if (!text.empty()) text += "_";
    // Each entry also ends in a comma of its own: 3 of item 12 and 1 of item 40 give
    // "12,3,_40,1,".
    text += std::to_string(p.id) + "," + std::to_string(p.count) + ",";
  }
  return text;
}

std::string SettlementRules::backpackText() const {
  return propCountsText(backpackProps);
}
