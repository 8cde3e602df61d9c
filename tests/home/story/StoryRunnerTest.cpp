/*
 * Pins the rules by which StoryRunner turns a step counter into scene calls. A tick normally
 * raises JQ_step by one and then runs, in list order, the rows whose step matches; the pause flag
 * and an open panel decide whether it may do so. Small hand-made episodes isolate single rules,
 * and the real opening checks grants, stored keys and replay after an interruption. The runner,
 * the presenter and the tests share one HomeState, so a test releases a wait or closes a popup by
 * writing to it directly.
 */
#include <gtest/gtest.h>

#include "home/HomeState.h"
#include "home/story/StoryEpisodes.h"
#include "home/story/StoryRunner.h"
#include "tests/home/story/RecordingStoryPresenter.h"
#include "tests/support/MemoryStores.h"

namespace {

using namespace story;
using story_testing::RecordingStoryPresenter;

class StoryRunnerTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override { state.WuPinNum = kHomeItemCount; }

  testing_support::MemoryStores::Shelf defaults() { return stores.shelf(); }
  // Running totals of items gained, kept on their own shelf. Unlike the stock in hand, they reveal
  // a grant made twice.
  int tongji(const std::string& key) { return stores.getInt("tongji.xml", key, 0); }

  // Ticks the episode until its counter reaches `step`, closing every popup it opens.
  void playTo(const StoryEpisode& episode, int step, StoryRunner& runner) {
    // The guard ends the loop if the counter never gets there, and the caller's expectations then
    // fail. Closing panels after each tick is what lets the counter pass popup rows.
    for (int guard = 0; guard < 100000 && state.story.JQ_step < step; ++guard) {
      runner.tick(episode);
      state.panels.isOpenUI = false;
    }
  }

  // The presenter and the runner refer to this state, so it has to be declared ahead of them.
  HomeState state{save};
  RecordingStoryPresenter shown{state};
  StoryRunner runner{state, shown};
};

// Builds an episode from the given rows alone, to be passed straight to tick without a lookup by
// number.
StoryEpisode tiny(StoryGate gate, std::vector<StoryRow> rows) {
  StoryEpisode e = episode(90, 0, gate);
  e.rows = std::move(rows);
  return e;
}

// Gate A looks at the panel but not at the pause; gate B looks at both, and its pause wins, so a
// paused episode runs nothing even under a panel. A panel alone doesn't silence the tick: the
// counter stays at 4 and the rows of step 4 run again, so a row that must happen once can't rely
// on being reached once.
TEST_F(StoryRunnerTest, GatesHoldTheCounterAndItsRows) {
  struct Case {
    const char* name;
    StoryGate gate;
    bool paused;
    bool panelOpen;
    int stepAfter;
    std::vector<std::string> shownAfter;
  };
  const Case cases[] = {
      {"A advances", StoryGate::A, false, false, 5, {"banner at 5"}},
      {"A ignores the pause", StoryGate::A, true, false, 5, {"banner at 5"}},
      {"A holds under a panel and runs its step again", StoryGate::A, false, true, 4, {"banner at 4"}},
      {"B advances", StoryGate::B, false, false, 5, {"banner at 5"}},
      {"B does nothing while paused", StoryGate::B, true, false, 4, {}},
      {"B paused under a panel", StoryGate::B, true, true, 4, {}},
      {"B holds under a panel and runs its step again", StoryGate::B, false, true, 4, {"banner at 4"}},
  };
  for (const Case& c : cases) {
    // The fixture is shared by all cases, so lines, step, pause and panel are set anew for each.
    shown.lines.clear();
    const StoryEpisode e = tiny(c.gate, {banner(5, "at 5"), banner(4, "at 4")});
    state.story.JQ_step = 4;
    state.story.JQ_pause = c.paused;
    state.panels.isOpenUI = c.panelOpen;
    runner.tick(e);
    EXPECT_EQ(state.story.JQ_step, c.stepAfter) << c.name;
    EXPECT_EQ(shown.lines, c.shownAfter) << c.name;
  }
}

// Matching is done row by row against the live counter. The tick raises it to 1, so the row for 20
// is passed over; the counter row then jumps to 19, which makes the next banner match in the same
// tick and the last one, for step 1, miss. Reordering rows can therefore change what an episode
// plays.
TEST_F(StoryRunnerTest, RowsMeetTheCounterAsEarlierRowsLeftIt) {
  const StoryEpisode e =
      tiny(StoryGate::A, {banner(20, "before"), counter(1, 19), banner(19, "after"), banner(1, "late")});
  runner.tick(e);
  EXPECT_EQ(shown.lines, std::vector<std::string>{"banner after"});
  EXPECT_EQ(state.story.JQ_step, 19);
}

