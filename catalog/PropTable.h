#pragma once

#include <cstdint>
#include <span>

#include "model/Prop.h"

namespace catalog {

// One drop of a loot table. Consecutive rows of one group form a block; a group may have a
// second block further down, whose drops come after the first block's.
struct PropRow {
  int32_t groupId;
  PropDrop drop;
};

// The tables behind PropList, one per range of group ids.
std::span<const PropRow> propRows_1();       // 1 to 999
std::span<const PropRow> propRows_2();       // 1000 to 1999
std::span<const PropRow> propRows_3();       // 2000 to 2999
std::span<const PropRow> propRows_listed();  // shop goods, bet prizes, late monsters' loot

// Every row of `rows` whose group is `groupId`, in table order; the empty group when there is none.
PropGroup buildPropGroup(std::span<const PropRow> rows, int groupId);

}  // namespace catalog
