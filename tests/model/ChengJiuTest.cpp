/*
 * Runs the counters against the demo table and a store in a temporary folder. A report reads the
 * stored value under "CJ_" plus the id, applies the rules, writes the new value back and queues
 * notices in the reporting object. The counter is therefore shared through the store, while
 * notices belong to one ChengJiuCounters. The tests read results back through stored() rather than
 * from the object that made the report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "model/ChengJiuCounters.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Store;

constexpr int kUnit = kChengJiuLevelUnit;

// Counters on the demo table, counting into a fresh preference folder; no scene is needed.
class ChengJiuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::setFolder(folder.path());
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  void TearDown() override {
    // The folder member is destroyed after TearDown, so the stores are closed while their folder
    // still exists.
    Store::closeAll();
    Store::setFolder("");
    engine::SearchPaths::instance().reset();
  }

  static ChengJiuCounters demoCounters() {
    ChengJiuCounters counters;
    counters.loadTable();
    return counters;
  }

  // The fallback -7 marks a missing key; neither 0 nor the unset counter -1 could be mistaken for
  // it.
  static int stored(int id) { return Store::select("tongji.xml").getInt("CJ_" + std::to_string(id), -7); }

  testing_support::TempFolder folder;
};

TEST_F(ChengJiuTest, LoadsTheDemoTable) {
  ChengJiuCounters cj = demoCounters();
  EXPECT_EQ(cj.recordCount, 51);
  EXPECT_EQ(cj.records.front().id, 1);
  EXPECT_EQ(cj.records.front().counter, -1);
  for (int k = 0; k < ChengJiuCounters::kNoticeSlots; ++k) {
    EXPECT_EQ(cj.noticeTexts[k], "");
    EXPECT_EQ(cj.noticeRewards[k], 0);
  }
}

// An id the table lacks counts nothing, so the demo table holds every id the game reports: the
// workshop, home and item counters, exploration, battles, script completions and story switches.
TEST_F(ChengJiuTest, TheDemoTableHoldsEveryAchievementTheGameCounts) {
  const int counted[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                         19, 20, 21, 23, 25, 26, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39,
                         40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 52, 54, 55, 57, 58, 61, 64};
  ChengJiuCounters cj = demoCounters();
  for (int id : counted) {
    auto record =
        std::find_if(cj.records.begin(), cj.records.end(), [id](const ChengJiuDATA& r) { return r.id == id; });
    // The lookup must succeed before record->icon is read below, since the end iterator can't be
    // dereferenced.
    ASSERT_NE(record, cj.records.end()) << id;
    EXPECT_TRUE(std::filesystem::exists(std::string(GRAVELIGHT_ASSETS) + "/res/du_img/chengjiu/" + record->icon)) << id;
  }
}

TEST_F(ChengJiuTest, AReportRaisesTheStoredCounterAndQueuesTheNotice) {
  ChengJiuCounters cj = demoCounters();
  EXPECT_TRUE(cj.addChengJiu(5, 1));
  EXPECT_EQ(stored(5), 1 * kUnit + 1);
  EXPECT_EQ(cj.noticeTexts[0], "Coffin Breaker Lv.1");
  EXPECT_EQ(cj.noticeRewards[0], 30);
  EXPECT_EQ(cj.noticeTexts[1], "");

  // The result tells whether a level was raised, not whether anything was written: progress still
  // goes from 1 to 2.
  EXPECT_FALSE(cj.addChengJiu(5, 1));
  EXPECT_EQ(stored(5), 1 * kUnit + 2);

  // The counter reaches the disk with the next write of the stores.
  Store::waitForWrites();
  EXPECT_TRUE(std::filesystem::exists(Store::filePathFor("tongji.xml")));
}

// Two objects report the same id in turn. After home stores 1, map adds 5 to reach 6 and then 4 to
// reach 10, which raises level 2; a value cached in map would miss home's 1.
TEST_F(ChengJiuTest, EveryReportReadsTheStore) {
  ChengJiuCounters map = demoCounters();
  ChengJiuCounters home = demoCounters();
  EXPECT_FALSE(map.addChengJiu(15, 0));
  EXPECT_TRUE(home.addChengJiu(15, 1));
  EXPECT_FALSE(map.addChengJiu(15, 5));
  EXPECT_EQ(stored(15), 1 * kUnit + 6);
  EXPECT_TRUE(map.addChengJiu(15, 4));
  EXPECT_EQ(stored(15), 2 * kUnit + 10);
  // The level 1 notice went to home, so map's first slot is still free for level 2.
  EXPECT_EQ(map.noticeTexts[0], "Angler Lv.2");
  EXPECT_EQ(map.noticeRewards[0], 50);
}

TEST_F(ChengJiuTest, ANoticeLineNamesItsRewardUnderTheAchievement) {
  ChengJiuCounters cj = demoCounters();
  ASSERT_TRUE(cj.addChengJiu(15, 1));
  EXPECT_EQ(cj.noticeLine(0, "Done: ", "!", "coins"),
            "Done: Angler Lv.1! +" + std::to_string(cj.noticeRewards[0]) + " coins");
  // Without a reward the whole " +n coins" part is left out.
  cj.noticeRewards[0] = 0;
  EXPECT_EQ(cj.noticeLine(0, "Done: ", "!", "coins"), "Done: Angler Lv.1!");
}

TEST_F(ChengJiuTest, UnknownIdsAndOneShotRepeatsWriteNothing) {
  ChengJiuCounters cj = demoCounters();
  EXPECT_FALSE(cj.addChengJiu(999, 5));
  EXPECT_EQ(stored(999), -7);

  EXPECT_TRUE(cj.addChengJiu(30, 1));
  EXPECT_EQ(cj.noticeTexts[0], "Into the Sunken Gate");
  // Progress 5 differs from what a first report stores, so a repeat that rewrote or added to the
  // counter would show.
  Store::select("tongji.xml").setInt("CJ_30", 1 * kUnit + 5);
  EXPECT_FALSE(cj.addChengJiu(30, 1));
  EXPECT_EQ(stored(30), 1 * kUnit + 5);
}

// With no free slot, the rewards are added to the last one and its text stays: 1 + 20 + 60 = 81.
TEST_F(ChengJiuTest, AFullNoticeQueueKeepsTheReward) {
  ChengJiuCounters cj = demoCounters();
  for (int k = 0; k < ChengJiuCounters::kNoticeSlots; ++k) {
    cj.noticeTexts[k] = "waiting";
    cj.noticeRewards[k] = 1;
  }
  EXPECT_TRUE(cj.addChengJiu(19, 10));  // levels 1 and 2: 20 and 60
  EXPECT_EQ(stored(19), 2 * kUnit + 10);
  EXPECT_EQ(cj.noticeTexts[9], "waiting");
  EXPECT_EQ(cj.noticeRewards[9], 1 + 20 + 60);
}

TEST_F(ChengJiuTest, ThePanelShowsTheStoredCounters) {
  ChengJiuCounters cj = demoCounters();
  // Set after the table was loaded, so the layout has to fetch the value from the store; it also
  // copies it into the record, as the last check shows.
  Store::select("tongji.xml").setInt("CJ_1", 1 * kUnit + 7);
  // A stored 0 is not enough to reveal this hidden record, so it still counts among the nine.
  Store::select("tongji.xml").setInt("CJ_6", 0);
  ChengJiuPanelLayout layout = cj.layoutPanel();
  ASSERT_FALSE(layout.rows.empty());
  EXPECT_EQ(layout.rows[0].record, 0);
  EXPECT_EQ(layout.rows[0].name, "Tinkerer Lv.2");
  EXPECT_EQ(layout.rows[0].description, "Tools made in the workshop: 20");
  EXPECT_EQ(layout.rows[0].progressText, "7/20");
  // Nine records are hidden until reached: 6, 16, 25, 28, 43, 49, 50, 54 and 61.
  EXPECT_EQ(layout.rows.size(), 51u - 9u);
  EXPECT_EQ(cj.records[0].counter, 1 * kUnit + 7);
}

}  // namespace
