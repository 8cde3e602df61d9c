/*
 * Checks the bag's rules on a bare MapState, with no scene running: which use an item gets, what
 * it does to a member, how counts travel to the bag's slots and back, and when going home is
 * refused. Tests that need a state build it with carrying(), and members come from PeopleList and
 * are altered before the call. The table tests build a new state for each row, so no row sees the
 * changes of another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalog/PeopleList.h"
#include "map/MapState.h"
#include "model/BuffList.h"

namespace {

using BagUse = MapState::BagUse;

// Gives the prop at index i the id i, so a test may use id and index alike. The ids in `counts`
// must lie in 0 to 446, as they index the list directly; for a repeated id the last count stays.
MapState carrying(std::vector<std::pair<int, int>> counts) {
  MapState state;
  state.props.resize(447);
  for (size_t id = 0; id < state.props.size(); ++id) state.props[id].id = static_cast<int>(id);
  for (const auto& [id, count] : counts) state.props[static_cast<size_t>(id)].count = count;
  return state;
}

// Sets `harmful` after the lookup, so the test's row and not the catalogue decides whether a cure
// sees the buff as harm.
Buff buff(BuffId id, bool harmful = false) {
  Buff b = BuffList::getBuffById(id);
  b.id = id;
  b.harmful = harmful;
  return b;
}

// Keeps the order of the member's list, so comparing the result also checks where a new buff was
// put.
std::vector<BuffId> ids(const People& member) {
  std::vector<BuffId> out;
  for (const Buff& b : member.buffs) out.push_back(b.id);
  return out;
}

TEST(BagRules, TheUseButtonRoutesEachItemByItsKind) {
  struct Case {
    int id;
    int count;
    BagUse use;
  };
  const Case cases[] = {
      {177, 1, BagUse::ReturnHome},  {177, 0, BagUse::Nothing},      {26, 0, BagUse::ChooseMember},
      {51, 1, BagUse::ChooseMember}, {346, 1, BagUse::ChooseMember}, {364, 1, BagUse::ChooseMember},
      {336, 1, BagUse::FoodDrug},    {355, 0, BagUse::FoodDrug},     {339, 1, BagUse::BloodDrug},
      {341, 1, BagUse::BloodDrug},   {344, 1, BagUse::BuffDrug},     {353, 1, BagUse::BuffDrug},
      {345, 1, BagUse::BuffDrug},    {70, 5, BagUse::Nothing},       {-1, 0, BagUse::Nothing},
  };
  for (const Case& c : cases) {
    // Only the count of 177 reaches the state, because only its use is expected to change with the
    // count. The other rows run with none carried, and -1 must not become an index.
    MapState state = carrying({{177, c.id == 177 ? c.count : 0}});
    EXPECT_EQ(state.bagUseOf(c.id), c.use) << c.id << " x" << c.count;
  }
}

TEST(BagRules, MemberItemsGiveTheirBuffsAndRefuseOnlyWhenNothingChanges) {
  struct Case {
    const char* what;
    int item;
    int lost;
    std::vector<Buff> before;
    bool acts;
    std::vector<BuffId> after;
    bool fullBlood;
  };
  // In the 342 row, 131 and 132 go, 323 and 801 stay although harmful, 112 stays as harmless, and
  // 4002 is added at the end. In the first 83 row only 320 steps down, to 319.
  const std::vector<Case> cases = {
      {"a ward is given even when held", 50, 0, {buff(809)}, true, {809}, false},
      {"the strong drug heals and cures all harm but darkness and starving",
       342,
       10,
       {buff(323, true), buff(131, true), buff(132, true), buff(801, true), buff(112)},
       true,
       {323, 801, 112, 4002},
       true},
      {"the second strong drug likewise", 343, 0, {buff(320, true)}, true, {4003}, true},
      {"one of a group of six pushes out the others",
       358,
       0,
       {buff(4007), buff(112), buff(4012)},
       true,
       {112, 4009},
       false},
      {"a pair of buffs", 362, 0, {}, true, {4013, 4053}, false},
      {"poison cured", 26, 0, {buff(131, true), buff(132, true)}, true, {}, false},
      {"no poison to cure", 26, 0, {buff(112)}, false, {112}, false},
      {"the heaviest wound steps down and blood fills",
       83,
       7,
       {buff(320, true), buff(318, true)},
       true,
       {319, 318},
       true},
      {"nothing to heal", 83, 0, {}, false, {}, true},
  };
  for (const Case& c : cases) {
    // Pieces must be carried here, since useMemberItem also returns true, without any effect, for
    // an item that has run out.
    MapState state = carrying({{c.item, 2}});
    auto member = PeopleList::getPeopleByName(1);
    const int maximum = static_cast<int>(member->maxBlood);
    member->blood = maximum - c.lost;
    member->buffs = c.before;
    EXPECT_EQ(state.useMemberItem(*member, c.item), c.acts) << c.what;
    EXPECT_EQ(ids(*member), c.after) << c.what;
    // With nothing lost both branches expect the maximum, so the rows that lose 10 and 7 are the
    // ones that prove healing.
    EXPECT_EQ(member->blood, c.fullBlood ? maximum : maximum - c.lost) << c.what << ": full is never above";
  }
}

TEST(BagRules, AnItemNoLongerCarriedChangesNothingButIsNoRefusal) {
  MapState state = carrying({});
  auto member = PeopleList::getPeopleByName(1);
  EXPECT_TRUE(state.useMemberItem(*member, 49));
  EXPECT_TRUE(member->buffs.empty());
  EXPECT_EQ(state.useOnePiece(49), 0) << "a count never falls below 0";
  // 9999 lies beyond the 447 props and must give 0, not be used as an index.
  EXPECT_EQ(state.useOnePiece(9999), 0);
}

TEST(BagRules, SoundsByItem) {
  // A sound of 0 does not mean the item has no use: 346 and 362 work on members too.
  const std::pair<int, int> cases[] = {{26, 27}, {83, 27}, {49, 28}, {342, 28}, {346, 0}, {362, 0}, {364, 28}, {70, 0}};
  for (auto [item, sound] : cases) EXPECT_EQ(MapState::memberItemSound(item), sound) << item;
}

TEST(BagRules, TheBagCountsWholeStacksAndHandsBackOnlyOnePieceItems) {
  MapState state = carrying({{16, 150}, {22, 3}, {83, 2}});
  state.props[16].stackSize = 100;
  state.props[22].stackSize = 0;
  state.props[83].stackSize = 1;
  state.props[83].name = "balm";
  state.props[83].code = "C083";
  state.props[83].extraValue = 7;
  std::vector<WuPinDATA> slots(500);
  state.fillBag(slots);
  EXPECT_EQ(slots[16].count, 2) << "a partly filled stack counts as one";
  EXPECT_EQ(slots[22].count, 3);
  EXPECT_EQ(state.props[22].stackSize, 1) << "0 pieces a stack is stored as 1 from then on";
  EXPECT_EQ(slots[83].name, "balm");
  EXPECT_EQ(slots[83].key, "C083");
  EXPECT_EQ(slots[83].viewKind(), 7);

  slots[16].count = 1;
  slots[83].count = 1;
  slots[22].count = -3;
  // Only props with a stack size of 1 take the slot's count. Item 22 is among them because fillBag
  // changed its 0 to 1, and its -3 is raised to 0.
  state.takeBag(slots);
  EXPECT_EQ(state.props[16].count, 150) << "the slot held stacks, not pieces";
  EXPECT_EQ(state.props[83].count, 1);
  EXPECT_EQ(state.props[22].count, 0);
}

TEST(BagRules, TheReturnHomeItemIsRefusedInTheStorySectionAndWithTheRelicsCarried) {
  struct Case {
    const char* map;
    int done1004, done1037;
    int relic;
    MapState::HomeRefusal refusal;
  };
  // The story section is tested before the relics: with 1004 done and 1037 not, map1 gives
  // StorySection even when 280 is carried.
  const Case cases[] = {
      {"map1", 1, 0, 0, MapState::HomeRefusal::StorySection},  {"map1", 1, 0, 280, MapState::HomeRefusal::StorySection},
      {"map2", 1, 0, 0, MapState::HomeRefusal::None},          {"map1", 1, 1, 0, MapState::HomeRefusal::None},
      {"map1", 0, 0, 59, MapState::HomeRefusal::CarriesRelic}, {"map3", 0, 0, 280, MapState::HomeRefusal::CarriesRelic},
  };
  for (const Case& c : cases) {
    MapState state = carrying({{c.relic, c.relic ? 1 : 0}});
    state.mapName = c.map;
    EXPECT_EQ(state.homeRefusal(c.done1004, c.done1037), c.refusal) << c.map << " " << c.relic;
  }
}

TEST(BagRules, OnlyAnItemEventsCopyCountsChangedItems) {
  MapState state = carrying({{3, 2}});
  EXPECT_FALSE(state.changedSinceItemEvent(3, 5)) << "no item event took its copy";
  state.eventProps = state.props;
  EXPECT_TRUE(state.changedSinceItemEvent(3, 5));
  EXPECT_FALSE(state.changedSinceItemEvent(3, 2));
  EXPECT_FALSE(state.changedSinceItemEvent(9999, 1));
}

TEST(BagRules, BloodPercentIsAgainstTheCataloguesMaximum) {
  auto member = PeopleList::getPeopleByName(1);
  const float maximum = member->maxBlood;
  // With the member's own maximum doubled, half the old maximum must still read about 50 percent,
  // not 25.
  member->maxBlood = maximum * 2;
  member->blood = static_cast<int>(maximum / 2);
  EXPECT_FLOAT_EQ(MapState::bloodPercent(*member), static_cast<float>(member->blood) / maximum * 100);
}

}  // namespace
