#include "catalog/PropRoll.h"

#include "catalog/PropList.h"
#include "engine/base/Random.h"

namespace {

constexpr int kNoLootGroup = -1;

// A whole number from low to high, one draw of the platform generator as the map draws it.
int drawBetween(int low, int high) {
  const unsigned span = static_cast<unsigned>(high - low) + 1;
  return low + static_cast<int>(static_cast<unsigned>(engine::randomInt()) % span);
}

int rollCount(const PropDrop& drop, const Prop& item, bool isLootBonus) {
  int low = drop.minCount;
  int high = drop.maxCount;
  if (isLootBonus && item.code == "C006") {
    low += 3;
    high += 3;
  } else if (isLootBonus && item.kindLetter == "J") {
    high += 1;
  }
  // Three table drops name a least count above their most; they give the most, with no draw.
  if (low > high) return high;
  return drawBetween(low, high);
}

}  // namespace

bool rollPropGroup(const PropGroup& group, std::vector<Prop>& props, bool isLootBonus) {
  bool anySucceeded = false;
  for (const PropDrop& drop : group.drops) {
    if (drop.itemId < 0 || static_cast<size_t>(drop.itemId) >= props.size()) continue;
    if (drawBetween(1, 100) > drop.chance) continue;
    Prop& item = props[static_cast<size_t>(drop.itemId)];
    item.count = rollCount(drop, item, isLootBonus);
    anySucceeded = true;
  }
  return anySucceeded;
}

std::vector<Prop> rollBattleLoot(int lootGroupId, const std::vector<Prop>& emptyPropList, bool isLootBonus) {
  if (lootGroupId == kNoLootGroup) return {};
  std::vector<Prop> loot = emptyPropList;
  if (!rollPropGroup(PropList::getPropByGroupId(lootGroupId), loot, isLootBonus)) return {};
  return loot;
}
