/*
 * Checks the two halves of calling character 10 to the market. marketCallStep reads episode, step
 * and target and answers with the step to go on at, or with nothing; sendTenToMarket writes the
 * call into the state. They meet in JQ_target: the 40 that the second writes silences the first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "home/HomeState.h"
#include "home/story/MarketCall.h"

namespace {

TEST(MarketCall, OnlyTheWaitingStepsCallToTheMarket) {
  struct Case {
    int episode;
    int step;
    int target;
    std::optional<int> goesOnAt;
  };
  // The bounds are exclusive: steps 111 and 189 answer 129, while 110 and 190 answer nothing.
  // Episode 11 has its own range, starting after 300.
  const Case cases[] = {
      {3, 111, 0, 129}, {5, 150, 0, 129}, {12, 189, 0, 129}, {17, 120, 0, 129}, {11, 301, 0, 350}, {11, 399, 0, 350},
      {3, 110, 0, {}},  {17, 190, 0, {}}, {11, 300, 0, {}},  {11, 150, 0, {}},  {3, 350, 0, {}},   {4, 150, 0, {}},
      {0, 150, 0, {}},  {3, 150, 40, {}}, {11, 350, 40, {}}, {3, 150, 7, 129},
  };
  for (const Case& c : cases) {
    HomeState state;
    state.story.JuQing_ID = c.episode;
    state.story.JQ_step = c.step;
    state.story.JQ_target = c.target;
    EXPECT_EQ(marketCallStep(state), c.goesOnAt) << "episode " << c.episode << " step " << c.step;
  }
}

TEST(MarketCall, TheCalledResidentLeavesItsPostForTheMarket) {
  for (auto [place, action] : {std::pair{2, 1004}, std::pair{6, 1064}, std::pair{0, 1004}}) {
    HomeState state;
    state.RW_DATA[10].place = place;
    sendTenToMarket(state);
    EXPECT_EQ(state.story.JQ_target, 40);
    EXPECT_EQ(state.workshop.XuanRen_SheShi, 4);
    EXPECT_EQ(state.RW_DATA[10].action, action) << place;
    EXPECT_EQ(state.RW_DATA[10].place, 4);
    EXPECT_EQ(state.RW_DATA[10].post, 4);
  }
}

}  // namespace
