/*
 * Checks how memorandum entries are recorded, listed, drawn and parsed. An entry is stored under
 * its key as three numbers joined by underscores: whether it is an earlier one, its weight, and
 * its state, where 0 is new, 1 seen and 2 completed. Recording and viewing both go through
 * updateBwlState, which rewrites that text and advances the weight counters in the default store.
 * The fixture gives the book a button node, on which unread entries show as a dot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/store/Store.h"
#include "screens/Memorandum.h"
#include "screens/MemorandumLists.h"
#include "tests/support/ScreenFixtureTest.h"

namespace {

using testing_support::ScreenFixtureTest;

engine::Store& defaults() {
  return engine::Store::select();
}

class MemorandumRulesTest : public ScreenFixtureTest {
 protected:
  // The button is handed over before anything is recorded, so the tests can count the dots that
  // land on it.
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    button = engine::Node::create();
    button->setContentSize(engine::Size(80, 60));
    scene->addChild(button);
    book = Memorandum::createMemorandum();
    book->setRemindingNode(button);
  }
  // Counts by name, adding each comparison as 0 or 1, so a second dot would show up.
  int dots() const {
    int count = 0;
    for (engine::Node* child : button->getChildren()) count += child->getName() == "lvdian";
    return count;
  }
  void record(const std::string& key, bool done, bool create, std::vector<std::string> keys = {}) {
    book->updateBwlState(key, keys, done, create);
  }
  // Views an entry as the page does: the stored text, for example "0_2_2", is split into "0", "2"
  // and "2" and passed by pointer to the other overload. The entry must have been recorded before.
  void view(const std::string& key) {
    std::vector<std::string> parts;
    Memorandum::split(defaults().getString(key), "_", &parts);
    book->updateBwlState(key, &parts);
  }

  engine::Node* button = nullptr;
  std::unique_ptr<Memorandum> book;
};

// Each step builds on the state left by the one before, so their order matters. Coming back as new
// takes weight 1 and moves the current counter to 2; completing takes 2 and moves it to 3. Viewing
// the completed entry turns it into an earlier one, whose weight 0 comes from the separate
// "before" counter, which ends at 1.
TEST_F(MemorandumRulesTest, RecordingWalksAnEntryThroughItsStates) {
  struct Step {
    const char* what;
    bool done, create;
    std::vector<std::string> keys;
    bool viewed;  // the entries page shows it instead of a recording
    std::string state;
    int weight;
  };
  const Step steps[] = {
      {"new", false, true, {}, false, "0_0_0", 1},
      {"again without a key list", false, true, {}, false, "0_0_0", 1},
      {"seen", false, false, {}, true, "0_0_1", 1},
      {"back as new through a key list", false, false, {"mark_a"}, false, "0_1_0", 2},
      {"completed", true, false, {}, false, "0_2_2", 3},
      {"seen completed: earlier", false, false, {}, true, "1_0_1", 3},
      {"earlier entries stay", true, true, {"mark_b"}, false, "1_0_1", 3},
  };
  for (const Step& step : steps) {
    if (step.viewed) {
      view("bwl_str_101");
    } else {
      record("bwl_str_101", step.done, step.create, step.keys);
    }
    EXPECT_EQ(defaults().getString("bwl_str_101"), step.state) << step.what;
    EXPECT_EQ(defaults().getInt("bwl_weight_current"), step.weight) << step.what;
  }
  EXPECT_EQ(defaults().getInt("bwl_weight_before"), 1);
  EXPECT_EQ(defaults().getString("mark_a"), "1");
  EXPECT_EQ(defaults().getString("mark_b"), "1") << "a key list is stored whatever else happens";
}

TEST_F(MemorandumRulesTest, AStoredRecordingLeavesOneBlinkingDot) {
  EXPECT_EQ(dots(), 0);
  record("bwl_str_102", false, false, {"mark_c"});
  EXPECT_EQ(dots(), 0) << "an entry never recorded is not made without create";
  EXPECT_EQ(defaults().getString("bwl_str_102"), "");
  EXPECT_EQ(defaults().getString("mark_c"), "1");
  // Two recordings follow, yet the button must carry a single dot.
  record("bwl_str_102", false, true);
  record("bwl_str_103", true, true);
  EXPECT_EQ(dots(), 1);
  EXPECT_EQ(defaults().getString("bwl_weidu"), "0");

  auto* later = engine::Node::create();
  // This temporary book is gone after the statement; the dot stays because it is a child of the
  // node.
  Memorandum::createMemorandum()->setRemindingNode(later);
  EXPECT_NE(later->getChildByName("lvdian"), nullptr) << "a scene built while unread shows the dot";
}

// No node is set here, so recording must store the entry and the unread mark without a button to
// put the dot on.
TEST_F(MemorandumRulesTest, RecordsWithoutAMemoButtonYet) {
  auto early = Memorandum::createMemorandum();
  early->updateBwlState("bwl_str_104", {}, false, true);
  EXPECT_EQ(defaults().getString("bwl_str_104"), "0_0_0");
  EXPECT_EQ(defaults().getString("bwl_weidu"), "0");
}

// Entries with two parts or a weight that is no number are skipped. The rest come in key order,
// and byWeight then puts 1200 before the two entries of weight 5.
TEST_F(MemorandumRulesTest, ListsEntriesMostRecentFirstAndLeavesOutBadStates) {
  defaults().setString("bwl_str_1", "0_0_1");
  defaults().setString("bwl_str_101", "0_5_1");
  defaults().setString("bwl_str_102", "0_1200_0");  // beyond the old 999 weights
  defaults().setString("bwl_str_103", "0_5_2");
  defaults().setString("bwl_str_104", "1_2_1");
  defaults().setString("bwl_str_105", "0_1");
  defaults().setString("bwl_str_106", "0_x_1");
  const MemoEntries entries = readMemoEntries();
  std::vector<std::string> keys;
  for (const MemoEntry& entry : entries.all) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"bwl_str_1", "bwl_str_101", "bwl_str_102", "bwl_str_103", "bwl_str_104"}));
  // Takes the three entries between the first and the last, 101 to 103, and so leaves out
  // bwl_str_104, which is marked as earlier.
  std::vector<MemoEntry> current(entries.all.begin() + 1, entries.all.begin() + 4);
  keys.clear();
  for (const MemoEntry& entry : byWeight(current)) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"bwl_str_102", "bwl_str_101", "bwl_str_103"}))
      << "equal weights keep their order, none is lost";
}

// The pack's entries are not of three-byte characters, which the book's cells assume: the check
// mark of a completed entry must still stand clear of its words, and inside the page.
TEST_F(MemorandumRulesTest, ACompletedEntrysCheckMarkStandsClearOfItsText) {
  for (const char* key : {"bwl_str_1", "bwl_str_101", "bwl_str_102", "bwl_str_105", "bwl_str_122", "bwl_str_139"}) {
    engine::Node* entry = book->getLabelByStr(key, "2");
    ASSERT_EQ(entry->getChildrenCount(), 2u) << key << ": the text and its check mark";
    const engine::Rect text = entry->getChildren()[0]->getBoundingBox();
    const engine::Rect check = entry->getChildren()[1]->getBoundingBox();
    EXPECT_FALSE(text.intersectsRect(check)) << key;
    // With an entry 600 wide the page position is 360 - 300 = 60, so the check mark may reach 660
    // in the entry's own coordinates.
    const float pageX = 360 - entry->getContentSize().width / 2;  // the list centres each entry
    EXPECT_LE(pageX + check.getMaxX(), 720) << key;
  }
}

// Offsets count bytes of the shown text, not of the source: key_a follows "ab" at 2, and key_b
// follows "abcde" at 5. The piece "no mark" has no number and key, so it is dropped from the text
// and gives no mark.
TEST(MemoText, CutsMarksOutOfTheTextAtTheirByteOffsets) {
  const MemoText text = parseMemoText("ab#3/key_a#cd#no mark#e#7/key_b#");
  EXPECT_EQ(text.shown, "abcde");
  ASSERT_EQ(text.marks.size(), 2u);
  EXPECT_EQ(text.marks[0].picture, 3);
  EXPECT_EQ(text.marks[0].key, "key_a");
  EXPECT_EQ(text.marks[0].offset, 2u);
  EXPECT_EQ(text.marks[1].picture, 7);
  EXPECT_EQ(text.marks[1].offset, 5u);
}

}  // namespace
