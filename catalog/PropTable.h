#pragma once

#include <cstdint>
#include <initializer_list>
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
std::span<const PropRow> propRows_1();  // 1 to 999
std::span<const PropRow> propRows_2();  // 1000 to 1999
std::span<const PropRow> propRows_3();  // 2000 to 2999
// 3000 to 3999, in parts: the later maps' story loot, and their monsters' loot.
std::span<const PropRow> propRows_4_story();     // 3000 to 3519
std::span<const PropRow> propRows_4_monsters();  // 3600 to 3629
// 4000 to 5999, in parts: the fifth map's level sets by tier, and the monster series.
std::span<const PropRow> propRows_5_low();       // 4000 to 4118
std::span<const PropRow> propRows_5_mid();       // 4120 to 4238
std::span<const PropRow> propRows_5_monsters();  // 5000 to 5515
std::span<const PropRow> propRows_5_high();      // 5800 to 5959
std::span<const PropRow> propRows_6();           // 6000 to 6558, the fifth map's higher level sets
std::span<const PropRow> propRows_listed();      // shop goods, bet prizes, late monsters' loot

// Every row of `rows` whose group is `groupId`, in table order; the empty group when there is none.
PropGroup buildPropGroup(std::span<const PropRow> rows, int groupId);
// The group from the table written in parts that hold disjoint ids.
PropGroup buildPropGroup(std::initializer_list<std::span<const PropRow> (*)()> parts, int groupId);

}  // namespace catalog
