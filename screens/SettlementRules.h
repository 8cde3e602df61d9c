#pragma once

#include <string>
#include <vector>

#include "model/Prop.h"

// What the loot screen does with its two item lists, apart from drawing. Both lists are the whole
// item table in id order, so entry i of each is the same item; only counts differ. The load is
// kept by the moves, never recounted.
struct SettlementRules {
  enum class Refusal { None, OverLimit, MustTake };

  std::vector<Prop> backpackProps;
  std::vector<Prop> lootProps;
  int maxLoad = 0;
  int currentLoad = 0;

  // The backpack is the whole item table (entry i is item i); loot entries are counted onto it
  // by their ids.
  void setProps(std::vector<Prop> backpack, const std::vector<Prop>& loot, int limit);

  // Loot that cannot be left behind nor put back: types R S T N M Q L, except ids 304 to 315.
  static bool isMustTake(const Prop& p);
  static bool shownInBackpack(const Prop& p) { return p.count > 0 && p.kindLetter != "N"; }
  static bool shownInLoot(const Prop& p) { return p.count > 0; }
  // Stacks of an entry and the items its top stack holds (a part-filled stack goes first).
  static int getPropNum(const Prop& p) { return propStackCount(p.count, p.stackSize); }
  static int getPropCurrentNum(const Prop& p) { return propLastStackCount(p.count, p.stackSize); }

  // One top stack of entry i from the loot to the backpack, or back.
  Refusal takeStack(int i);
  Refusal putBackStack(int i);
  // `stacks` stacks at once (the quantity dialog), capped by the entry's count.
  Refusal takeStacks(int i, int stacks);
  Refusal putBackStacks(int i, int stacks);
  // Every stack that fits, entry by entry; true when something did not fit.
  bool pickAll();
  // The most stacks of loot entry i the dialog offers: all of them, or what the room left
  // allows (0 or less when not one fits).
  int lootDialogMax(int i) const;
  bool overLimit() const { return currentLoad >= maxLoad; }

  // Index of the first must-take entry left in the loot, -1 when none is.
  int mustTakeLeft() const;
  // "id,count," entries joined by "_" (the leftovers of a container) and "id,count" entries
  // joined by "_" (the backpack), counts above 0 only.
  std::string leftoverText() const;
  std::string backpackText() const;

 private:
  bool valid(int i) const;
  bool fits(const Prop& p, int stacks) const;
};
