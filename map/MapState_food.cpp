/*
 * Applies meals and drugs to the whole party: they raise hunger towards 100, change blood, and add
 * or remove buffs. eatGrain2 and initFiveDrugBaoShi report what happened in a MealOutcome, while
 * the blood and buff drugs return nothing and just change the members. Used items are taken off
 * through setPropNum.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "map/MapItems.h"
#include "map/MapState.h"

namespace {

constexpr int kNoMealBuff = 4004;

struct FoodItem {
  int id;
  int hunger;
  double bloodShare;  // of the maximum, lost (negative) or gained after eating
};

constexpr FoodItem kFoodItems[] = {
    {334, 20, 0}, {335, 45, 0}, {336, 100, -0.5}, {337, 100, -0.1}, {340, 30, 0.5}, {355, 5, -0.5},
};

struct DrugBuff {
  int item;
  int buff;
  int removes[3];  // 0: none
};

// Items 348 to 351 each remove the buffs of the other three. Those four buffs forbid or force
// encounters in growBattleProbability, so the newest drug decides.
constexpr DrugBuff kDrugBuffs[] = {
    {344, 4005, {}},
    {345, 4006, {}},
    {347, 4016, {}},
    {348, 4017, {4018, 4019, 4020}},
    {349, 4018, {4017, 4019, 4020}},
    {350, 4019, {4017, 4018, 4020}},
    {351, 4020, {4017, 4018, 4019}},
    {352, 4021, {}},
    {353, 4022, {kDarknessBuff}},
    {354, 4023, {}},
};

int wholeMax(const People& member) {
  return static_cast<int>(member.maxBlood);
}

}  // namespace

void MapState::giveBuffOnce(People& member, int buffId) {
  if (!initFiveDrugBuff(member, buffId)) addBuff(member, buffId);
}

MealOutcome MapState::eatGrain2() {
  MealOutcome meal;
  int food = 0;
  for (auto& member : peoples)
    if (!initFiveDrugBuff(*member, kNoMealBuff)) food += member->foodPerMeal;
  Prop& grain = props[kFoodItem];
  const int g = grain.count;
  // Has to run before the meal raises hunger, or the party would no longer look starved here.
  if (g >= 1 && hunger <= 0) {
    removeBuffFromAll(kStarvingBuff);
    isStarving = false;
    meal.starvingLifted = true;
  }
  // With 3 grain for a need of 4, hunger 20 becomes 20 + 75 = 95 and a member with 200 maximum
  // blood heals 150. A need of 0 can't enter this branch, so neither division has a zero divisor.
  if (g > 0 && g < food) {
    meal.eaten = g;
    hunger = std::min(100, hunger + g * 100 / food);
    for (size_t i = 0; i < peoples.size(); ++i) {
      People& member = *peoples[i];
      if (member.blood >= wholeMax(member)) continue;
      const int heal = wholeMax(member) * g / food;
      member.updateBlood(heal);
      meal.heals.push_back({i, heal});
    }
    setPropNum(kFoodItem, 0);
    meal.grainUsedUp = true;
  } else if (g == 0) {
    meal.noGrain = true;
  } else {
    meal.eaten = food;
    hunger = 100;
    meal.grainUsedUp = g == food;
    setPropNum(kFoodItem, g - food);
    for (size_t i = 0; i < peoples.size(); ++i) {
      People& member = *peoples[i];
      // Each member gets an entry here, even one already at full blood, whom the partial meal
      // above skips.
      meal.heals.push_back({i, wholeMax(member)});
      if (member.blood < wholeMax(member)) member.blood = wholeMax(member);
    }
  }
  // Reaching 100 counts each time, while 30 to 99 counts only until isFull is set.
  if ((hunger > 29 && !isFull) || hunger == 100) {
    isFull = true;
    meal.wellFed = true;
    if (mapName != "map5") {
      for (auto& member : peoples) giveBuffOnce(*member, kFullBuff);
    }
  }
  return meal;
}

MealOutcome MapState::initFiveDrugBaoShi(int itemId) {
  MealOutcome meal;
  const FoodItem* item = nullptr;
  for (const FoodItem& food : kFoodItems)
    if (food.id == itemId) item = &food;
  hunger = std::min(100, hunger + (item ? item->hunger : 0));
  if (itemId >= 0 && static_cast<size_t>(itemId) < props.size())
    setPropNum(itemId, std::max(0, props[itemId].count - 1));
  if (item && item->bloodShare != 0) {
    for (auto& member : peoples) {
      const int max = wholeMax(*member);
      // At 80 of 200 blood, item 336 gives 80 - 100 = -20, raised to 1; item 340 gives 180, within
      // the cap of 200.
      const int blood = static_cast<int>(member->blood + max * item->bloodShare);
      member->blood = item->bloodShare < 0 ? std::max(blood, 1) : std::min(blood, max);
    }
    meal.bloodChanged = true;
  }
  if (hunger >= 1) {
    removeBuffFromAll(kStarvingBuff);
    isStarving = false;
    meal.starvingLifted = true;
  }
  return meal;
}

void MapState::initFiveDrugBlood(int itemId) {
  if (itemId >= 0 && static_cast<size_t>(itemId) < props.size())
    setPropNum(itemId, std::max(0, props[itemId].count - 1));
  for (auto& member : peoples) {
    if (itemId == 338 || itemId == 339) member->blood = wholeMax(*member);
    if (itemId == 339) addBuff(*member, 4000);
    if (itemId == 341) {
      addBuff(*member, 4001);
      // Drawn per member, so one dose may give buff 318 to some and not others.
      const int roll = 1 + engine::randomInt() % 100;
      if (roll > 50) addBuff(*member, 318);
    }
  }
}

void MapState::initFiveDrugBuffAll(int itemId) {
  if (itemId >= 0 && static_cast<size_t>(itemId) < props.size())
    setPropNum(itemId, std::max(0, props[itemId].count - 1));
  for (const DrugBuff& drug : kDrugBuffs) {
    if (drug.item != itemId) continue;
    for (auto& member : peoples) {
      addBuff(*member, drug.buff);
      for (int removed : drug.removes)
        if (removed != 0) removeBuff(*member, removed);
    }
  }
}
