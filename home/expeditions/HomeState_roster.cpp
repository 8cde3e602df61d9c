// The roster's level-up: levels 0 to 3 pay one of each of the character's own items, levels 4 to 9
// the shared materials in the character's amounts.
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

namespace {

constexpr int kSharedFrom = 4;

}  // namespace

HomeState::LevelUpCost HomeState::levelUpCost(int c) const {
  LevelUpCost cost;
  if (c < 0 || c >= kRosterCount) return cost;
  const int level = RW_DATA[c].level;
  if (level < 0 || level >= kTopLevel) return cost;
  for (int k = 0; k < 3; ++k) {
    if (level < kSharedFrom) {
      cost.ids[k] = RW_DATA[c].attributes.materials[level * 3 + k];
      cost.amounts[k] = 1;
    } else {
      cost.ids[k] = SJ_CaiLiao[0][(level - kSharedFrom) * 3 + k];
      cost.amounts[k] = SJ_CaiLiao[c + 1][(level - kSharedFrom) * 3 + k];
    }
  }
  return cost;
}

bool HomeState::levelUpCovers(const LevelUpCost& cost, int place) const {
  const int id = cost.ids[place];
  if (id == -1) return true;
  // An item named in more than one place is paid in each: the count must cover them all.
  int64_t asked = 0;
  for (int j = 0; j < 3; ++j) {
    if (cost.ids[j] == id) asked += cost.amounts[j];
  }
  return count(id) >= static_cast<float>(asked);
}

bool HomeState::levelUpMet(int c) const {
  if (c < 0 || c >= kRosterCount || RW_DATA[c].level >= kTopLevel) return false;
  const LevelUpCost cost = levelUpCost(c);
  for (int k = 0; k < 3; ++k) {
    if (!levelUpCovers(cost, k)) return false;
  }
  return true;
}

HomeState::LevelUp HomeState::levelUp(int c) {
  if (c < 0 || c >= kRosterCount || RW_DATA[c].level >= kTopLevel) return LevelUp::AtMaximum;
  if (!levelUpMet(c)) return LevelUp::Short;
  const LevelUpCost cost = levelUpCost(c);
  for (int k = 0; k < 3; ++k) {
    if (cost.ids[k] != -1) SetWuPins(cost.ids[k], -cost.amounts[k], "ShengJiRenWu");
  }
  ++RW_DATA[c].level;
  save().setCharacterLevel(c, RW_DATA[c].level);
  return LevelUp::Raised;
}
