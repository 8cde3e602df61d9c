/*
 * Checks the text that carries the party's blood and buffs, first written from built members and
 * then read back, including damaged input. Members are joined by "_", the buffs follow the blood
 * after a comma, and buffs are joined by "+" as id-count.
 */
#include <gtest/gtest.h>

#include "catalog/PeopleList.h"
#include "map/PartyState.h"

namespace {

// Takes plain numbers because an initializer list can only be copied from, and unique_ptr cannot
// be copied.
std::vector<std::unique_ptr<People>> party(std::initializer_list<std::pair<int, std::vector<std::pair<int, int>>>> m) {
  std::vector<std::unique_ptr<People>> members;
  for (const auto& [blood, buffs] : m) {
    auto member = std::make_unique<People>();
    member->blood = blood;
    for (auto [id, count] : buffs) {
      Buff b;
      b.id = id;
      b.amountCount = count;
      member->buffs.push_back(b);
    }
    members.push_back(std::move(member));
  }
  return members;
}

TEST(PartyState, WritesBloodAndHeldBuffsInPartyOrder) {
  EXPECT_EQ(writePartyState(party({{120, {{803, 7}, {112, 0}}}, {95, {}}, {200, {{323, 0}}}})),
            "120,803-7+112-0_95_200,323-0");
  EXPECT_EQ(writePartyState({}), "");
}

TEST(PartyState, ReadsWhatWasWrittenAndSkipsDamagedPieces) {
  std::vector<SavedMemberState> states = readPartyState("120,803-7+112-0_95_200,323-0");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0].blood, 120);
  ASSERT_EQ(states[0].buffs.size(), 2u);
  EXPECT_EQ(states[0].buffs[0].id, 803);
  EXPECT_EQ(states[0].buffs[0].amountCount, 7);
  EXPECT_EQ(states[0].buffs[1].id, 112);
  EXPECT_TRUE(states[1].buffs.empty());
  EXPECT_EQ(states[2].buffs[0].id, 323);

  // An empty piece sets nothing; a damaged buff item is dropped, the rest kept.
  states = readPartyState("_x1,abc+5-2+7");
  // The text splits at "_" into an empty piece and "x1,abc+5-2+7". There "x1" is no number, so the
  // blood stays unset, and of the three items only "5-2" has both an id and a count.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_FALSE(states[0].hasBlood);
  EXPECT_FALSE(states[1].hasBlood);
  ASSERT_EQ(states[1].buffs.size(), 1u);
  EXPECT_EQ(states[1].buffs[0].id, 5);
  EXPECT_EQ(states[1].buffs[0].amountCount, 2);
  // Empty text still reads as one member without data, although it is also what an empty party
  // writes, so the size alone does not tell the two apart.
  EXPECT_EQ(readPartyState("").size(), 1u);
}

}  // namespace
