/*
 * Checks what meals, food items and drugs do to a party's hunger, blood, buffs and carried counts.
 * The party helper builds a MapState, a test adjusts a few numbers and calls the eating or drug
 * method, then reads the state, which is changed in place. Meal methods also return a MealOutcome,
 * so the report and the state are compared separately. The last test covers the rounding of a
 * fractional change into whole points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalog/PeopleList.h"
#include "map/MapItems.h"
#include "map/MapScene.h"
#include "map/MapState.h"

namespace {

// Counts entries instead of reporting presence, so a buff stacked twice fails a check that expects
// 1.
int buffCount(const People& member, int id) {
  return static_cast<int>(
      std::count_if(member.buffs.begin(), member.buffs.end(), [id](const Buff& b) { return b.id == id; }));
}

// A party of three members of 100 blood who each eat `foodEach` a meal, carrying `grain`.
MapState party(int grain, int foodEach, int hunger) {
  MapState state;
  state.mapName = "map1";
  state.props.resize(400);
  // Ids must equal positions, since the tests index props by item number; 400 entries cover the
  // highest number written out here, 355.
  for (size_t id = 0; id < state.props.size(); ++id) state.props[id].id = static_cast<int>(id);
  state.props[kFoodItem].count = grain;
  for (int i = 0; i < 3; ++i) {
    state.peoples.push_back(PeopleList::getPeopleByName(1 + i));
    People& member = *state.peoples.back();
    // With a maximum of 100, a healed percentage and the blood points gained are the same number.
    member.maxBlood = 100;
    member.blood = 100;
    member.foodPerMeal = foodEach;
  }
  state.hunger = hunger;
  return state;
}

// The heals column counts reported heals, not hurt members: a partial meal lists just member 0,
// while a full meal lists all three although two are at their maximum.
TEST(MapFoodTest, GrainMealsByWhatIsCarried) {
  struct Case {
    int grain, foodEach, hunger;
    int eaten, hungerAfter, grainAfter;
    bool noGrain, usedUp;
    size_t heals;
  };
  // Member 0 is hurt (40 of 100) in every case.
  const Case cases[] = {
      {3, 5, 50, 3, 70, 0, false, true, 1},     // 3 of 15: 50 + 300 / 15
      {3, 1, 50, 3, 100, 0, false, true, 3},    // a full meal that takes the last grain
      {9, 1, 100, 3, 100, 6, false, false, 3},  // grain left over
      {0, 5, 40, 0, 40, 0, true, false, 0},     // nothing to eat
      // 1 of 60 lifts the starving buff; its halved maximum comes back, so all three are hurt.
      {1, 20, -2, 1, -1, 0, false, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grain << " grain, " << c.foodEach << " each, hunger " << c.hunger);
    MapState state = party(c.grain, c.foodEach, c.hunger);
    state.peoples[0]->blood = 40;
    // party() sets the hunger number without the buff that goes with it, so a starving case has to
    // add it before the meal.
    if (c.hunger <= 0) state.addBuffToAll(kStarvingBuff);
    const MealOutcome meal = state.eatGrain2();
    EXPECT_EQ(meal.eaten, c.eaten);
    EXPECT_EQ(state.hunger, c.hungerAfter);
    EXPECT_EQ(state.props[kFoodItem].count, c.grainAfter);
    EXPECT_EQ(meal.noGrain, c.noGrain);
    EXPECT_EQ(meal.grainUsedUp, c.usedUp);
    EXPECT_EQ(meal.heals.size(), c.heals);
    // Eating anything lifts starvation, even if hunger stays below zero: in the last case 100 * 1
    // / 60 gives 1 point and -2 becomes -1.
    EXPECT_EQ(meal.starvingLifted, c.hunger <= 0 && c.grain > 0);
    if (c.hunger <= 0) {
      EXPECT_EQ(buffCount(*state.peoples[0], kStarvingBuff), 0);
    }
  }
}

// The meal needs 3 * 5 = 15 grain and has 3, so it heals 20 of 100: member 1 goes from 10 to 30.
// The others are at their maximum and get no entry, and slot is the member's position in peoples.
TEST(MapFoodTest, PartialMealHealsTheHurtByTheShareEaten) {
  MapState state = party(3, 5, 50);
  state.peoples[1]->blood = 10;
  const MealOutcome meal = state.eatGrain2();
  ASSERT_EQ(meal.heals.size(), 1u);
  EXPECT_EQ(meal.heals[0].slot, 1u);
  EXPECT_EQ(meal.heals[0].amount, 100 * 3 / 15);
  EXPECT_EQ(state.peoples[1]->blood, 30);
}

// Two meals in a row must leave a single full buff. On map5 the outcome still reports wellFed, but
// no buff is added, so callers can't take wellFed as proof of the buff.
TEST(MapFoodTest, WellFedOnceAndNotOnTheFifthMap) {
  MapState state = party(20, 1, 100);
  state.eatGrain2();
  state.eatGrain2();
  EXPECT_TRUE(state.isFull);
  EXPECT_EQ(buffCount(*state.peoples[2], kFullBuff), 1);
  MapState fifth = party(20, 1, 100);
  fifth.mapName = "map5";
  EXPECT_TRUE(fifth.eatGrain2().wellFed);
  EXPECT_EQ(buffCount(*fifth.peoples[0], kFullBuff), 0);
}

// Under buff 4004 a meal fills hunger and blood and leaves the 3 grain untouched, though 15 would
// be needed. With no grain at all the outcome still says noGrain.
TEST(MapFoodTest, APartyThatNeedsNoFoodEatsWithoutGrain) {
  MapState state = party(3, 5, 10);
  state.addBuffToAll(4004);
  state.peoples[0]->blood = 5;
  state.eatGrain2();
  EXPECT_EQ(state.hunger, 100);
  EXPECT_EQ(state.props[kFoodItem].count, 3);
  EXPECT_EQ(state.peoples[0]->blood, 100);
  MapState empty = party(0, 5, 10);
  empty.addBuffToAll(4004);
  EXPECT_TRUE(empty.eatGrain2().noGrain);
}

// Hunger stops at 100 (334 adds 20: 95 becomes 100, -2 becomes 18) and blood stays between 1 and
// the maximum (336 leaves 1, 340 leaves 100). Item 300 changes neither, yet one is still used up.
// The lifted flag follows the item, not the party: it is true even when hunger began at 95.
TEST(MapFoodTest, FoodItemsFeedAndChangeBlood) {
  struct Case {
    int item, hunger, blood;
    int hungerAfter, bloodAfter;
    bool lifted;
  };
  const Case cases[] = {
      {334, 95, 50, 100, 50, true}, {334, -2, 50, 18, 50, true},  {336, 10, 30, 100, 1, true},
      {337, 10, 30, 100, 20, true}, {340, 10, 80, 40, 100, true}, {355, -2, 90, 3, 40, true},
      {300, -2, 50, -2, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    MapState state = party(0, 1, c.hunger);
    state.props[c.item].count = 2;
    state.peoples[0]->blood = c.blood;
    const MealOutcome meal = state.initFiveDrugBaoShi(c.item);
    EXPECT_EQ(state.hunger, c.hungerAfter);
    EXPECT_EQ(state.peoples[0]->blood, c.bloodAfter);
    EXPECT_EQ(state.props[c.item].count, 1);
    EXPECT_EQ(meal.starvingLifted, c.lifted);
  }
  MapState none = party(0, 1, 50);
  none.initFiveDrugBaoShi(334);
  EXPECT_EQ(none.props[334].count, 0);  // none carried stays at none
}

// A new drug's buff has to push out those it can't stand beside: 349 gives 4018 in place of 4017,
// and 353 gives 4022 in place of darkness. The steps share one state, so their order matters.
TEST(MapFoodTest, DrugBuffsReplaceTheirRivals) {
  MapState state = party(0, 1, 50);
  state.props[349].count = 1;
  state.addBuffToAll(4017);
  state.initFiveDrugBuffAll(349);
  for (int id : {4017, 4019, 4020}) EXPECT_EQ(buffCount(*state.peoples[0], id), 0) << id;
  EXPECT_EQ(buffCount(*state.peoples[0], 4018), 1);

  state.addBuffToAll(kDarknessBuff);
  state.initFiveDrugBuffAll(353);
  EXPECT_EQ(buffCount(*state.peoples[1], kDarknessBuff), 0);
  EXPECT_EQ(buffCount(*state.peoples[1], 4022), 1);

  state.peoples[2]->blood = 3;
  state.initFiveDrugBlood(339);
  EXPECT_EQ(state.peoples[2]->blood, 100);
  EXPECT_EQ(buffCount(*state.peoples[2], 4000), 1);
  state.initFiveDrugBlood(341);
  for (auto& member : state.peoples) EXPECT_EQ(buffCount(*member, 4001), 1);
}

// Halves round away from zero (2.5 to 3, -2.5 to -3), and a nonzero change smaller than that still
// counts as one point (0.2 to 1). NaN must be caught first, because converting it to int is
// undefined.
TEST(MapFoodTest, WholeNumbersNeverTurnAChangeIntoNothing) {
  const std::pair<float, int> cases[] = {{0.2f, 1},   {-0.2f, -1}, {1.0f, 1},  {1.2f, 1},         {2.5f, 3},
                                         {-2.5f, -3}, {0, 0},      {2.49f, 2}, {std::nanf(""), 0}};
  for (auto [value, whole] : cases) EXPECT_EQ(MapScene::sishewuru_buzuyiweiyi(value), whole) << value;
}

}  // namespace
