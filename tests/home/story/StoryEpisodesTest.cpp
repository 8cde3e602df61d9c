/*
 * Plays real episodes through StoryRunner against a recording presenter and a memory-backed save,
 * then checks what each leaves behind in the live state, the stored keys and the recorded lines.
 * EpisodePlay does the player's part: it ticks, closes popups, releases the trade-post wait and
 * answers the choice box. Tests that must stop partway drive its runner themselves instead of
 * calling play(). Values set on the state go in after EpisodePlay is built, while stored keys must
 * be set before, since its constructor restores from the save.
 */
#include <gtest/gtest.h>

#include <functional>

#include "home/HomeState.h"
#include "home/story/StoryEpisodes.h"
#include "home/story/StoryRunner.h"
#include "tests/home/story/RecordingStoryPresenter.h"
#include "tests/support/MemoryStores.h"

namespace {

using story_testing::RecordingStoryPresenter;

// Plays an episode from its first step to its end on a home state, as a player would: popups
// are closed, character 10 reaches the trade post when the episode waits for it, and the choice
// box is answered with `choice`.
class EpisodePlay {
 public:
  EpisodePlay(HomeSave& save, int number, int choice = 0) : number(number), choice(choice), state(save) {
    state.WuPinNum = kHomeItemCount;
    state.restoreItemLists();
    state.restoreRoster();
  }

  // Returns true once the runner has unscheduled the episode. An unknown number, or an episode
  // still unfinished after 20000 ticks, gives false, so a stuck episode fails the test instead of
  // hanging it.
  bool play() {
    const StoryEpisode* episode = storyEpisode(number);
    if (!episode) return false;
    runner.start(number, episode->firstStep);
    // Needed because rows on a figure that isn't on the map are skipped.
    shown.onMap.insert(10);  // the first resident stands in the yard
    const std::string ended = engine::format("unscheduled %d", number);
    for (int tick = 0; tick < 20000; ++tick) {
      runner.tick(*episode);
      if (shown.count(ended) > 0) return true;
      // An open panel holds the counter, so without this the first popup would stall the episode.
      // It comes after the tick, so the popup has already granted its items.
      state.panels.isOpenUI = false;
      if (state.story.JQ_pause && state.story.JQ_step == 131) {
        // The trade-post guidance: character 10 arrives and releases the wait.
        state.story.JQ_step = 200;
        state.story.JQ_pause = false;
      }
      // rfind with position 0 is a prefix test. Being paused isn't enough: the last recorded line
      // must be the choice box, so other waits are left alone.
      if (state.story.JQ_pause && shown.lines.back().rfind("choice", 0) == 0) runner.answerChoice(choice);
    }
    return false;
  }

  int number;
  int choice;
  // Declared before the presenter and the runner because both are built on a reference to it;
  // reordering these members would hand them an unbuilt state.
  HomeState state;
  RecordingStoryPresenter shown{state};
  StoryRunner runner{state, shown};
};

class StoryEpisodesTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  testing_support::MemoryStores::Shelf defaults() { return stores.shelf(); }
};

struct KeyValue {
  const char* key;
  int value;
};

struct Count {
  int item;
  float count;
};

