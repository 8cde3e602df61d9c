/*
 * Checks the path from stored item text to typed rows: ItemCells splits the "@"-joined text into
 * rows of cells, and readWuPinTable turns the cells into WuPinDATA. The first tests build small
 * tables in memory with row() to try column rules, bad numbers and short input. Others load the
 * real table, for which the shared search path must be set before the load and reset afterwards.
 * The last ones check shenQiBonus inside and outside its range of levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/ItemCells.h"
#include "catalog/ShenQiTable.h"
#include "catalog/WuPinTable.h"
#include "engine/io/SearchPaths.h"
#include "tests/support/TestPaths.h"

namespace {

// One row of 37 cells; `set` fills the cells it names.
std::string row(std::initializer_list<std::pair<int, const char*>> set) {
  // Cells that are not named hold "0", not empty text, so a test row has its full width and its
  // unset numbers read as 0.
  std::vector<std::string> cells(kItemCells, "0");
  for (const auto& [column, text] : set) cells[static_cast<size_t>(column)] = text;
  std::string joined;
  for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "@" : "") + cells[i];
  return joined;
}

TEST(WuPinTable, ReadsEachColumnByItsRule) {
  const std::string first = row({{0, "C000"}, {1, "Ration"}, {3, "N"}, {4, "10"}});
  const std::string second = row({{0, "S002"},
                                  {1, "Lamp"},
                                  {2, "Old lamp"},
                                  {3, "S"},
                                  {4, "3abc"},  // atoi stops at the letters
                                  {5, "-2"},
                                  {6, "12.9"},  // atoi truncates
                                  {7, "1.25"},
                                  {8, "2"},
                                  {9, "7"},
                                  {12, "1.5"},
                                  {17, "0.5"},
                                  {22, "0.75"},
                                  {23, "Light # longer"},
                                  {25, "4.9"},
                                  {30, "info"},
                                  {36, "-3.7"}});
  // Nothing but "@" stands between the two rows, so rows are told apart by cell count alone. Three
  // rows are asked for while the text holds two.
  const ItemCells cells(engine::Value::Map{{"a0", first + "@" + second}}, 3);
  std::vector<WuPinDATA> table = readWuPinTable(cells);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].key, "C001") << "row 0's key is always C001";
  EXPECT_EQ(table[0].unitsPerStack, 10);
  const WuPinDATA& lamp = table[1];
  EXPECT_EQ(lamp.key, "S002");
  EXPECT_EQ(lamp.description, "Old lamp");
  EXPECT_EQ(lamp.unitsPerStack, 3);
  EXPECT_EQ(lamp.weight, -2);
  EXPECT_EQ(lamp.price, 12);
  EXPECT_FLOAT_EQ(lamp.priceFactor, 1.25f);
  EXPECT_TRUE(lamp.merchant[0].soldBy);
  EXPECT_EQ(lamp.viewKind(), 7);
  // The merchants' columns repeat every five cells, which puts the three factors in columns 12, 17
  // and 22.
  EXPECT_FLOAT_EQ(lamp.merchant[0].factor, 1.5f);
  EXPECT_FLOAT_EQ(lamp.merchant[1].factor, 0.5f);
  EXPECT_FLOAT_EQ(lamp.merchant[2].factor, 0.75f);
  EXPECT_EQ(lamp.longText, "Light # longer");
  // Fractions are cut toward zero: 4.9 gives 4 here, and -3.7 gives -3 for `luck` below.
  EXPECT_EQ(lamp.columns25[0], 4);
  EXPECT_EQ(lamp.infoText, "info");
  EXPECT_EQ(lamp.luck, -3);
  EXPECT_EQ(lamp.count, 0);
  // The file holds two rows; the third is padded.
  EXPECT_EQ(cells.filledRows(), 2);
  EXPECT_EQ(table[2].name, "");
  EXPECT_EQ(table[2].key, "");
}

TEST(WuPinTable, ADecimalNoIntHoldsReadsAsZero) {
  // 2147483648 is one more than a 32-bit int can hold. Converting an out-of-range float to int is
  // undefined in C++, so the reader has to catch such values before the conversion.
  for (const char* text : {"1e30", "-1e30", "inf", "-inf", "nan", "2147483648"}) {
    // A plain row comes first because row 0 has a key rule of its own; the row under test is at
    // index 1.
    const ItemCells cells(engine::Value::Map{{"a0", row({}) + "@" + row({{25, text}, {36, text}})}}, 2);
    const WuPinDATA item = readWuPinTable(cells)[1];
    EXPECT_EQ(item.columns25[0], 0) << text;
    EXPECT_EQ(item.luck, 0) << text;
  }
}

TEST(WuPinTable, AMissingOrShortFileGivesEmptyRows) {
  // None of these texts reaches the 37 cells of one row, so no row counts as filled, yet the table
  // still has the size asked for.
  for (const char* text : {"", "C005@Name", "@@@"}) {
    const ItemCells cells(engine::Value::Map{{"a0", text}}, 4);
    EXPECT_EQ(cells.filledRows(), 0) << text;
    EXPECT_EQ(readWuPinTable(cells).size(), 4u);
  }
  // Without the "a0" entry a cell reads as empty text, and so do a negative row and a column one
  // past the last.
  const ItemCells none(engine::Value::Map{}, 2);
  EXPECT_EQ(none.text(1, 3), "");
  EXPECT_EQ(none.text(-1, 0), "");
  EXPECT_EQ(none.text(0, kItemCells), "");
}

TEST(WuPinTable, TheDemoTableFillsTheHomesRowsAndTheMapsFirstOnes) {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  const ItemCells home = ItemCells::load("qzr/wp_new.xml", 452);
  const ItemCells map = ItemCells::load("qzr/wp_new.xml", 447);
  // Reset before the checks, because a failing ASSERT leaves the test at once and would keep the
  // root set for later tests.
  engine::SearchPaths::instance().reset();
  EXPECT_EQ(home.filledRows(), 452);
  EXPECT_EQ(map.filledRows(), 447);
  std::vector<WuPinDATA> table = readWuPinTable(home);
  ASSERT_EQ(table.size(), 452u);
  for (int id = kFirstShenQi; id <= kLastShenQi; ++id) EXPECT_EQ(table[static_cast<size_t>(id)].type, "S") << id;
  // What the visiting merchants stock: per merchant a sold flag, a stock range, a chance and a factor.
  for (int id = 0; id < home.filledRows(); ++id) {
    EXPECT_FALSE(home.text(id, 1).empty()) << id;
    EXPECT_EQ(home.text(id, 3).size(), 1u) << id;
    EXPECT_GT(home.decimal(id, 7), 0) << id;
    // Each merchant's five columns start here. For 13 they are the flag in 13, the stock range in
    // 14 and 15, the chance in 16 and the factor in 17.
    for (int first : {8, 13, 18}) {
      EXPECT_TRUE(home.text(id, first) == "0" || home.text(id, first) == "1") << id;
      EXPECT_LE(home.number(id, first + 1), home.number(id, first + 2)) << id;
      EXPECT_GT(home.number(id, first + 3), 0) << id;
      EXPECT_GT(home.decimal(id, first + 4), 0) << id;
    }
  }
  // These ids lie beyond the 447 rows the map loads, so only the home table has them. The first
  // merchant must sell all four.
  for (int site_map = 448; site_map <= 451; ++site_map) EXPECT_EQ(home.number(site_map, 8), 1) << site_map;
}

TEST(WuPinTable, TheEpiloguesNoteHasWordsOfItsOwn) {
  // The epilogue after the deepest level shows this item's effect text as the note the cook leaves.
  constexpr size_t kNoteItem = 46;
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  const std::vector<WuPinDATA> table = readWuPinTable(ItemCells::load("qzr/wp_new.xml", 452));
  engine::SearchPaths::instance().reset();
  // An ASSERT, because the next line indexes the table and must not run if it is too short.
  ASSERT_GT(table.size(), kNoteItem);
  const std::string& note = table[kNoteItem].longText;
  EXPECT_FALSE(note.empty());
  for (size_t id = 0; id < table.size(); ++id) {
    if (id == kNoteItem) continue;
    EXPECT_NE(table[id].longText, note) << "item " << id << " has the note's words";
  }
}

struct BonusCase {
  int id;
  int level;
  float bonus;
};

TEST(ShenQiTable, LevelsOutsideTheTableReadLevelNineOrZeroByArtefact) {
  // Outside the levels, 182 gives 18 both at 11 and at -1, while 181 gives 1. Ids 179 and 201 lie
  // on either side of the tested artefacts and give 0.
  const BonusCase cases[] = {
      {182, 11, 18}, {182, -1, 18},   {181, 11, 1},   {181, -1, 1},  {198, 10, 36},
      {190, 10, 40}, {184, 99, 9999}, {185, 3, 3.5f}, {192, 10, 30}, {188, 10, 10.6f},
      {180, 0, 0},   {190, 8, 0},     {179, 5, 0},    {201, 5, 0},   {200, 4, 12.5f},
  };
  for (const BonusCase& c : cases) EXPECT_FLOAT_EQ(shenQiBonus(c.id, c.level), c.bonus) << c.id << " at " << c.level;
}

TEST(ShenQiTable, SharedRowsAreEqual) {
  for (int level = 0; level <= kShenQiTopLevel; ++level) {
    // The two agree only at levels within the table: at level 11 the cases above expect 1 for 181
    // and 18 for 182.
    EXPECT_EQ(shenQiBonus(181, level), shenQiBonus(182, level));
    for (int id = 194; id <= 200; ++id) EXPECT_EQ(shenQiBonus(id, level), shenQiBonus(193, level));
  }
}

}  // namespace
