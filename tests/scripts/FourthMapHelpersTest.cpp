/*
 * Tests the stored-state helpers behind the fourth map's boards, line links, first ring and final
 * battle by setting keys directly, calling a helper and reading the keys back. Many cases put a
 * misleading value in the map's own store or leave that store selected, so a helper that used the
 * current selection would fail. Helpers that write are also called inside a look, where the keys
 * must stay as they were, before the real call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/SteppingBoards.h"
#include "tests/support/StoreFolder.h"

// The fourth map's puzzle-state helpers read and write the default store, whichever store the map
// has selected, and write nothing while a script is only looked at.

namespace {

using TQ = ScriptListForTQ;
using engine::Store;
using engine::Vec2;

class FourthMapHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing_support::freshStoreFolder("fourth_map_helpers"); }
  void TearDown() override { testing_support::dropStoreFolder(folder); }

  // Calling this also changes the selection, which is why the tests call mapStore() again before a
  // helper whose choice of store matters.
  static Store& defaults() { return Store::select(); }
  // The map's own store, selected as it is while the map plays.
  static Store& mapStore() { return Store::select("map4_UserDefault.xml"); }
  // Runs `what` inside a look: the helpers' writes must do nothing there.
  static void inLook(const std::function<void()>& what) {
    // The helper is called from within the table's answer, because that is the moment when a look
    // is under way. The script returned does not matter, so it is scriptNotFound.
    ScriptChain::Replacement table([&](int, int) {
      what();
      return scriptNotFound();
    });
    ScriptChain::look(0, 1);
  }

  std::filesystem::path folder;
};

// Pairs each board's number with its find and clear functions, so that one loop can hold the three
// boards to the same rules.
struct BoardHelpers {
  int board;
  Vec2 (*find)(int);
  void (*clear)(int);
};

const std::vector<BoardHelpers>& boardHelpers() {
  static const std::vector<BoardHelpers> all{{1, &TQ::huanyuanzhoubiancaita1, &TQ::huanyuanzhoubiancaitaa1},
                                             {2, &TQ::huanyuanzhoubiancaita2, &TQ::huanyuanzhoubiancaitaa2},
                                             {3, &TQ::huanyuanzhoubiancaita3, &TQ::huanyuanzhoubiancaitaa3}};
  return all;
}

// Index 1 and 4 hold "a" in the default store, so 4 wins. Index 6 is higher but holds "yes", and
// index 5 is pressed only in the map's store; neither may count. With nothing pressed, the answer
// is the tile (0, 0).
TEST_F(FourthMapHelpersTest, FindGivesTheHighestOtherPressedTileAndOnlyExactlyA) {
  for (const BoardHelpers& h : boardHelpers()) {
    const auto& tiles = SteppingBoards::board(h.board);
    mapStore();
    EXPECT_EQ(h.find(0), Vec2(0, 0)) << "nothing pressed on board " << h.board;
    defaults().setString(SteppingBoards::pressedKey(tiles[1].tile), "a");
    defaults().setString(SteppingBoards::pressedKey(tiles[4].tile), "a");
    defaults().setString(SteppingBoards::pressedKey(tiles[6].tile), "yes");
    mapStore().setString(SteppingBoards::pressedKey(tiles[5].tile), "a");
    EXPECT_EQ(h.find(0), tiles[4].tile) << h.board;
    EXPECT_EQ(h.find(4), tiles[1].tile) << "the given index is skipped on board " << h.board;
    EXPECT_EQ(h.find(1), tiles[4].tile) << h.board;
  }
}

TEST_F(FourthMapHelpersTest, ClearEmptiesEveryOtherPressedKeyOfItsBoardOnly) {
  const auto& first = SteppingBoards::board(1);
  const auto& second = SteppingBoards::board(2);
  for (const auto& t : first) defaults().setString(SteppingBoards::pressedKey(t.tile), "a");
  defaults().setString(SteppingBoards::pressedKey(second[0].tile), "a");
  mapStore().setString(SteppingBoards::pressedKey(first[0].tile), "a");

  // The argument is the index to keep. Tile 0 is not the kept one, so it would lose its key if the
  // look wrote anything.
  inLook([] { TQ::huanyuanzhoubiancaitaa1(3); });
  EXPECT_EQ(defaults().getString(SteppingBoards::pressedKey(first[0].tile)), "a") << "a look clears nothing";

  mapStore();
  TQ::huanyuanzhoubiancaitaa1(3);
  for (int i = 0; i < static_cast<int>(first.size()); ++i) {
    EXPECT_EQ(defaults().getString(SteppingBoards::pressedKey(first[i].tile)), i == 3 ? "a" : "") << i;
  }
  EXPECT_EQ(defaults().getString(SteppingBoards::pressedKey(second[0].tile)), "a");
  EXPECT_EQ(mapStore().getString(SteppingBoards::pressedKey(first[0].tile)), "a");
}

TEST_F(FourthMapHelpersTest, TheChosenPairIsStoredResetAndReadSafely) {
  mapStore();
  EXPECT_EQ(TQ::getlianxianjiguan(), 0) << "never written";
  inLook([] { TQ::setlianxianjiguan(4); });
  EXPECT_EQ(TQ::getlianxianjiguan(), 0);
  TQ::setlianxianjiguan(4);
  EXPECT_EQ(defaults().getInt("lianxianpanduan"), 4);
  EXPECT_EQ(TQ::getlianxianjiguan(), 4);
  // Values outside the pairs, just above, below zero and far too large, all read as no pair
  // chosen.
  for (int stored : {6, -1, 1 << 20}) {
    defaults().setInt("lianxianpanduan", stored);
    EXPECT_EQ(TQ::getlianxianjiguan(), 0) << stored;
  }

  TQ::setlianxianjiguan(2);
  for (int k = 1; k <= 10; ++k) defaults().setString("map4_lianxian_" + std::to_string(k), "a");
  for (int n = 1; n <= 5; ++n) defaults().setString("map4_lianxian_zu_" + std::to_string(n), "a");
  // Two decoys that the reset must leave alone: a key outside the two families it clears, and a
  // node key of the same name in the map's store.
  defaults().setString("mp4_dajingshise_1", "a");
  mapStore().setString("map4_lianxian_1", "a");
  inLook([] { TQ::chongzhilianxian(); });
  EXPECT_EQ(defaults().getString("map4_lianxian_zu_3"), "a");
  TQ::chongzhilianxian();
  // The fallback of -1 tells a stored 0 from a missing key: the reset has to write the 0, not
  // remove the entry.
  EXPECT_EQ(defaults().getInt("lianxianpanduan", -1), 0);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(defaults().getString("map4_lianxian_" + std::to_string(k)), "") << k;
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(defaults().getString("map4_lianxian_zu_" + std::to_string(n)), "") << n;
  EXPECT_EQ(defaults().getString("mp4_dajingshise_1"), "a");
  EXPECT_EQ(mapStore().getString("map4_lianxian_1"), "a");
}

std::vector<std::string> firstRingKeys() {
  std::vector<std::string> keys;
  for (int y = 44; y <= 48; ++y) {
    for (int x = 5; x <= 9; ++x) {
      // Keeps only the border of the 5 by 5 square, 25 - 9 = 16 tiles. Row by row, y = 44 fills
      // indexes 0 to 4 and y = 45 fills 5 and 6, so index 7 is map4_5_46_switch.
      if (x == 5 || x == 9 || y == 44 || y == 48)
        keys.push_back("map4_" + std::to_string(x) + "_" + std::to_string(y) + "_switch");
    }
  }
  return keys;
}

TEST_F(FourthMapHelpersTest, TheRingIsWholeOnlyWithSixteenExactA) {
  const std::vector<std::string> ring = firstRingKeys();
  ASSERT_EQ(ring.size(), 16u);
  for (const std::string& key : ring) defaults().setString(key, "a");
  mapStore();
  inLook([] { TQ::getyuanquanjiguan(); });
  EXPECT_FALSE(defaults().hasKey("map4_yuanquancaita_switch")) << "a look writes nothing";
  TQ::getyuanquanjiguan();
  EXPECT_EQ(defaults().getString("map4_yuanquancaita_switch"), "a");
  // One tile that is empty or holds another text breaks the ring. The result is then stored as an
  // empty string and the key stays present.
  for (const char* other : {"", "b"}) {
    defaults().setString(ring[7], other);
    TQ::getyuanquanjiguan();
    EXPECT_EQ(defaults().getString("map4_yuanquancaita_switch"), "") << "with '" << other << "'";
    EXPECT_TRUE(defaults().hasKey("map4_yuanquancaita_switch"));
  }
  EXPECT_FALSE(mapStore().hasKey("map4_yuanquancaita_switch"));
}

TEST_F(FourthMapHelpersTest, TheFinalGroupFollowsTheAltarsWon) {
  struct Case {
    const char* first;
    const char* second;
    int group;
  };
  // The group is 517, plus 2 for the first altar and plus 1 for the second, so both give 520. "A"
  // and "a " are not exactly "a" and add nothing.
  for (const Case& c :
       {Case{"", "", 517}, Case{"a", "", 519}, Case{"", "a", 518}, Case{"a", "a", 520}, Case{"A", "a ", 517}}) {
    defaults().setString("map4_jitan_1_switch", c.first);
    defaults().setString("map4_jitan_2_switch", c.second);
    // This sets the first altar in the map's store only, and leaves that store selected; the first
    // case must still give 517.
    mapStore().setString("map4_jitan_1_switch", "a");
    EXPECT_EQ(TQ::getdravikid(), c.group) << c.first << "/" << c.second;
  }
}

}  // namespace