// Each case gets emptied stores and a new home, so nothing carries over. The expected values pin
// the difference between adding and setting: episode 3 turns five of item 221 into one, while
// episode 7 takes five of item 70, leaving 4 of 9. For episode 5 the choice decides whether item
// 103 goes and character 18 joins.
TEST_F(StoryEpisodesTest, EachEpisodePlaysToItsEndAndLeavesWhatItGives) {
  struct Case {
    const char* name;
    int number;
    int choice;
    std::function<void(HomeState&)> before;
    std::vector<KeyValue> keys;
    std::vector<Count> counts;
    const char* over;
    std::vector<std::string> achievements;
  };
  const Case cases[] = {
      {"episode 2",
       2,
       0,
       nullptr,
       {{"home_tansuo_ok", 1}, {"home_wa_fx", 0}, {"RW_6_DeDao", 1}, {"JuQing_ID", 0}},
       {},
       "",
       {"achievement 13 2"}},
      {"episode 3 sets the tray to one",
       3,
       0,
       [](HomeState& s) { s.WP_DATA[221].count = 5; },
       {{"home_diaoyu_ok", 1}, {"home_xiamu_ok", 1}, {"home_jia_ok", 1}, {"JuQing_ID", 0}},
       {{221, 1}},
       "",
       {}},
      {"episode 5 given the bowl",
       5,
       0,
       [](HomeState& s) { s.WP_DATA[103].count = 3; },
       {{"RW_18_DeDao", 1}, {"JuQing_ID", -7}},
       {{103, 0}},
       ",5,",
       {}},
      {"episode 5 keeping the bowl",
       5,
       1,
       [](HomeState& s) { s.WP_DATA[103].count = 3; },
       {{"RW_18_DeDao", 0}, {"JuQing_ID", -7}},
       {{103, 3}},
       ",5,",
       {"achievement 13 1", "achievement 24 1"}},
      {"episode 6", 6, 0, nullptr, {{"Map_JD", 2}, {"JuQing_ID", 0}}, {}, ",6,", {}},
      {"episode 7",
       7,
       0,
       [](HomeState& s) { s.WP_DATA[70].count = 9; },
       {{"RW_29_DeDao", 1}, {"RW_29_DengJi", 1}, {"JuQing_ID", 0}},
       {{70, 4}, {66, 1}},
       "",
       {"achievement 13 1", "achievement 34 1"}},
  };
  for (const Case& c : cases) {
    stores.stores.clear();
    // The live id ends at 0 in every case, but episode 5 doesn't write the stored one. Starting
    // from -7 makes that visible, where an absent key would read as 0.
    defaults().setInt("JuQing_ID", -7);  // what an episode leaves alone stays
    EpisodePlay play(save, c.number, c.choice);
    if (c.before) c.before(play.state);
    ASSERT_TRUE(play.play()) << c.name;
    EXPECT_EQ(play.state.story.JuQing_ID, 0) << c.name;
    EXPECT_FALSE(play.state.story.JQ_run) << c.name;
    EXPECT_EQ(play.state.story.JQ_target, -1) << c.name;
    // With a default of 0, an expected 0 is also met by a key that was never written, as
    // RW_18_DeDao when the bowl is kept.
    for (const KeyValue& k : c.keys) EXPECT_EQ(defaults().getInt(k.key, 0), k.value) << c.name << " " << k.key;
    for (const Count& n : c.counts) EXPECT_EQ(play.state.count(n.item), n.count) << c.name << " " << n.item;
    // The finished list must agree in the store and in the live state, or a restart would see
    // other episodes as finished than the running home does.
    EXPECT_EQ(defaults().getString("Over_JQ"), c.over) << c.name;
    EXPECT_EQ(play.state.story.Over_JQ, c.over) << c.name;
    for (const std::string& a : c.achievements) EXPECT_EQ(play.shown.count(a), 1) << c.name << " " << a;
    EXPECT_EQ(play.shown.count("menu shown"), 1) << c.name;
  }
}

TEST_F(StoryEpisodesTest, WhileEpisode3WaitsForTheCounterTheCounterIsShownAndSparkles) {
  EpisodePlay play(save, 3);
  const StoryEpisode* episode = storyEpisode(3);
  ASSERT_NE(episode, nullptr);
  play.runner.start(3, episode->firstStep);
  play.shown.onMap.insert(10);
  // Ticks by hand because play() would release this very wait. The bound ends the loop if step 131
  // is never reached, and the assertion after it reports that.
  for (int tick = 0; tick < 1000 && !(play.state.story.JQ_pause && play.state.story.JQ_step == 131); ++tick)
    play.runner.tick(*episode);
  ASSERT_TRUE(play.state.story.JQ_pause);
  EXPECT_EQ(play.shown.count("trade in"), 1);
  EXPECT_EQ(play.shown.count("sparkle Button_jiaoyi"), 1);
}

