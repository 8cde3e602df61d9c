/*
 * Checks the rules MapState applies without a scene: what a step costs in food, torch and blood,
 * when a repeating script is due, which cells enter or leave the view, and how party strings and
 * buffs are read and worked off. Step and view tests start from one prepared floor and change only
 * the fields they need; party tests mostly start from an empty state and fill it through
 * loadParty. wearOnStep covers hunger, torch and the remark in darkness together, while the curse,
 * healing and the script counters are advanced by separate calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/PeopleList.h"
#include "map/MapItems.h"
#include "map/MapState.h"
#include "model/BuffMath.h"
#include "tests/map/FloorFixture.h"

namespace {

using engine::Vec2;

// Returns how often the buff is on the member, not just whether it is, so a buff given twice shows
// up as 2.
int buffCount(const People& member, int buffId) {
  return static_cast<int>(
      std::count_if(member.buffs.begin(), member.buffs.end(), [buffId](const Buff& b) { return b.id == buffId; }));
}

// An open 20 x 20 floor with the lead in the middle, a party of one, a torch burning and the
// item table's torch row; no director, no stores.
MapState openFloor() {
  MapState state;
  state.mapName = "map1";
  state.mapWidth = state.mapHeight = 20;
  state.mapTiles = map_test::floorGrid(20, 20);
  for (auto& row : state.mapTiles) {
    for (MapTile& tile : row) tile.picture = "floor.png";
  }
  state.leadPoint = Vec2(10, 10);
  // The table is sized so that kFoodItem is its last valid index.
  state.props = map_test::emptyItems(kFoodItem + 1);
  state.props[kTorchItem].stackSize = 100;
  // Counts are in units, not whole torches: 110 units at 100 a stack are one full torch and ten
  // units of another.
  state.props[kTorchItem].count = 110;
  state.currentLighting = makeLighting(kTorchLight);
  state.peoples.push_back(PeopleList::getPeopleByName(1));
  return state;
}

// Each call takes one step. The step that reaches 0 reports emptied and the one that goes below it
// reports starved, so a caller hears of each once. From -2 on nothing more is applied and the
// starving buff is not added again.
TEST(MapStateSteps, HungerFallsByTwoAStepAndStarvesOnceAtMinusTwo) {
  MapState state = openFloor();
  state.hunger = 5;
  struct Expected {
    int hunger;
    bool emptied, starved;
  };
  // 5 - 2 = 3, then 1 is read as 2; at -2 the wear stops costing food.
  for (Expected e :
       {Expected{3, false, false}, Expected{2, false, false}, Expected{0, true, false}, Expected{-2, false, true}}) {
    const StepWear wear = state.wearOnStep();
    EXPECT_TRUE(wear.hunger.applied);
    EXPECT_EQ(state.hunger, e.hunger);
    EXPECT_EQ(wear.hunger.emptied, e.emptied) << e.hunger;
    EXPECT_EQ(wear.hunger.starved, e.starved) << e.hunger;
  }
  EXPECT_FALSE(state.wearOnStep().hunger.applied);
  EXPECT_EQ(state.hunger, -2);
  EXPECT_TRUE(state.isStarving);
  EXPECT_EQ(buffCount(*state.peoples[0], kStarvingBuff), 1);
}

TEST(MapStateSteps, NoFoodIsSpentInVisionsOrOnPictureMaps) {
  // Each round sets exactly one of the two flags, which shows that either alone is enough to stop
  // hunger.
  for (bool vision : {true, false}) {
    MapState state = openFloor();
    state.isHuanjing = vision;
    state.hasBgImage = !vision;
    state.hunger = 50;
    EXPECT_FALSE(state.wearOnStep().hunger.applied);
    EXPECT_EQ(state.hunger, 50);
  }
}

TEST(MapStateSteps, TheFifthMapsWardKeepsHungerUntilItIsEmpty) {
  MapState state = openFloor();
  state.mapName = "map5";
  // With buff 4016 on map5, 40 stays 40; at 0 the buff no longer holds hunger back and the usual 2
  // are taken, giving -2.
  state.addBuff(*state.peoples[0], 4016);
  state.hunger = 40;
  state.applyHunger();
  EXPECT_EQ(state.hunger, 40);
  state.hunger = 0;
  state.applyHunger();
  EXPECT_EQ(state.hunger, -2);
}

TEST(MapStateSteps, TheFullBuffGoesWhenHungerDropsUnderThirty) {
  MapState state = openFloor();
  // 31 - 2 = 29 falls under thirty, so the buff and the isFull flag go together; the second call
  // finds the flag cleared and reports no loss.
  state.hunger = 31;
  state.isFull = true;
  state.addBuff(*state.peoples[0], kFullBuff);
  EXPECT_TRUE(state.applyHunger().fullLost);
  EXPECT_FALSE(state.isFull);
  EXPECT_EQ(buffCount(*state.peoples[0], kFullBuff), 0);
  EXPECT_FALSE(state.applyHunger().fullLost);
}

// The result tells what the ten units did: 110 - 10 leaves exactly one stack of 100, so a torch
// has ended (Burnt); 150 - 10 = 140 is still inside a stack (Worn); 10 - 10 leaves nothing (Out).
TEST(MapStateSteps, EveryTwentiethTorchStepBurnsTenUnits) {
  struct Case {
    int count;
    int unitsPerStack;
    TorchWear wear;
    int left;
  };
  // A stack size of 0 counts as 1: every ten units then end a whole torch, and the last goes out.
  for (Case c : {Case{110, 100, TorchWear::Burnt, 100}, Case{150, 100, TorchWear::Worn, 140},
                 Case{10, 100, TorchWear::Out, 0}, Case{20, 0, TorchWear::Burnt, 10}, Case{10, 0, TorchWear::Out, 0}}) {
    MapState state = openFloor();
    state.props[kTorchItem].count = c.count;
    state.props[kTorchItem].stackSize = c.unitsPerStack;
    // Nineteen steps only advance torchStepCount; the twentieth burns the units and sets the
    // counter back to 0.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(state.wearOnStep().torch, TorchWear::None);
    EXPECT_EQ(state.props[kTorchItem].count, c.count);
    EXPECT_EQ(state.wearOnStep().torch, c.wear) << c.count;
    EXPECT_EQ(state.props[kTorchItem].count, c.left);
    EXPECT_EQ(state.torchStepCount, 0);
  }
}

TEST(MapStateSteps, NoTorchWearsWithoutATorchOrWithTheEverlastingOne) {
  MapState unlit = openFloor();
  unlit.currentLighting = makeLighting(kNoLight);
  MapState everlasting = openFloor();
  everlasting.shenQiList.push_back(ShenQiEntry{kEverlastingTorch, 1, 1});
  for (MapState* state : {&unlit, &everlasting}) {
    // Forty steps would cover two burns. The unlit state still owns its 110 units, so it is the
    // current lighting, not the stock, that decides.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(state->applyTorchWear(), TorchWear::None);
    EXPECT_EQ(state->props[kTorchItem].count, 110);
  }
}

TEST(MapStateSteps, TheSixthStepInDarknessMakesATeammateSpeak) {
  MapState state = openFloor();
  state.lightState = 1;
  std::vector<bool> remarks;
  // Eight steps are taken to show that the remark comes on the sixth and is not repeated on the
  // two after it.
  for (int i = 0; i < 8; ++i) remarks.push_back(state.wearOnStep().darknessRemark);
  EXPECT_EQ(remarks, (std::vector<bool>{false, false, false, false, false, true, false, false}));
}

// advanceCurse returns the party slots it struck, here 1 and 2 for characters 111 and 30, and the
// lead's slot 0 is spared. A strike takes 35 from 100 blood; 20 would drop below zero and is held
// at 1. Afterwards the step counter is back at 0, and without isZuzhou no step strikes.
TEST(MapStateSteps, TheCurseStrikesTheTwoCursedCharactersOnTheSixtySecondStep) {
  MapState state = openFloor();
  state.isZuzhou = true;
  state.peoples.push_back(PeopleList::getPeopleByName(111));
  state.peoples.push_back(PeopleList::getPeopleByName(30));
  for (auto& member : state.peoples) member->blood = 100, member->maxBlood = 100;
  state.peoples[2]->blood = 20;
  for (int i = 0; i < 61; ++i) EXPECT_TRUE(state.advanceCurse().empty()) << i;
  EXPECT_EQ(state.advanceCurse(), (std::vector<size_t>{1, 2}));
  EXPECT_EQ(state.peoples[0]->blood, 100);
  EXPECT_EQ(state.peoples[1]->blood, 65);
  EXPECT_EQ(state.peoples[2]->blood, 1);
  for (auto& member : state.peoples) EXPECT_EQ(buffCount(*member, 4027), 0);
  EXPECT_EQ(state.curseStepCount, 0);
  MapState free = openFloor();
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(free.advanceCurse().empty());
}

TEST(MapStateSteps, TheHealingJadeHealsFivePerCentAStep) {
  MapState state = openFloor();
  People& member = *state.peoples[0];
  member.blood = 10;
  state.healOnStep();
  EXPECT_EQ(member.blood, 10);
  state.shenQiList.push_back(ShenQiEntry{kHealingJade, 1, 1});
  state.healOnStep();
  // The gain is 5 per cent of the maximum blood, rounded by sishewuru; the first call, without the
  // jade, leaves the blood at 10.
  EXPECT_EQ(member.blood, 10 + PeopleList::sishewuru(5 * PeopleList::getPeopleByName3(1).maxBlood / 100));
}

// One integer packs three counters: runs left times 10000, the interval times 100, and the steps
// waited. 20301 is two runs, interval 3, one step waited. Counting a step gives 20302, which is
// due because the coming step is the third; counting a run takes one off and clears the wait,
// giving 10300.
TEST(MapStateSteps, TheRepeatingScriptWaitsItsIntervalAndCountsItsRuns) {
  MapState state = openFloor();
  state.continuityScriptInfo = 2 * 10000 + 3 * 100 + 1;
  EXPECT_FALSE(state.continuityDue());
  state.countContinuity(false);
  EXPECT_EQ(state.continuityScriptInfo, 20302);
  EXPECT_TRUE(state.continuityDue());
  state.countContinuity(true);
  EXPECT_EQ(state.continuityScriptInfo, 10300);
  state.continuityScriptInfo = 0 * 10000 + 3 * 100 + 5;
  EXPECT_FALSE(state.continuityDue());  // no runs left
  // The waited steps stop at 99: one more would carry into the hundreds and turn interval 3 into
  // 4.
  state.continuityScriptInfo = 0 * 10000 + 3 * 100 + 99;
  state.countContinuity(false);
  EXPECT_EQ(state.continuityScriptInfo, 399);  // the interval keeps its digits
}

TEST(MapStateSteps, AStoredRepeatingScriptIsKeptOnlyWhenItsCountersCanBeCounted) {
  struct Case {
    int info;
    bool dropped;
  };
  // -1 marks no script and is kept, as is 0; other negative values are dropped. The largest kept
  // value, 2147479999, reads as 214747 runs, interval 99 and 99 steps waited. The smallest int is
  // written as a subtraction because its digits alone do not fit an int.
  const Case cases[] = {
      {-1, false},        {0, false},         {20302, false}, {2147479999, false},
      {2147480000, true}, {2147483647, true}, {-2, true},     {-2147483647 - 1, true},
  };
  for (const Case& c : cases) {
    MapState state = openFloor();
    state.continuityScriptId = 5;
    state.continuityScriptInfo = c.info;
    EXPECT_EQ(state.dropUncountableContinuity(), c.dropped) << c.info;
    if (c.dropped) {
      EXPECT_EQ(state.continuityScriptInfo, -1) << c.info;
      continue;
    }
    // A kept marker counts a hundred steps without overflow (the sanitizer build checks it).
    for (int step = 0; step < 100; ++step) state.countContinuity(state.continuityDue());
  }
}

TEST(MapStateView, AStepBringsInOneLineOfTheWindowAndTakesOutTheOneBehind) {
  MapState state = openFloor();
  const Vec2 centre(10, 10);
  // The layer moves left by a cell when the lead steps right.
  const std::vector<Vec2> entering = state.cellsEntering(centre, Vec2(-kCellSize, 0));
  // The window reaches seven cells to each side of the centre, so a step right brings in column 10
  // + 7 = 17 with 2 * 7 + 1 = 15 rows. Vec2 holds column then row, while mapTiles is indexed row
  // first.
  ASSERT_EQ(entering.size(), 15u);  // rows 3 to 17 of column 17
  EXPECT_TRUE(std::all_of(entering.begin(), entering.end(), [](Vec2 c) { return c.x == 17; }));
  // cellsEntering marks the cells it returns as having a sprite, so the caller has to build them
  // then: a second call does not return them again.
  EXPECT_TRUE(state.mapTiles[10][17].hasSprite);
  EXPECT_TRUE(state.cellsEntering(centre, Vec2(-kCellSize, 0)).empty());  // already built
  // After the step the line eight cells behind the new centre goes.
  state.mapTiles[10][2].hasSprite = true;
  // Column 3 is seven cells from the centre and stays; column 2 is eight away and goes. Only cells
  // that have a sprite are returned, hence one cell and not a whole column.
  state.mapTiles[10][3].hasSprite = true;
  const std::vector<Vec2> leaving = state.cellsLeaving(centre, Vec2(-kCellSize, 0));
  EXPECT_EQ(leaving, (std::vector<Vec2>{Vec2(2, 10)}));
  EXPECT_FALSE(state.mapTiles[10][2].hasSprite);
  EXPECT_TRUE(state.mapTiles[10][3].hasSprite);
}

TEST(MapStateView, FogChangesOnlyWhereItsPictureChangesAndMarksExploredCells) {
  MapState state = openFloor();
  state.fogStates.assign(20, std::vector<FogQuarters>(20, FogQuarters{0, 0, 0, 0}));
  // One character for each of the 20 * 20 cells, with '0' for a cell not yet explored.
  state.smallMapData.assign(400, '0');
  for (Vec2 c : {Vec2(10, 10), Vec2(11, 10)})
    state.mapTiles[static_cast<int>(c.y)][static_cast<int>(c.x)].hasSprite = true;
  state.shownRooms.clear();
  state.updateMapTileVisible();
  bool explored = false;
  // Cell (12, 10) is asked for but has no sprite, so it yields no change. The second call finds
  // the fog states already stored by the first and reports neither a change nor a newly explored
  // cell.
  const std::vector<FogChange> first = state.updateFog({Vec2(10, 10), Vec2(11, 10), Vec2(12, 10)}, &explored);
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(explored);
  EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](const FogChange& f) { return f.column == 12; }));
  EXPECT_TRUE(state.updateFog({Vec2(10, 10), Vec2(11, 10)}, &explored).empty());
  EXPECT_FALSE(explored);
}

TEST(MapStateParty, OnePassOfBuffsChangesBloodAndRunsTheCountersDown) {
  MapState state;
  // Underscores separate members, a comma ends the blood, plus signs separate buffs, and a dash
  // sets a buff's id apart from its counter. The first member has 10 blood, buff 803 for two
  // passes and buff 112 with counter 0.
  state.loadParty("1_2", "10,803-2+112-0_10,112-0");
  ASSERT_EQ(state.peoples.size(), 2u);
  const float base = PeopleList::getPeopleByName3(1).maxBlood;
  BuffPass pass = state.passBuffs();
  // Poison takes 5 per cent and blocks the full buff's healing; the other member is healed.
  EXPECT_EQ(state.peoples[0]->blood, 10 - PeopleList::sishewuru(5 * base / 100));
  // Only lost blood is listed, as a negative change with the member's slot; the second member's
  // healing leaves no entry.
  ASSERT_EQ(pass.losses.size(), 1u);
  EXPECT_EQ(pass.losses[0].slot, 0u);
  EXPECT_EQ(pass.losses[0].change, -PeopleList::sishewuru(5 * base / 100));
  ASSERT_EQ(state.peoples[0]->buffs.size(), 2u);
  EXPECT_EQ(state.peoples[0]->buffs[0].amountCount, 1);
  EXPECT_GT(state.peoples[1]->blood, 10);
  state.passBuffs();
  // The poison's counter ran out: it is gone, the buff behind it moved up.
  ASSERT_EQ(state.peoples[0]->buffs.size(), 1u);
  // Buff 112 is still there after two passes: a counter of 0 means it does not run out, unlike one
  // that is counted down to 0.
  EXPECT_EQ(state.peoples[0]->buffs[0].id, 112);
}

TEST(MapStateParty, StoredPartiesSkipWhatDoesNotParseOrNamesNobodyAndKeepSix) {
  struct Case {
    const char* roster;
    const char* states;
    std::vector<int> ids;
    std::vector<int> blood;  // -1: the catalogue's
  };
  // Roster and states are matched by position before anything is skipped: in "1_x_2" with
  // "40_41_50" the 41 goes with the x, so member 2 still gets 50. A missing or unreadable state
  // leaves the catalogue's blood, and a seventh member is left out.
  const Case cases[] = {
      {"1_2", "40_50", {1, 2}, {40, 50}},
      {"1_x_2", "40_41_50", {1, 2}, {40, 50}},      // a piece that is no number goes with its state
      {"1_99999_2", "40_41_50", {1, 2}, {40, 50}},  // nobody of that id
      {"1_2_3_4_5_6_7", "", {1, 2, 3, 4, 5, 6}, {-1, -1, -1, -1, -1, -1}},
      {"1_2", "40", {1, 2}, {40, -1}},  // fewer states than members
      {"", "40", {}, {}},               // no roster: the party stays as it is
      {"1__", "x,abc", {1}, {-1}},
  };
  for (const Case& c : cases) {
    MapState state;
    state.loadParty(c.roster, c.states);
    ASSERT_EQ(state.peoples.size(), c.ids.size()) << c.roster;
    for (size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_EQ(state.peoples[i]->id, c.ids[i]) << c.roster;
      const int expected = c.blood[i] < 0 ? PeopleList::getPeopleByName(c.ids[i])->blood : c.blood[i];
      EXPECT_EQ(state.peoples[i]->blood, expected) << c.roster << " " << i;
    }
  }
}

// A stored buff comes back as if it were given again: the giving rules, not a plain copy.
TEST(MapStateParty, StoredBuffsAreGivenAgainUnderTheGivingRules) {
  const float base = PeopleList::getPeopleByName(1)->maxBlood;
  MapState starving;
  // The stored blood is the full maximum, so halving the maximum on giving buff 801 must also cut
  // the blood down.
  starving.loadParty("1", std::to_string(static_cast<int>(base)) + ",801-0");
  EXPECT_TRUE(starving.isStarving);
  EXPECT_EQ(starving.peoples[0]->maxBlood, base / 2);
  EXPECT_EQ(starving.peoples[0]->blood, static_cast<int>(base / 2)) << "the blood keeps under the halved maximum";

  MapState bonus;
  ShenQiEntry artefact;
  artefact.id = kExtraBlood;
  artefact.value = 10;
  // The artefact has to be in the list before loadParty, because giving buff 806 reads its value:
  // 10 adds a tenth of the maximum, rounded by roundStatAmount.
  bonus.shenQiList.push_back(artefact);
  bonus.loadParty("1", "10,806-0");
  const int whole = static_cast<int>(base);
  EXPECT_EQ(bonus.peoples[0]->maxBlood, static_cast<float>(whole + roundStatAmount(whole * 0.1)))
      << "the extra-blood buff raises the maximum by the artefact's share";

  MapState wounded;
  // Giving 319 to a member who already has 318 leaves the single buff 320 in place of the two.
  wounded.loadParty("1", "10,318-0+319-0");
  ASSERT_EQ(wounded.peoples[0]->buffs.size(), 1u);
  EXPECT_EQ(wounded.peoples[0]->buffs[0].id, 320) << "a second wound deepens the first";
}

TEST(MapStateParty, BuffsNeverKillAndTheIllusionOnlyRunsTheCountersDown) {
  MapState state;
  // With 1 blood left the poison cannot take more, yet the pass still counts and its counter of 1
  // runs out, so the buff is removed.
  state.loadParty("1", "1,803-1");
  state.passBuffs();
  EXPECT_EQ(state.peoples[0]->blood, 1);
  EXPECT_TRUE(state.peoples[0]->buffs.empty());

  MapState illusion;
  illusion.isHuanjing = true;
  // In the illusion the blood stays at 30 although the loss is still reported, and the counter
  // goes from 2 to 1 as usual.
  illusion.loadParty("1", "30,803-2");
  const BuffPass pass = illusion.passBuffs();
  EXPECT_EQ(illusion.peoples[0]->blood, 30);
  EXPECT_EQ(pass.losses.size(), 1u);  // still shown
  EXPECT_EQ(illusion.peoples[0]->buffs[0].amountCount, 1);
}

TEST(MapStateParty, TheFullStomachDoesNothingOnTheFifthMap) {
  for (const char* map : {"map1", "map5"}) {
    MapState state;
    state.mapName = map;
    state.loadParty("1", "10,112-0");
    const BuffPass pass = state.passBuffs();
    // Buff 112 heals on map1 and leaves the blood at 10 on map5; the losses are empty on both
    // maps, since healing is not a loss.
    EXPECT_EQ(state.peoples[0]->blood > 10, std::string(map) == "map1") << map;
    EXPECT_TRUE(pass.losses.empty());
  }
}

}  // namespace
