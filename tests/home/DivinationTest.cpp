/*
 * Checks how HomeState draws a fortune and changes it, with scripted numbers in place of random
 * ones. Each test queues the answers the draw will give, calls the state, and then compares the
 * result with the ranges the code asked for. The stored values and the countdown are checked
 * alongside.
 */
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "home/HomeState.h"
#include "tests/home/ScriptedDraw.h"
#include "tests/support/MemoryStores.h"

namespace {

using testing_support::scriptedDraw;
std::deque<int>& answers = testing_support::scriptedAnswers;
std::vector<std::pair<int, int>>& asked = testing_support::scriptedRanges;

class DivinationTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  // The queue and the record live outside the fixture, so leftovers from one test would shift the
  // answers of the next.
  void SetUp() override {
    answers.clear();
    asked.clear();
  }

  HomeState state{save};
};

TEST_F(DivinationTest, TheFortuneTellersFriendNarrowsThePoorRange) {
  const struct {
    bool friendObtained;
    int a;
    std::pair<int, int> range;
  } cases[] = {{false, 30, {1, 6}}, {false, 31, {1, 14}}, {true, 10, {1, 6}}, {true, 11, {1, 14}}};
  for (const auto& c : cases) {
    state.RW_DATA[31].obtained = c.friendObtained ? 1 : 0;
    answers = {c.a, 4};
    asked.clear();
    EXPECT_EQ(state.SuanGua(scriptedDraw), 4);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], c.range) << c.a;
  }
  EXPECT_EQ(stores.shelf().getInt("Guaxiang"), 4);
  EXPECT_EQ(stores.shelf("tansuo.xml").getInt("suangua_time"), 7199);
}

TEST_F(DivinationTest, ChangesKeepTheirRangesAndTheirClocks) {
  state.divination.suangua_time = 100;
  answers = {20, 6};  // gm1 low half drawing a 6
  // The scripted 6 lies below the range asked for, and the result is still 7.
  EXPECT_EQ(state.GaiMing("gm1", scriptedDraw), 7);
  EXPECT_EQ(asked.back(), (std::pair<int, int>{7, 14}));
  EXPECT_EQ(state.divination.suangua_time, 7199);

  // Set back to 100 to show that gm2 and gm3 leave the clock alone, where gm1 restarted it.
  state.divination.suangua_time = 100;
  answers = {81};
  EXPECT_EQ(state.GaiMing("gm2", scriptedDraw), 13);
  answers = {80, 9};
  EXPECT_EQ(state.GaiMing("gm2", scriptedDraw), 9);
  EXPECT_EQ(asked.back(), (std::pair<int, int>{7, 14}));
  answers = {70, 8};
  EXPECT_EQ(state.GaiMing("gm3", scriptedDraw), 8);
  EXPECT_EQ(asked.back(), (std::pair<int, int>{8, 14}));
  EXPECT_EQ(state.divination.suangua_time, 100);
  EXPECT_EQ(stores.shelf().getInt("Guaxiang"), 8);
}

TEST_F(DivinationTest, TheTimeLeftShowsIn900SecondBands) {
  // The band is the whole number of 900s plus one: 6300 / 900 = 7 gives 8, and 6299 gives 6 + 1 =
  // 7.
  const struct { int seconds, band; } cases[] = {{7199, 8}, {6300, 8}, {6299, 7}, {900, 2}, {899, 1}, {0, 1}};
  for (const auto& c : cases) {
    state.divination.suangua_time = c.seconds;
    EXPECT_EQ(state.suanguaTimeBand(), c.band) << c.seconds;
  }
}

TEST_F(DivinationTest, FeesByChoice) {
  EXPECT_EQ(changeFee("gm1"), 150);
  EXPECT_EQ(changeFee("gm2"), 300);
  EXPECT_EQ(changeFee("gm3"), 500);
  EXPECT_EQ(changeFee("queding"), 0);
}

}  // namespace
