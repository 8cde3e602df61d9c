#pragma once

#include <vector>

#include "model/Prop.h"

// Rolls a loot group into `props`, the item list indexed by item id (a copy of the map's list,
// every count 0). Each drop in order draws 1..100 and succeeds when that is at most its chance;
// a success sets its item's count, drawn from least to most count, replacing what an earlier drop
// of the item set. With the battle loot bonus an item coded "C006" rolls least+3 to most+3 and an
// item of type "J" least to most+1. A drop whose least count lies above its most gives its most.
// Drops of items outside the list are skipped. Returns whether any drop succeeded.
bool rollPropGroup(const PropGroup& group, std::vector<Prop>& props, bool isLootBonus);

// The loot of a battle: the group rolled into a copy of the item list, or an empty list when the
// group is -1 or no drop succeeded.
std::vector<Prop> rollBattleLoot(int lootGroupId, const std::vector<Prop>& emptyPropList, bool isLootBonus);
