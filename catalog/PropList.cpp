/*
 * Gathers the drops of one loot group from flat tables whose rows each pair a group id with a
 * single drop. The id's range picks the builder, and the builder hands its table, or several
 * tables in turn, to buildPropGroup(), which keeps the matching rows.
 */
#include "catalog/PropList.h"

#include "catalog/PropTable.h"

namespace catalog {

// Reads every row, so a group's rows need not be adjacent. Drops keep table order, which matters
// because rollPropGroup() lets a later drop of an item replace an earlier one.
PropGroup buildPropGroup(std::span<const PropRow> rows, int groupId) {
  PropGroup group;
  for (const PropRow& row : rows) {
    if (row.groupId != groupId) continue;
    // Set only on a match, so an id of 0 tells the overload below that nothing was found.
    group.groupId = groupId;
    group.drops.push_back(row.drop);
  }
  return group;
}

// Takes functions instead of spans, so a part's rows are fetched only when the parts before it
// lack the id.
PropGroup buildPropGroup(std::initializer_list<std::span<const PropRow> (*)()> parts, int groupId) {
  // The parts hold disjoint ids, so the first that lists the id holds the whole group.
  for (auto rows : parts) {
    PropGroup group = buildPropGroup(rows(), groupId);
    // Stops at the first hit; a group split over two parts would lose the drops in the later one.
    if (group.groupId != 0) return group;
  }
  return {};
}

}  // namespace catalog

PropGroup PropList::getPropByGroupId(int groupId) {
  // The ranges don't overlap, so 4500 can only reach getPropByGroup_5(). Ids below 1 or above 6999
  // fall through to the listed groups.
  if (groupId >= 1 && groupId <= 999) return getPropByGroup_1(groupId);
  if (groupId >= 1000 && groupId <= 1999) return getPropByGroup_2(groupId);
  if (groupId >= 2000 && groupId <= 2999) return getPropByGroup_3(groupId);
  if (groupId >= 3000 && groupId <= 3999) return getPropByGroup_4(groupId);
  if (groupId >= 4000 && groupId <= 5999) return getPropByGroup_5(groupId);
  if (groupId >= 6000 && groupId <= 6999) return getPropByGroup_6(groupId);
  return catalog::buildPropGroup(catalog::propRows_listed(), groupId);
}

// The range builders don't check the range themselves; called directly, they search their own
// tables for whatever id they get.
PropGroup PropList::getPropByGroup_1(int groupId) {
  return catalog::buildPropGroup(catalog::propRows_1(), groupId);
}

PropGroup PropList::getPropByGroup_2(int groupId) {
  return catalog::buildPropGroup(catalog::propRows_2(), groupId);
}

PropGroup PropList::getPropByGroup_3(int groupId) {
  return catalog::buildPropGroup(catalog::propRows_3(), groupId);
}

PropGroup PropList::getPropByGroup_4(int groupId) {
  return catalog::buildPropGroup({catalog::propRows_4_story, catalog::propRows_4_monsters}, groupId);
}

// Searched in the order given, so a group in the last part costs a full scan of the three before
// it.
PropGroup PropList::getPropByGroup_5(int groupId) {
  return catalog::buildPropGroup(
      {catalog::propRows_5_low, catalog::propRows_5_mid, catalog::propRows_5_monsters, catalog::propRows_5_high},
      groupId);
}

PropGroup PropList::getPropByGroup_6(int groupId) {
  return catalog::buildPropGroup(catalog::propRows_6(), groupId);
}
