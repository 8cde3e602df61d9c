/*
 * Plays the late story episodes through StoryRunner with a presenter that records what it is told,
 * then checks the state and the stored values they leave. Each tick can move JQ_step on, until
 * JQ_pause or an open panel holds the episode and something outside must release it. In most tests
 * play does that in the player's place. The end of an episode is read from the presenter's record,
 * which therefore has to be cleared before the same number is played again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "home/HomeState.h"
#include "home/story/StoryEpisodes.h"
#include "home/story/StoryRunner.h"
#include "tests/home/story/RecordingStoryPresenter.h"
#include "tests/support/MemoryStores.h"

namespace {

using story_testing::RecordingStoryPresenter;

constexpr int kPorter = 10;

class LateEpisodesTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override {
    state.WuPinNum = kHomeItemCount;
    // The porter stands on the left of the map, low enough for the epilogue's walks.
    shown.onMap.insert(kPorter);
    shown.positions[kPorter] = {300, 450};
  }
  testing_support::MemoryStores::Shelf defaults() { return stores.shelf(); }

  bool ended(int number) const { return shown.count(engine::format("unscheduled %d", number)) > 0; }

  // Plays the episode as a player would: the porter is sent to the trade post at its waits,
  // every popup and the credits close, the taps are made; stops at its end or after `ticks`.
  void play(int number, int firstStep, int ticks = 20000) {
    runner.start(number, firstStep);
    // The limit turns an episode that gets stuck into a failed check of ended, not an endless
    // loop.
    for (int t = 0; t < ticks && !ended(number); ++t) {
      runner.tick(number);
      state.panels.isOpenUI = false;
      if (!state.story.JQ_pause) continue;
      // These pauses are left by setting the step, not by a tap: to 400 in episode 11 and to 200
      // in the others. Step 575 below is likewise left by a jump, to 998.
      if (state.story.JQ_step == 131 || state.story.JQ_step == 350) {
        state.story.JQ_step = state.story.JuQing_ID == 11 ? 400 : 200;
        state.story.JQ_pause = false;
      } else if (state.story.JQ_step == 575) {
        state.story.JQ_step = 998;
        state.story.JQ_pause = false;
      } else {
        runner.tapToGoOn();
      }
    }
  }

  // The presenter and the runner both keep working on this one object, so it comes first, and the
  // tests assign a new value to it instead of making another.
  HomeState state{save};
  RecordingStoryPresenter shown{state};
  StoryRunner runner{state, shown};
};

TEST_F(LateEpisodesTest, EachEpisodePlaysToItsEndAndLeavesWhatItGives) {
  struct Count {
    int item;
    float count;
  };
  struct Key {
    const char* key;
    int value;
  };
  // Episode 9 stands here twice because the stored JQ_Song decides what it gives. At 0 it leaves
  // no item 57; at 1 it leaves six of them and sets home_jishi_ok. Both plays raise JQ_Song by
  // one.
  const struct Case {
    int number, firstStep;
    std::vector<Key> before;
    const char* over;  // recorded as finished, or null
    std::vector<Key> after;
    std::vector<Count> counts;
  } cases[] = {
      {9, -5, {{"JQ_Song", 0}}, nullptr, {{"JQ_Song", 1}, {"home_jishi_ok", 0}}, {{22, 70}, {16, 3}, {17, 2}, {57, 0}}},
      {9, -5, {{"JQ_Song", 1}}, nullptr, {{"JQ_Song", 2}, {"home_jishi_ok", 1}}, {{22, 70}, {57, 6}}},
      {17, -2, {}, ",17,", {{"home_suangua_ok", 1}}, {}},
      {10,
       -10,
       {{"JuQing_ID", 10}},
       nullptr,
       {{"JuQing_ID", 0},
        {"Map_JD", 3},
        {"RW_20_DeDao", 1},
        {"RW_28_DeDao", 1},
        {"RW_20_DengJi", 2},
        {"RW_28_DengJi", 2}},
       {{1, 0}}},
      {11,
       -10,
       {{"JuQing_ID", 11}, {"RW_20_DeDao", 1}},
       ",11,",
       {{"JuQing_ID", 0}, {"Map_JD", 4}, {"RW_20_DeDao", 0}},
       {{388, 1}, {294, 0}, {401, 1}}},
      {12, 0, {{"JuQing_ID", 12}}, ",12,", {{"JuQing_ID", 0}}, {{70, 5}}},
      {13, 0, {{"JuQing_ID", 13}}, ",13,", {{"JuQing_ID", 0}}, {{39, 1}}},
      {14, 0, {{"JuQing_ID", 14}}, ",14,", {{"JuQing_ID", 0}}, {{177, 2}}},
      {15, -10, {{"JuQing_ID", 15}}, ",15,", {{"JuQing_ID", 0}, {"Map_JD", 5}}, {}},
      {16, 0, {{"JuQing_ID", 16}}, nullptr, {{"JuQing_ID", 0}}, {{46, 1}, {292, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::format("episode %d", c.number));
    // The store is emptied before the state is rebuilt on it, so nothing from the last case can be
    // read back. The new state also loses the item total from SetUp, which is why it is set again.
    stores.stores.clear();
    state = HomeState(save);
    state.WuPinNum = kHomeItemCount;
    // Episode 11 has to take all four, as its case expects 0 at the end.
    state.WP_DATA[294].count = 4;
    state.story.JuQing_ID = 0;
    // Otherwise the second case of episode 9 would find the end line of the first and count as
    // ended at once.
    shown.lines.clear();
    for (const Key& k : c.before) defaults().setInt(k.key, k.value);
    play(c.number, c.firstStep);
    ASSERT_TRUE(ended(c.number));
    EXPECT_EQ(state.story.JuQing_ID, 0);
    EXPECT_FALSE(state.story.JQ_run);
    EXPECT_EQ(state.story.JQ_target, -1);
    EXPECT_EQ(defaults().getString("Over_JQ"), c.over ? c.over : "");
    for (const Key& k : c.after) EXPECT_EQ(defaults().getInt(k.key, 0), k.value) << k.key;
    for (const Count& n : c.counts) EXPECT_FLOAT_EQ(state.count(n.item), n.count) << "item " << n.item;
    EXPECT_EQ(defaults().getString(StoryRunner::kTakenKey), "");
  }
}

TEST_F(LateEpisodesTest, AVisitorsEpisodeWritesNoStoredId) {
  // The stored 7 must outlast the whole play, whereas episodes 10 to 16 leave 0 under this key.
  defaults().setInt("JuQing_ID", 7);
  play(17, -2);
  ASSERT_TRUE(ended(17));
  EXPECT_EQ(defaults().getInt("JuQing_ID"), 7);
}

TEST_F(LateEpisodesTest, AnInterruptedEpisodeTakesAndGivesOnce) {
  // Episode 10 costs a unit of item 1 at its start; episode 11 gives item 388 through its popup.
  const struct {
    // The first run stops at step cutAt. For episode 10 the count goes from 3 to 2 and must still
    // be 2 after the replay, not 1; for episode 11 it ends at 1, not 2.
    int number, firstStep, cutAt, item;
    float start, end;
  } cases[] = {{10, -10, 100, 1, 3, 2}, {11, -10, 540, 388, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::format("episode %d", c.number));
    state.WP_DATA[static_cast<size_t>(c.item)].count = c.start;
    shown.lines.clear();
    runner.start(c.number, c.firstStep);
    while (state.story.JQ_step < c.cutAt) {
      runner.tick(c.number);
      state.panels.isOpenUI = false;
      // The loop has no tick limit, so the porter's wait in episode 11 must be released here or
      // the step would never reach 540.
      if (state.story.JQ_pause && state.story.JQ_step == 350) {
        state.story.JQ_step = 400;
        state.story.JQ_pause = false;
      }
    }
    // Leaving the home and coming back starts the episode again from its first step.
    play(c.number, c.firstStep);
    ASSERT_TRUE(ended(c.number));
    EXPECT_FLOAT_EQ(state.count(c.item), c.end);
  }
  // The record was last cleared when episode 11's case began, so this covers its cut run and its
  // replay together.
  EXPECT_EQ(shown.count("popup shown"), 1);
}

TEST_F(LateEpisodesTest, TheEpilogueWaitsForThePorterOnTheLeftOfTheMap) {
  // The left of the map ends below x 400: 399 lets the epilogue go on and 400 does not. An x of 0
  // is refused although it is further left, since a porter just made has not been placed yet.
  const struct {
    const char* name;
    bool onMap;
    engine::Vec2 at;
    bool goesOn;
  } cases[] = {
      {"not on the map", false, {300, 450}, false},
      {"just made, at x 0", true, {0, 450}, false},
      {"on the right", true, {400, 450}, false},
      {"on the left", true, {399, 450}, true},
  };
  for (const auto& c : cases) {
    shown.lines.clear();
    shown.onMap.clear();
    if (c.onMap) shown.onMap.insert(kPorter);
    shown.positions[kPorter] = c.at;
    runner.start(16, 0);
    // The runner is ticked directly, without play, so no tap or jump can carry the episode past
    // its wait.
    for (int t = 0; t < 600; ++t) runner.tick(16);
    const bool cookCame = shown.count("place 20") == 1;
    EXPECT_EQ(cookCame, c.goesOn) << c.name;
    if (!c.goesOn) {
      EXPECT_LE(state.story.JQ_step, 199) << c.name;
    }
  }
}

TEST_F(LateEpisodesTest, TheFullScreenTapLetsTheCookGoOnlyInHerEpisode) {
  // Episode 12 is the counterpart: the tap ends its pause too, but character 20 stays, both in the
  // state and in the store. She is obtained anew for each case because episode 11 lets her go.
  for (const int id : {11, 12}) {
    state.RW_DATA[20].obtained = 1;
    defaults().setInt("RW_20_DeDao", 1);
    state.story.JuQing_ID = id;
    state.story.JQ_pause = true;
    EXPECT_EQ(runner.tapToGoOn(), id == 11) << id;
    EXPECT_FALSE(state.story.JQ_pause) << id;
    EXPECT_EQ(state.RW_DATA[20].obtained, id == 11 ? 0 : 1) << id;
    EXPECT_EQ(defaults().getInt("RW_20_DeDao"), id == 11 ? 0 : 1) << id;
  }
}

TEST_F(LateEpisodesTest, TheCreditsHoldTheEndingUntilTheyLetGo) {
  defaults().setInt("JuQing_ID", 15);
  runner.start(15, -10);
  while (shown.count("credits") == 0 && state.story.JQ_step < 400) runner.tick(15);
  ASSERT_EQ(shown.count("credits"), 1);
  // Nothing closes the panel here, unlike in play, so 1200 ticks must leave the step at 317. Once
  // isOpenUI is cleared, three ticks are enough for the next banner.
  for (int t = 0; t < 1200; ++t) runner.tick(15);
  EXPECT_EQ(state.story.JQ_step, 317);
  EXPECT_EQ(shown.count("banner JuQing_15_s_10"), 0);
  state.panels.isOpenUI = false;
  for (int t = 0; t < 3; ++t) runner.tick(15);
  EXPECT_EQ(shown.count("banner JuQing_15_s_10"), 1);
}

}  // namespace