// A wait row pauses and moves the counter to its own number at once, here from 1 to 131. Release
// at 200 means the next tick lands on 201, so rows between 132 and 200 are jumped over.
TEST_F(StoryRunnerTest, WaitPointsHoldAGateBEpisodeUntilReleased) {
  const StoryEpisode e = tiny(StoryGate::B, {wait(1, 131), banner(132, "on"), banner(201, "arrived")});
  runner.tick(e);
  EXPECT_TRUE(state.story.JQ_pause);
  EXPECT_EQ(state.story.JQ_step, 131);
  for (int k = 0; k < 5; ++k) runner.tick(e);
  EXPECT_EQ(state.story.JQ_step, 131);
  EXPECT_EQ(shown.count("banner on"), 0);
  // Character 10's arrival at the trade post releases it at 200.
  state.story.JQ_step = 200;
  state.story.JQ_pause = false;
  runner.tick(e);
  EXPECT_EQ(shown.count("banner arrived"), 1);
  EXPECT_EQ(shown.count("banner on"), 0);
}

// Of these cases just episode 5 reacts: choice 0 releases it where it stands, and any other answer
// shown sends it to 999. For the other ids both step and pause stay as they were.
TEST_F(StoryRunnerTest, ChoiceAnswersRedirectOnlyAWaitingVisitor) {
  struct Case {
    int id;
    int choice;
    int stepAfter;
    bool pausedAfter;
  };
  const Case cases[] = {{5, 0, 336, false}, {5, 1, 999, false}, {5, 2, 999, false},
                        {8, 1, 336, true},  {0, 0, 336, true},  {12, 1, 336, true}};
  for (const Case& c : cases) {
    state.story.JuQing_ID = c.id;
    state.story.JQ_step = 336;
    state.story.JQ_pause = true;
    runner.answerChoice(c.choice);
    EXPECT_EQ(state.story.JQ_step, c.stepAfter) << c.id << " " << c.choice;
    EXPECT_EQ(state.story.JQ_pause, c.pausedAfter) << c.id << " " << c.choice;
  }
}

// Both conditions are needed: panel 15 open, and an id of 0 or -1. With episode 5 pending, the
// same panel doesn't serve the descent.
TEST_F(StoryRunnerTest, ChoiceServesTheDescentOnlyFromItsPanelWithNoEpisodePending) {
  struct Case {
    int panel;
    int id;
    bool serves;
  };
  for (const Case& c : {Case{15, 0, true}, Case{15, -1, true}, Case{15, 5, false}, Case{9, 0, false}}) {
    state.panels.OpenUI_ID = c.panel;
    state.story.JuQing_ID = c.id;
    EXPECT_EQ(runner.choiceServesDescent(), c.serves) << c.panel << " " << c.id;
  }
}

// Figure 7 can't be made and 8 was never placed, so their rows leave no line, and the skipping
// doesn't stop the rows after them. Figure 9 is placed and looped within one tick because the
// earlier row has already put it on the map. The -1 is the last frame recorded when the row names
// none.
TEST_F(StoryRunnerTest, RowsOnAFigureOffTheMapAreSkipped) {
  shown.unmakeable = {7};
  const StoryEpisode e =
      tiny(StoryGate::A, {place(1, 7, 0), loop(1, 7, 2), speech(1, "s", 7, 0, 1), moves(1, 7, {delay(1)}),
                          stopActions(1, 8), place(1, 9, 0), loop(1, 9, 2)});
  runner.tick(e);
  EXPECT_EQ(shown.lines, (std::vector<std::string>{"place 9", "loop 9 2 -1"}));
}

TEST_F(StoryRunnerTest, AnEpisodeThatIsNotThereStartsNothing) {
  for (int id : {0, -1, 4, 99}) EXPECT_EQ(storyEpisode(id), nullptr) << id;
  state.story.JQ_step = 3;
  // Ticking by number looks the episode up first; with none found, the counter isn't touched.
  runner.tick(4);
  EXPECT_EQ(state.story.JQ_step, 3);
}

// Each number carries its own pair of commas, so 5 and 6 are stored as ",5,,6,". A shared comma,
// as in ",5,6,", or a missing or non-numeric part makes the whole text read as empty; nothing is
// salvaged from it.
TEST_F(StoryRunnerTest, FinishedEpisodesReadOnlyInTheirStoredForm) {
  struct Case {
    const char* stored;
    const char* read;
  };
  const Case cases[] = {{"", ""},   {",5,", ",5,"}, {",5,,6,", ",5,,6,"},    {"5,", ""}, {",5", ""}, {",x,", ""},
                        {",,", ""}, {",5,6,", ""},  {",12,,17,", ",12,,17,"}};
  for (const Case& c : cases) EXPECT_EQ(finishedEpisodes(c.stored), c.read) << c.stored;
}

