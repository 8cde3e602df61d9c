/*
 * Checks the achievement rules as plain functions, without a store or a scene: text is parsed into
 * records, a report turns a stored counter into a new one plus notices, and the panel layout is
 * computed from the records' counters. A counter packs two values, level * kUnit + progress, and
 * most expectations here are written in that form. The report cases feed the stored value in by
 * hand, so no case depends on the one before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/ChengJiuPanelRows.h"
#include "model/ChengJiuRules.h"
#include "model/ChengJiuTable.h"

namespace {

constexpr int kUnit = kChengJiuLevelUnit;

// Levels beyond the given lists keep the record's default values, which the rules treat as absent
// levels. The indices are not checked, so pass no more entries than the record has levels.
ChengJiuDATA record(int id, std::vector<int> thresholds, std::vector<int> rewards, std::string name = "Digger %") {
  ChengJiuDATA r;
  r.id = id;
  r.name = std::move(name);
  r.description = "Tiles dug: %";
  r.icon = "dig.png";
  for (size_t k = 0; k < thresholds.size(); ++k) r.thresholds[k] = thresholds[k];
  for (size_t k = 0; k < rewards.size(); ++k) r.rewards[k] = rewards[k];
  return r;
}

// Builds one whole record: id, name, description, icon and hidden flag, then a threshold and
// reward pair for each level. Only the first threshold varies, and it is passed as text so that
// malformed numbers can be tried.
std::string recordText(int id, const std::string& thresholdOne) {
  std::string text = std::to_string(id) + "@Name %@Desc %@icon.png@1@" + thresholdOne + "@25";
  for (int k = 1; k < kChengJiuLevels; ++k) text += "@0@0";
  return text;
}

TEST(ChengJiuTable, ParsesWholeRecordsOnly) {
  // "12x" must read as 12 and the empty threshold as 0. The trailing "17@leftover" has too few
  // fields for a record and is dropped, which leaves two.
  std::string text = recordText(5, "12x") + "@" + recordText(9, "") + "@17@leftover";
  std::vector<ChengJiuDATA> records = parseChengJiuTable(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].id, 5);
  EXPECT_EQ(records[0].name, "Name %");
  EXPECT_EQ(records[0].description, "Desc %");
  EXPECT_EQ(records[0].icon, "icon.png");
  EXPECT_EQ(records[0].hiddenFlag, 1);
  EXPECT_EQ(records[0].thresholds[0], 12);
  EXPECT_EQ(records[0].rewards[0], 25);
  // The table text has no counter field, so a parsed record holds -1 until a counter is filled in.
  EXPECT_EQ(records[0].counter, -1);
  EXPECT_EQ(records[1].id, 9);
  EXPECT_EQ(records[1].thresholds[0], 0);

  EXPECT_TRUE(parseChengJiuTable("").empty());
  EXPECT_EQ(parseChengJiuTable(recordText(1, "99999999999")).at(0).thresholds[0], INT_MAX);
}

TEST(ChengJiuTable, KeepsAtMostAHundredRecords) {
  // Ids start at 0, so the hundredth record kept has id 99 and the last 20 are cut off.
  std::string text = recordText(0, "1");
  for (int i = 1; i < 120; ++i) {
    text += '@';
    text += recordText(i, "1");
  }
  std::vector<ChengJiuDATA> records = parseChengJiuTable(text);
  ASSERT_EQ(records.size(), 100u);
  EXPECT_EQ(records.back().id, 99);
}

TEST(ChengJiuRules, FillPercentPart) {
  EXPECT_EQ(fillPercentPart("Digger %", "Lv.2"), "Digger Lv.2");
  EXPECT_EQ(fillPercentPart("No marker", "Lv.2"), "No marker");
  // Two markers leave the text untouched. With a single marker, whatever follows it is dropped
  // too, as the next case shows with " tiles".
  EXPECT_EQ(fillPercentPart("a%b%c", "Lv.2"), "a%b%c");
  EXPECT_EQ(fillPercentPart("Dug % tiles", "30"), "Dug 30");
}

// The stored counter and the amount go in; the remaining fields are the expected report. Notices
// are compared in order, lowest level first.
struct ReportCase {
  const char* name;
  ChengJiuDATA record;
  int stored;
  int amount;
  bool counted;
  int counter;
  bool raised;
  std::vector<ChengJiuNotice> notices;
};

TEST(ChengJiuRules, CountersLevelsAndNotices) {
  // Amounts add up for this record: 12 stored plus 20 gives 32, which passes 30 and raises level
  // 2.
  const ChengJiuDATA digger = record(20, {10, 30}, {100, 200});
  const ChengJiuDATA once = record(30, {1}, {100}, "Into the tomb");
  // For this record the amount replaces the progress: 60 after 40 stores 60, not 100. A later,
  // smaller amount lowers the progress but not the level.
  const ChengJiuDATA explore = record(7, {10, 50, 100}, {5, 6, 7}, "Surveyor %");
  const ChengJiuDATA noLevels = record(21, {}, {});
  const ChengJiuDATA nameless = record(22, {1}, {9}, "");
  // Progress is held between 0 and kUnit - 1, because a larger value would carry into the level
  // part of the counter. Adding INT_MAX therefore ends at 2 * kUnit + kUnit - 1 and still pays
  // both levels.
  const std::vector<ReportCase> cases = {
      {"first level", digger, 0, 12, true, 1 * kUnit + 12, true, {{"Digger Lv.1", 100}}},
      {"second level", digger, 1 * kUnit + 12, 20, true, 2 * kUnit + 32, true, {{"Digger Lv.2", 200}}},
      {"nothing new", digger, 2 * kUnit + 32, 0, true, 2 * kUnit + 32, false, {}},
      {"two levels at once pay their own rewards",
       digger,
       0,
       35,
       true,
       2 * kUnit + 35,
       true,
       {{"Digger Lv.1", 100}, {"Digger Lv.2", 200}}},
      {"a negative amount keeps the level", digger, 1 * kUnit + 5, -10, true, 1 * kUnit, false, {}},
      {"never below 0", digger, 0, -3, true, 0, false, {}},
      {"progress never spills into the level",
       digger,
       0,
       INT_MAX,
       true,
       2 * kUnit + kUnit - 1,
       true,
       {{"Digger Lv.1", 100}, {"Digger Lv.2", 200}}},
      {"one-shot first time", once, 0, 1, true, 1 * kUnit + 1, true, {{"Into the tomb", 100}}},
      {"one-shot again writes nothing", once, 1 * kUnit + 1, 1, false, 1 * kUnit + 1, false, {}},
      {"exploration first level", explore, 0, 40, true, 1 * kUnit + 40, true, {{"Surveyor Lv.1", 5}}},
      {"exploration announces only the new level",
       explore,
       1 * kUnit + 40,
       60,
       true,
       2 * kUnit + 60,
       true,
       {{"Surveyor Lv.2", 6}}},
      {"exploration at the top", explore, 2 * kUnit + 60, 100, true, 3 * kUnit + 100, true, {{"Surveyor Lv.3", 7}}},
      {"exploration capped keeps its levels", explore, 3 * kUnit + 100, 100, true, 3 * kUnit + 100, false, {}},
      {"exploration replaces its progress", explore, 3 * kUnit + 100, 20, true, 3 * kUnit + 20, false, {}},
      {"no levels counts but never raises", noLevels, 0, 5, true, 5, false, {}},
      {"a nameless record still shows a label", nameless, 0, 1, true, 1 * kUnit + 1, true, {{"Lv.1", 9}}},
  };
  for (const ReportCase& c : cases) {
    ChengJiuReport report = reportChengJiu(c.record, c.stored, c.amount);
    EXPECT_EQ(report.counted, c.counted) << c.name;
    EXPECT_EQ(report.counter, c.counter) << c.name;
    EXPECT_EQ(report.raised, c.raised) << c.name;
    EXPECT_EQ(report.notices, c.notices) << c.name;
  }
}

// An unfinished record shows the level it is working towards: half stands at level 1 with 20, so
// its row names level 2 and reads 20/30. A record at its last level keeps showing that level.
TEST(ChengJiuPanelRows, ShowTheLevelTheRecordStandsAt) {
  ChengJiuDATA met = record(20, {10, 30}, {100, 200});
  met.counter = 2 * kUnit + 32;
  ChengJiuDATA half = record(21, {10, 30}, {100, 200});
  half.counter = 1 * kUnit + 20;
  ChengJiuDATA full = record(22, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 99});
  full.counter = 10 * kUnit + 12;

  ChengJiuPanelLayout layout = layoutChengJiuPanel({met, half, full});
  ASSERT_EQ(layout.rows.size(), 3u);

  const ChengJiuRow& h = layout.rows[0];
  // The field holds an index into the input, not an id. The unfinished record moves ahead of the
  // two finished ones.
  EXPECT_EQ(h.record, 1);
  EXPECT_EQ(h.name, "Digger Lv.2");
  EXPECT_EQ(h.description, "Tiles dug: 30");
  EXPECT_TRUE(h.showReward);
  EXPECT_EQ(h.rewardText, "$200");
  EXPECT_FLOAT_EQ(h.percent, 20.0f / 30.0f * 100.0f);
  EXPECT_EQ(h.progressText, "20/30");
  EXPECT_EQ(h.opacity, 150);
  EXPECT_EQ(h.icon, "du_img/chengjiu/dig.png");

  const ChengJiuRow& m = layout.rows[1];
  EXPECT_EQ(m.record, 0);
  EXPECT_EQ(m.name, "Digger Lv.2");
  EXPECT_EQ(m.description, "Tiles dug: 30");
  // The text shows the real count even past the goal, while the percentage stops at 100.
  EXPECT_EQ(m.progressText, "32/30");
  EXPECT_FLOAT_EQ(m.percent, 100.0f);
  EXPECT_FALSE(m.showReward);
  EXPECT_EQ(m.opacity, 255);

  const ChengJiuRow& f = layout.rows[2];
  EXPECT_EQ(f.name, "Digger Lv.10");
  EXPECT_EQ(f.description, "Tiles dug: 10");
  EXPECT_EQ(f.rewardText, "$99");
  EXPECT_EQ(f.progressText, "12/10");
}

TEST(ChengJiuPanelRows, OrderStartedThenUntouchedThenMetAndCloseUpGaps) {
  ChengJiuDATA untouched = record(1, {10}, {1});
  untouched.counter = 0;
  ChengJiuDATA met = record(2, {10}, {1});
  met.counter = 1 * kUnit + 10;
  ChengJiuDATA started = record(3, {10}, {1});
  started.counter = 4;
  ChengJiuDATA hidden = record(4, {10}, {1});
  hidden.hiddenFlag = 1;
  hidden.counter = 9;
  // The copy keeps the hidden flag, so this record differs from the one above in having reached
  // its level, and that alone brings it into the panel.
  ChengJiuDATA hiddenMet = hidden;
  hiddenMet.id = 5;
  hiddenMet.counter = 1 * kUnit + 10;
  ChengJiuDATA noLevels = record(6, {}, {});
  noLevels.counter = 50;
  ChengJiuDATA untouched2 = record(7, {10}, {1});
  // Counts as untouched just like 0, and the two keep their table order.
  untouched2.counter = -1;

  ChengJiuPanelLayout layout = layoutChengJiuPanel({untouched, met, started, hidden, hiddenMet, noLevels, untouched2});
  std::vector<int> order;
  for (const ChengJiuRow& row : layout.rows) order.push_back(row.record);
  // Index 3 is hidden and unmet, and index 5 has no levels, so neither gets a row.
  EXPECT_EQ(order, (std::vector<int>{2, 0, 6, 1, 4}));
  for (size_t n = 0; n < layout.rows.size(); ++n) {
    // Positions follow the row number rather than the record index, so skipped records leave no
    // gap. The float factor also keeps the unsigned n from wrapping when negated.
    EXPECT_EQ(layout.rows[n].position, engine::Vec2(20, -140.0f * n)) << n;
  }
  EXPECT_EQ(layout.rows[3].opacity, 255);
  // Five rows give a height of 140 * 5 + 155 = 855; an empty panel keeps the bare 155.
  EXPECT_EQ(layout.innerSize, engine::Size(660, 140 * 5 + 155));
  EXPECT_EQ(layout.innerPosition, engine::Vec2(0, 140 * 5 + 145));

  ChengJiuPanelLayout empty = layoutChengJiuPanel({});
  EXPECT_TRUE(empty.rows.empty());
  EXPECT_EQ(empty.innerSize, engine::Size(660, 155));
}

}  // namespace