// JQ_DK decides how a visit ends. From 0, refusing leaves 1 and paying leaves 2; from 3, paying
// leaves 4. Character 34 joins on a refusal at 2 or a payment at 5, and the stored count then
// becomes 10. Paying costs 20 of item 22, so 40 held leaves 20, even on the visit where he joins.
TEST_F(StoryEpisodesTest, TheWanderersVisitsFollowTheCountOfPayments) {
  struct Case {
    int visitsBefore;
    int choice;  // 0 pays, 1 refuses
    int visitsAfter;
    bool joins;
    float datesAfter;  // of 40 held
  };
  const Case cases[] = {
      {0, 0, 2, false, 20}, {0, 1, 1, false, 40}, {1, 1, 1, false, 40}, {3, 0, 4, false, 20},
      {4, 0, 5, false, 20}, {5, 0, 10, true, 20}, {2, 1, 10, true, 40},
  };
  for (const Case& c : cases) {
    stores.stores.clear();
    defaults().setInt("JQ_DK", c.visitsBefore);
    EpisodePlay play(save, 8, c.choice);
    play.state.WP_DATA[22].count = 40;
    ASSERT_TRUE(play.play()) << c.visitsBefore << " " << c.choice;
    EXPECT_EQ(defaults().getInt("JQ_DK"), c.visitsAfter) << c.visitsBefore << " " << c.choice;
    EXPECT_EQ(play.state.RW_DATA[34].obtained, c.joins ? 1 : 0) << c.visitsBefore << " " << c.choice;
    EXPECT_EQ(defaults().getInt("RW_34_DeDao"), c.joins ? 1 : 0) << c.visitsBefore << " " << c.choice;
    EXPECT_EQ(play.state.count(22), c.datesAfter) << c.visitsBefore << " " << c.choice;
    // Joining also brings one of item 1.
    EXPECT_EQ(play.state.count(1), c.joins ? 1 : 0) << c.visitsBefore << " " << c.choice;
    EXPECT_EQ(play.state.story.JuQing_ID, 0);
    EXPECT_EQ(defaults().getString("Over_JQ"), "");
  }
}

// The payment is counted during the visit, before the episode ends: by step 340 the stored count
// has gone from 1 to 2. Leaving there must not block the next visit, which counts to 3 and takes
// its own 20.
TEST_F(StoryEpisodesTest, AWanderersVisitBrokenOffStillPaysAtTheNext) {
  defaults().setInt("JQ_DK", 1);
  {
    EpisodePlay broken(save, 8, 0);
    broken.state.WP_DATA[22].count = 40;
    const StoryEpisode& visit = *storyEpisode(8);
    broken.runner.start(8, visit.firstStep);
    broken.shown.onMap.insert(10);
    while (broken.state.story.JQ_step < 340) {
      broken.runner.tick(visit);
      if (broken.state.story.JQ_pause && broken.state.story.JQ_step == 131) {
        broken.state.story.JQ_step = 200;
        broken.state.story.JQ_pause = false;
      }
      // Answers at whatever pause remains; the wait at 131 has just been released above, so it
      // isn't answered by mistake.
      if (broken.state.story.JQ_pause) broken.runner.answerChoice(0);
    }
    ASSERT_EQ(defaults().getInt("JQ_DK"), 2);
  }
  EpisodePlay next(save, 8, 0);
  // Stocked afresh, so the 20 left at the end shows exactly one payment by this visit.
  next.state.WP_DATA[22].count = 40;
  ASSERT_TRUE(next.play());
  EXPECT_EQ(defaults().getInt("JQ_DK"), 3);
  EXPECT_EQ(next.state.count(22), 20);
}

}  // namespace
