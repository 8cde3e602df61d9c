/*
 * Exercises the queue of story episodes, which lives in the default store under two keys:
 * JuQing_ID holds the pending episode and JuQing_wait a comma-separated list of those behind it.
 * requestEpisode fills the first key or appends to the second, and takeWaitingEpisode hands back
 * what to play next. Each test works on stores in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "model/StoryRequests.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Store;
using testing_support::TempFolder;

class StoryRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { Store::setFolder(folder.path()); }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the stores are closed while the
    // folder object still exists.
    Store::closeAll();
    Store::setFolder("");
  }

  // The fallbacks -99 and "(none)" mark a missing key, which lets tests tell a removed waiting
  // list from one that is merely empty.
  static int pending() { return Store::select().getInt("JuQing_ID", -99); }
  static std::string waiting() { return Store::select().getString("JuQing_wait", "(none)"); }

  // Plays what the home would at each of its start-ups until nothing is left to play.
  static std::vector<int> playedInOrder() {
    std::vector<int> played;
    // Ten visits are more than any test here needs; the limit ends the loop if an episode is never
    // taken off the list.
    for (int visit = 0; visit < 10; ++visit) {
      const int id = story_requests::takeWaitingEpisode(Store::select().getInt("JuQing_ID", 1));
      if (!story_requests::startsAnEpisode(id)) break;
      played.push_back(id);
      Store::select().setInt("JuQing_ID", 0);  // the episode's end
    }
    return played;
  }

  TempFolder folder;
};

TEST_F(StoryRequestsTest, ARequestMadeBeforeTheLastOneIsPlayedWaitsItsTurn) {
  // The second map's owner coffin asks for episode 10, a roster coffin for 7 in the same descent.
  Store::select().setInt("JuQing_ID", 0);
  story_requests::requestEpisode(10);
  story_requests::requestEpisode(7);
  EXPECT_EQ(pending(), 10);
  EXPECT_EQ(waiting(), ",7,");
  EXPECT_EQ(playedInOrder(), (std::vector<int>{10, 7}));
  EXPECT_EQ(waiting(), "(none)");
}

TEST_F(StoryRequestsTest, TheSameRequestTwiceIsPlayedOnce) {
  Store::select().setInt("JuQing_ID", 0);
  story_requests::requestEpisode(10);
  story_requests::requestEpisode(7);
  story_requests::requestEpisode(7);
  // This repeats the pending episode, while the line before repeats a waiting one; neither may be
  // queued again.
  story_requests::requestEpisode(10);
  EXPECT_EQ(playedInOrder(), (std::vector<int>{10, 7}));
}

TEST_F(StoryRequestsTest, AnIdThatStartsNothingIsWrittenOver) {
  // 5 is what episodes 8 and 9 leave while they run; none of those is pending from a map.
  for (const int before : {0, 5, 17}) {
    Store::select().setInt("JuQing_ID", before);
    story_requests::requestEpisode(6);
    EXPECT_EQ(pending(), 6) << before;
    EXPECT_EQ(waiting(), "(none)") << before;
  }
}

TEST_F(StoryRequestsTest, TheOpeningAndEpisodeThreeAreNotPassedOver) {
  for (const int before : {1, -1}) {
    Store::select().setInt("JuQing_ID", before);
    Store::select().setString("JuQing_wait", ",7,");
    // Both ids come back unchanged and the waiting 7 stays listed for a later visit.
    EXPECT_EQ(story_requests::takeWaitingEpisode(before), before);
    EXPECT_EQ(waiting(), ",7,");
  }
}

TEST_F(StoryRequestsTest, DamagedWaitingEntriesAreDroppedAndTheRestPlayed) {
  Store::select().setInt("JuQing_ID", 0);
  // Of these entries only 11 and 14 survive: the text, the empty entry, 99 and -3 are dropped, and
  // the last entry needs no closing comma.
  Store::select().setString("JuQing_wait", ",x,99,,11,-3,14");
  EXPECT_EQ(playedInOrder(), (std::vector<int>{11, 14}));
  EXPECT_EQ(waiting(), "(none)");
  Store::select().setString("JuQing_wait", ",,junk,");
  EXPECT_EQ(story_requests::takeWaitingEpisode(0), 0);
  EXPECT_EQ(waiting(), "(none)");
}

}  // namespace