TEST_F(StoryRunnerTest, TheOpeningGrantsHighlightsAndLeavesTheIdAtMinusOne) {
  const StoryEpisode& opening = episodeOpening();
  runner.start(1, opening.firstStep);
  playTo(opening, 290, runner);

  EXPECT_EQ(state.story.JuQing_ID, -1);
  // The default of 7 tells a stored -1 apart from a key that isn't there.
  EXPECT_EQ(defaults().getInt("JuQing_ID", 7), -1);
  EXPECT_FALSE(state.story.JQ_run);
  EXPECT_EQ(shown.count("unscheduled 1"), 0);  // the frame update hands over to episode 3
  EXPECT_EQ(state.clock.DayInt, 150);
  EXPECT_EQ(defaults().getInt("RW_10_DeDao"), 1);
  EXPECT_EQ(state.RW_DATA[10].obtained, 1);
  for (int r : {0, 7, 14}) {
    EXPECT_EQ(defaults().getFloat(engine::format("ZhiZao_OK_%d", r)), 1.0f) << r;
    EXPECT_EQ(state.workshop.ZZ_list[r].state, 1) << r;
  }
  for (const char* key : {"home_zhizuo_fx", "home_zhiyao_fx", "home_pengren_fx"}) {
    EXPECT_EQ(defaults().getInt(key), 1) << key;
  }
  EXPECT_EQ(state.workshop.ZZ_fx, (std::array<bool, 3>{true, true, true}));
  struct Count {
    int item;
    float count;
  };
  for (const Count& c :
       {Count{5, 10}, Count{6, 10}, Count{22, 10}, Count{16, 1}, Count{90, 1}, Count{70, 1}, Count{177, 1}}) {
    EXPECT_EQ(state.count(c.item), c.count) << c.item;
  }
  EXPECT_EQ(shown.count("popup"), 1);
  // The record of what was already taken is dropped at the end; it matters just while the opening
  // can still be replayed.
  EXPECT_FALSE(defaults().hasKey(StoryRunner::kTakenKey));
}

// By step 200 the items have been granted and kTakenKey notes it in the save. The replay reads
// that note and opens the popup without granting, so the total for item 5 stays 10 instead of
// becoming 20.
TEST_F(StoryRunnerTest, AnInterruptedOpeningPlaysAgainButGrantsOnce) {
  const StoryEpisode& opening = episodeOpening();
  runner.start(1, opening.firstStep);
  playTo(opening, 200, runner);
  ASSERT_EQ(tongji("ShiJian_z_5"), 10);
  ASSERT_EQ(tongji("ShiJian_z_90"), 1);
  ASSERT_NE(defaults().getString(StoryRunner::kTakenKey), "");

  // The app is left and started again: a new home plays the opening from its first step.
  HomeState again{save};
  again.WuPinNum = kHomeItemCount;
  // Brings back the items granted before the interruption, without which the stock of item 5 below
  // would be 0.
  again.restoreItemLists();
  RecordingStoryPresenter shownAgain{again};
  StoryRunner second{again, shownAgain};
  second.start(1, opening.firstStep);
  // Written out because playTo reads the counter of the fixture's state, not of this second home.
  for (int guard = 0; guard < 1000 && again.story.JQ_step < 290; ++guard) {
    second.tick(opening);
    again.panels.isOpenUI = false;
  }

  EXPECT_EQ(tongji("ShiJian_z_5"), 10);
  EXPECT_EQ(tongji("ShiJian_z_22"), 10);
  EXPECT_EQ(tongji("ShiJian_z_90"), 2);  // the popup's grant, and the end's set to 1
  EXPECT_EQ(again.count(5), 10);
  EXPECT_EQ(shownAgain.count("popup shown"), 1);
  EXPECT_EQ(shownAgain.count("popup"), 0);
  EXPECT_EQ(again.story.JuQing_ID, -1);
  EXPECT_FALSE(defaults().hasKey(StoryRunner::kTakenKey));
}

// The tick that reaches 125 opens the popup and leaves the counter at 126. That is what keeps it
// from opening again: a held tick reruns the rows of the current step, which by then is no longer
// the popup's.
TEST_F(StoryRunnerTest, ThePopupRowOpensOnceWhileThePanelHoldsTheCounter) {
  const StoryEpisode& opening = episodeOpening();
  runner.start(1, opening.firstStep);
  while (state.story.JQ_step < 125) runner.tick(opening);
  EXPECT_EQ(state.story.JQ_step, 126);
  EXPECT_TRUE(state.panels.isOpenUI);
  for (int k = 0; k < 20; ++k) runner.tick(opening);
  EXPECT_EQ(state.story.JQ_step, 126);
  EXPECT_EQ(shown.count("popup"), 1);
  EXPECT_EQ(shown.count("resume"), 0);
  state.panels.isOpenUI = false;
  runner.tick(opening);
  runner.tick(opening);
  EXPECT_EQ(shown.count("resume"), 1);
}

}  // namespace

namespace {

// With the id at -1 and day counter 650 episode 3 is due, yet JQ_run must keep it back. Any of the
// five frames asking for it counts as a start, so a request that comes late isn't missed.
TEST(StoryDayTest, EpisodeThreeWaitsWhileAnotherEpisodeRuns) {
  struct Case {
    bool running;
    bool starts;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    HomeState state;
    state.story.JuQing_ID = -1;
    state.clock.DayInt = 650;
    state.story.JQ_run = c.running;
    bool started = false;
    for (int frame = 0; frame < 5; ++frame) started |= state.advanceDay().startEpisode3;
    EXPECT_EQ(started, c.starts) << c.running;
  }
}

}  // namespace
