#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "map/MapSave.h"
#include "model/HandOverLists.h"
#include "tests/map/DemoLevelFixture.h"

// The lock and the offering of the third map trade two pieces for one reward. A game closed
// while either trade was under way leaves its key set, and the next visit finishes the trade.

namespace map_test {
namespace {

constexpr int kPiece = 282;
constexpr int kReward = 261;  // what the trade's loot group holds

class ThirdMapExchangesTest : public DemoLevelTest {
 protected:
  ThirdMapExchangesTest() : DemoLevelTest("map3") {}

  // Plays the run until it has reached `step` and shows what that step waits for.
  void playUntil(const std::string& script, int step) {
    for (int turn = 0; turn < 50 && stepOf(script) != step; ++turn) playOn(-1, 1);
    ASSERT_EQ(stepOf(script), step) << tail();
    ASSERT_TRUE(presenter.paused);
  }

  // The game is closed while the step waits and opened again: the run is gone with whatever it
  // had not stored yet, and the bag is read back as last stored.
  void reopen() {
    std::destroy_at(&interpreter);
    std::construct_at(&interpreter, state, presenter);
    presenter.paused = false;
    presenter.later.clear();
    presenter.lines.clear();
    state.isEventRunning = false;
    state.currentScript = Script{};
    state.foundScripts.clear();
    state.pendingStoreWrites.clear();
    state.pendingBwlUpdates.clear();
    state.props = state.emptyPropList;
    applyCarriedItems(state.props, MapSave::carriedItems());
  }
};

TEST_F(ThirdMapExchangesTest, ATradeCutOffWhileItsKeyIsSetIsFinishedOnceAtTheNextVisit) {
  struct Case {
    int id;
    std::string script;                        // its key on the level
    std::vector<std::pair<int, int>> carried;  // item, count, before the first visit
    int cutAt;                                 // the trade's loot step, where the game closes
    std::string tradeKey;
  };
  const std::vector<Case> cases{
      // the lock's own loot brings the second piece
      {9074, "42_80_9074", {{kPiece, 1}}, 5, "map3_42_80_switch1"},
      // the offering takes item 283 for the second piece
      {9577, "69_80_9577", {{283, 1}, {kPiece, 1}}, 8, "map3_69_80_switch2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    testing_support::emptyStoreFolder(folder);
    reopen();
    for (auto [item, count] : c.carried) carry(item, count);
    ASSERT_EQ(visitAndTap(c.id), c.id) << tail();
    playUntil(c.script, c.cutAt);
    ASSERT_TRUE(switchSet(c.tradeKey));

    reopen();
    // What the run stored before the trade is kept: both pieces are in the bag, the reward is not.
    EXPECT_EQ(state.props[kPiece].count, 2);
    EXPECT_EQ(state.props[kReward].count, 0);
    ASSERT_EQ(visitAndTap(c.id), c.id) << tail();
    ASSERT_TRUE(playOn()) << tail();
    EXPECT_FALSE(switchSet(c.tradeKey)) << tail();
    EXPECT_EQ(state.props[kPiece].count, 0);
    EXPECT_EQ(state.props[kReward].count, 1);
    EXPECT_EQ(completionsOf(c.script), 1);

    // The trade is done for good: a later visit gives nothing more.
    presenter.lines.clear();
    if (visitAndTap(c.id) == c.id) {
      ASSERT_TRUE(playOn()) << tail();
    }
    EXPECT_EQ(state.props[kReward].count, 1);
    EXPECT_FALSE(switchSet(c.tradeKey));
  }
}

}  // namespace
}  // namespace map_test
