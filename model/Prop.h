#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One item, or one item line of a list (carried items, loot, shop stock, item conditions and events).
struct Prop {
  int32_t id = 0;  // row of the item in the item table, from 0
  std::string name;
  std::string description;
  std::string kindLetter;  // one-letter category, "S" for artefacts
  int32_t weight = 0;      // of one stack
  std::string iconFile;    // item code + ".png", under "prop/"
  int32_t stackSize = 0;   // items per stack; 0 is read as 1
  int32_t count = 0;
  int32_t price = 0;
  std::string code;  // item code such as "C006"
  std::string effectText;
  std::string extraText;
  int32_t extraValue = 0;

  bool operator==(const Prop&) const = default;
};

// One drop of a loot group: the item gets a count from minCount to maxCount when a 1..100 roll is at most chance.
struct PropDrop {
  int32_t itemId = 0;
  int32_t minCount = 0;
  int32_t maxCount = 0;
  int32_t chance = 0;

  bool operator==(const PropDrop&) const = default;
};

// A loot group as the loot catalogues return it; groupId 0 when the group does not exist.
struct PropGroup {
  int32_t groupId = 0;
  std::vector<PropDrop> drops;

  bool operator==(const PropGroup&) const = default;
};

// Stacks that `count` items fill: count / stackSize rounded up, a stackSize of 0 read as 1.
int propStackCount(int count, int stackSize);
// Items in the last of those stacks: the remainder, or a full stack when there is none; 0 for no items.
int propLastStackCount(int count, int stackSize);
inline int propStackCount(const Prop& p) {
  return propStackCount(p.count, p.stackSize);
}
// Carried weight of a list: the sum of weight * stacks.
int propListWeight(const std::vector<Prop>& props);
// "id,count" of every item with a count above 0, joined by "_" (how carried items are stored).
std::string propCountsText(const std::vector<Prop>& props);
// Stacks as the counters, the weight label and the loot screen's starting load count them: the
// division in single precision, 0.99 added in double, truncated. A stack begun by a hundredth or
// less of its size does not count, unlike propStackCount.
int propLoadStacks(int count, int stackSize);
