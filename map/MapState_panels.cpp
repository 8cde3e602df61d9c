/*
 * Answers the questions the item panels raise: how many stacks an item fills, what the load
 * weighs, whether the party needs food, what a care item does to one member and which achievement
 * an item id earns. useCareItem hands the work to curePoison or treatWounds, or gives a ward
 * through addBuff, and its result tells the caller whether the item had an effect. The stack
 * figures rest on the shared prop count helpers.
 */
#include <algorithm>
#include <iterator>

#include "map/MapState.h"
#include "model/BuffList.h"

namespace {

constexpr int kTreasureAchievement = 12;
constexpr int kRelicAchievement = 11;

constexpr int kTreasureItems[] = {88, 89, 100, 101};
constexpr int kRelicItems[] = {81,  85,  90,  93,  97,  99,  102, 104, 105, 178, 228, 232, 233, 234, 235, 236,
                               281, 284, 285, 286, 288, 289, 290, 298, 372, 373, 374, 375, 376, 399, 400, 401};

constexpr int kWoundLight = 318, kWoundMiddle = 319, kWoundHeavy = 320;

// The index stays put after takeBuff, so the loop relies on that call shrinking the list; the buff
// that slides into slot k is then tested too.
bool curePoison(People& member) {
  bool cured = false;
  for (size_t k = 0; k < member.buffs.size();) {
    if (member.buffs[k].poison == 1) {
      takeBuff(member, member.buffs[k].id);
      cured = true;
    } else {
      ++k;
    }
  }
  return cured;
}

// Returns false only for a member with no wound and full blood, so a wounded member at full blood
// still counts as treated.
bool treatWounds(People& member) {
  bool wounded = false;
  for (size_t k = 0; k < member.buffs.size(); ++k) {
    const BuffId id = member.buffs[k].id;
    if (id != kWoundLight && id != kWoundMiddle && id != kWoundHeavy) continue;
    wounded = true;
    if (id == kWoundLight) {
      takeBuff(member, id);
    } else {
      // Wound ids run from light to heavy, so one less is one grade milder: 320 becomes 319, and
      // 319 becomes 318.
      member.buffs[k] = BuffList::getBuffById(id - 1);
    }
    // One item eases one wound; any further wound stays for the next item.
    break;
  }
  const int maximum = static_cast<int>(member.maxBlood);
  if (!wounded && member.blood >= maximum) return false;
  member.updateBlood(maximum);
  return true;
}

float unitsPerStack(const Prop& p) {
  return static_cast<float>(p.stackSize == 0 ? 1 : p.stackSize);
}

}  // namespace

int MapState::barStacks(const Prop& p) {
  return propLoadStacks(p.count, p.stackSize);
}

// Percentage of the last stack that is filled, cut to a whole number: 5 units in a stack of 20
// give 25.
int MapState::openStackFill(const Prop& p) {
  if (p.count <= 0) return 0;
  return static_cast<int>(static_cast<float>(propLastStackCount(p.count, p.stackSize)) / unitsPerStack(p) * 100);
}

int MapState::carriedLoad() const {
  if (isHuanjing) return 0;
  int load = 0;
  // Weight is charged per stack, not per unit: weight 3 over 2 stacks adds 6.
  for (const Prop& p : props) load += p.weight * barStacks(p);
  return load;
}

bool MapState::needsFood() const {
  if (hunger <= 99) return true;
  return std::any_of(peoples.begin(), peoples.end(),
                     [](const auto& member) { return member->blood < static_cast<int>(member->maxBlood); });
}

bool MapState::useCareItem(People& member, int itemId) {
  switch (itemId) {
    case 26:
      return curePoison(member);
    case 83:
      return treatWounds(member);
    case 49:
    case 50:
    case 51: {
      // Items 49, 50 and 51 give wards 808, 809 and 810; a member who already holds that ward gets
      // false.
      const BuffId ward = 808 + (itemId - 49);
      if (initFiveDrugBuff(member, ward)) return false;
      addBuff(member, ward);
      return true;
    }
    default:
      return false;
  }
}

int MapState::itemAchievement(int itemId) {
  if (std::find(std::begin(kTreasureItems), std::end(kTreasureItems), itemId) != std::end(kTreasureItems)) {
    return kTreasureAchievement;
  }
  if (std::find(std::begin(kRelicItems), std::end(kRelicItems), itemId) != std::end(kRelicItems)) {
    return kRelicAchievement;
  }
  return 0;
}

bool MapState::changedSinceItemEvent(int itemId, int count) const {
  // An item event's snapshot holds the whole item table; a shorter list is no snapshot.
  constexpr size_t kWholeItemTable = 400;
  // A snapshot of 400 entries is refused and one of 401 accepted; the id is checked before it is
  // used as an index.
  if (eventProps.size() <= kWholeItemTable || itemId < 0 || itemId >= static_cast<int>(eventProps.size())) {
    return false;
  }
  return eventProps[static_cast<size_t>(itemId)].count != count;
}
