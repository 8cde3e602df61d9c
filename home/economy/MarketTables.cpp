/*
 * Builds the fixed data the market is rolled from: two plain arrays for hires and goods, a table
 * of exchange source rows, and the lists of what those rows can yield. The rows are laid out by
 * number, one block for each map progress, with empty gaps between. A row's list number leads
 * through targetList to its possible results. Rows and lists are built once, on first use.
 */
#include "home/economy/MarketTables.h"

#include <initializer_list>
#include <utility>

namespace market_tables {

// Each entry is character, weight, minimum progress and base price. rollHires varies the price, so
// character 5 at 2880 costs between 1960 and 4200.
const std::array<Hire, 31> kHires = {{
    {1, 5, 1, 36000},   {2, 10, 1, 10000},  {3, 20, 1, 8500},   {4, 20, 1, 9000},   {5, 100, 1, 2880},
    {7, 100, 1, 7500},  {8, 20, 1, 10800},  {9, 20, 1, 8100},   {11, 10, 1, 14400}, {12, 20, 1, 8100},
    {13, 10, 1, 18000}, {14, 10, 1, 23400}, {15, 10, 1, 18000}, {16, 10, 1, 21600}, {17, 5, 1, 27000},
    {18, 300, 1, 1000}, {19, 30, 1, 6300},  {21, 35, 1, 5500},  {22, 20, 1, 7200},  {23, 50, 1, 5040},
    {24, 50, 1, 5400},  {25, 50, 1, 1620},  {27, 10, 1, 6000},  {30, 20, 1, 2700},  {31, 5, 1, 30000},
    {32, 20, 3, 7200},  {33, 50, 1, 1800},  {35, 20, 1, 10800}, {36, 20, 1, 8860},  {37, 20, 1, 4000},
    {38, 6, 1, 25000},
}};

// Each entry is item, weight, minimum progress, lowest and highest price. Both ends can be drawn:
// item 5 costs 1, 2 or 3.
const std::array<Good, 32> kGoods = {{
    {5, 100, 1, 1, 3},      {6, 100, 1, 1, 3},       {7, 100, 1, 3, 4},        {8, 100, 1, 2, 3},
    {10, 150, 1, 4, 6},     {11, 100, 1, 2, 3},      {12, 100, 1, 1, 3},       {13, 100, 1, 4, 6},
    {14, 100, 1, 7, 11},    {16, 100, 1, 15, 24},    {17, 100, 1, 25, 39},     {18, 100, 1, 19, 31},
    {22, 100, 3, 5, 10},    {49, 100, 1, 6, 10},     {50, 100, 1, 6, 10},      {51, 100, 1, 6, 10},
    {83, 100, 4, 7, 10},    {150, 150, 2, 13, 21},   {151, 150, 3, 53, 84},    {152, 150, 4, 106, 168},
    {154, 150, 2, 9, 14},   {155, 150, 3, 35, 56},   {156, 150, 4, 141, 224},  {177, 100, 1, 400, 600},
    {240, 50, 1, 20, 50},   {241, 50, 1, 40, 100},   {242, 50, 2, 80, 200},    {243, 50, 2, 160, 400},
    {244, 50, 3, 320, 800}, {245, 50, 3, 640, 1600}, {246, 50, 4, 1280, 3200}, {247, 50, 4, 2560, 6400},
}};

namespace {

// {item, least, most} of consecutive rows sharing a weight and a list.
struct Given {
  int item;
  int least;
  int most;
};

class Builder {
 public:
  explicit Builder(std::array<ExchangeRow, kExchangeRows>& rows) : rows(rows) {}
  // Writes the items into consecutive rows, so three items from 9 fill 9, 10 and 11. The numbers
  // matter beyond their order: the market deals rows to its four slots by number modulo 4, so
  // shifting a block can move its items to other slots.
  void run(int first, int progress, int weight, int list, std::initializer_list<Given> items) {
    int row = first;
    for (const Given& g : items) rows[row++] = {g.item, g.least, g.most, weight, progress, list};
  }
  // For rows that are not consecutive. Both lists advance together and the row numbers set the
  // end, so there must be at least as many items as numbers.
  void at(std::initializer_list<int> numbers, int progress, int weight, int list, std::initializer_list<Given> items) {
    auto g = items.begin();
    for (int row : numbers) {
      rows[row] = {g->item, g->least, g->most, weight, progress, list};
      ++g;
    }
  }

 private:
  // Held by reference, so the array has to outlive the builder; buildRows declares it first.
  std::array<ExchangeRow, kExchangeRows>& rows;
};

void progressOne(Builder& b) {
  // Weights count only against other rows of the same slot and progress, where a row of 300 is
  // about three times as likely as one of 100.
  b.run(9, 1, 300, 10002, {{16, 2, 4}, {17, 2, 2}, {18, 2, 2}});
  b.run(12, 1, 300, 10004, {{49, 10, 15}, {50, 10, 15}, {51, 10, 15}});
  b.run(15, 1, 100, 10003, {{40, 10, 20}, {41, 3, 5}, {42, 1, 1}, {43, 1, 2}, {44, 1, 2}, {45, 1, 2}});
  b.run(21, 1, 100, 10003,
        {{107, 3, 7}, {108, 2, 4}, {109, 4, 8}, {110, 5, 10}, {111, 6, 13}, {112, 13, 25}, {113, 4, 8}, {114, 6, 13}});
  b.at({37, 38, 39, 41}, 1, 100, 10003, {{124, 1, 2}, {125, 8, 16}, {126, 11, 21}, {128, 4, 8}});
  b.run(46, 1, 200, 10004, {{26, 13, 26}});
  b.run(47, 1, 200, 10001,
        {{27, 35, 68},
         {28, 18, 34},
         {29, 7, 14},
         {30, 3, 5},
         {31, 4, 8},
         {32, 18, 34},
         {33, 9, 17},
         {34, 18, 34},
         {35, 6, 11}});
  b.run(56, 1, 200, 10003, {{36, 4, 8}, {201, 3, 7}});
  b.run(58, 1, 200, 10001, {{202, 12, 23}});
}

void progressTwo(Builder& b) {
  b.run(66, 2, 200, 10005, {{13, 20, 40}, {14, 10, 20}});
  b.run(68, 2, 300, 10006, {{16, 3, 6}, {17, 2, 4}, {18, 2, 4}});
  b.run(71, 2, 300, 10008, {{49, 16, 25}, {50, 16, 25}, {51, 16, 25}});
  b.run(74, 2, 100, 10003, {{40, 16, 32}, {41, 4, 8}, {42, 1, 2}, {43, 2, 3}, {44, 1, 1}, {45, 1, 2}});
  b.run(80, 2, 100, 10003,
        {{107, 5, 11},
         {108, 3, 6},
         {109, 7, 13},
         {110, 8, 16},
         {111, 10, 20},
         {112, 20, 40},
         {113, 7, 13},
         {114, 10, 20}});
  b.at({90, 93, 94}, 2, 100, 10003, {{117, 1, 1}, {120, 3, 6}, {121, 2, 5}});
  b.run(96, 2, 100, 10003, {{124, 2, 3}, {125, 4, 8}, {126, 5, 11}, {127, 1, 3}, {128, 2, 4}, {129, 1, 3}, {98, 1, 1}});
  b.run(105, 2, 200, 10008, {{26, 22, 35}});
  b.run(106, 2, 200, 10005,
        {{27, 45, 90},
         {28, 23, 46},
         {29, 9, 18},
         {30, 8, 16},
         {31, 6, 12},
         {32, 23, 46},
         {33, 12, 24},
         {34, 23, 46},
         {35, 8, 16}});
  b.run(115, 2, 200, 10003, {{36, 6, 12}, {201, 5, 11}});
  b.run(117, 2, 200, 10005, {{202, 15, 30}});
}

// Progress 3 to 5 share one block from row s.
void laterProgress(Builder& b, int p, int s) {
  // The block ends at s + 51, so starting points 59 apart leave room between blocks. As 59 is no
  // multiple of 4, an item changes slot with progress: item 13 is in slot 1, then 0, then 3.
  const bool third = p == 3;
  const int staples = third ? 22 : 28;
  const int staplesTop = third ? 30 : 40;
  b.run(s, p, 200, 10011, {{13, 20, 40}, {14, 10, 20}});
  b.run(s + 2, p, 300, 10012, {{16, 5, 10}, {17, 4, 8}, {18, 4, 8}});
  b.run(s + 5, p, 300, third ? 10009 : 10010,
        {{49, staples, staplesTop}, {50, staples, staplesTop}, {51, staples, staplesTop}});
  b.run(s + 8, p, 100, 10003, {{40, 24, 48}, {41, 6, 12}, {42, 2, 3}, {43, 2, 5}, {44, 1, 2}, {45, 1, 2}});
  b.run(s + 14, p, 100, 10003,
        {{107, 8, 16},
         {108, 5, 10},
         {109, 10, 20},
         {110, 12, 24},
         {111, 15, 30},
         {112, 30, 60},
         {113, 10, 20},
         {114, 15, 30}});
  b.run(s + 22, p, 100, 10003,
        {{115, 2, 4}, {116, 2, 5}, {117, 1, 2}, {118, 2, 4}, {119, 1, 2}, {120, 5, 10}, {121, 3, 7}, {122, 1, 2}});
  b.run(s + 30, p, 100, 10003,
        {{124, 2, 5}, {125, 6, 12}, {126, 8, 16}, {127, 2, 4}, {128, 3, 6}, {129, 2, 4}, {98, 1, 2}, {287, 2, 4}});
  b.run(s + 39, p, 200, p == 4 ? 10010 : 10009, {{26, third ? 30 : 39, third ? 55 : 60}});
  b.run(s + 40, p, 200, 10011,
        {{27, 130, 260},
         {28, 65, 130},
         {29, 26, 52},
         {30, 12, 24},
         {31, 14, 28},
         {32, 65, 130},
         {33, 33, 66},
         {34, 65, 130},
         {35, 22, 44}});
  b.run(s + 49, p, 200, 10003, {{36, 9, 18}, {201, 8, 16}});
  b.run(s + 51, p, 200, 10011, {{202, 44, 88}});
}

std::array<ExchangeRow, kExchangeRows> buildRows() {
  // The default item of -1 marks rows that no block writes as empty, and rollExchanges relies on
  // it to pass over the gaps.
  std::array<ExchangeRow, kExchangeRows> rows{};
  Builder b(rows);
  progressOne(b);
  progressTwo(b);
  laterProgress(b, 3, 125);
  laterProgress(b, 4, 184);
  laterProgress(b, 5, 243);
  // These two rows follow directly on row 294, the last of the progress 5 block. Their weight of
  // 1000 makes them by far the likeliest single rows in slots 3 and 0.
  b.run(295, 5, 1000, 10003, {{323, 30, 100}, {324, 30, 100}});
  return rows;
}

// Takes at most kListEntries pairs; entries not given keep item -1 and are skipped when a result
// is picked.
TargetList list(std::initializer_list<std::pair<int, int>> entries) {
  TargetList l{};
  int k = 0;
  for (const auto& [item, weight] : entries) l[k++] = {item, weight};
  return l;
}

// Index 0 is list 10001. Where two items have weights 100 and 5, the second comes up in 4 of 105
// draws. Indexes 12 to 19 stay empty, and a row pointing there would offer nothing.
std::array<TargetList, kLists> buildLists() {
  std::array<TargetList, kLists> lists{};
  lists[0] = list({{325, 100}, {11, 100}, {10, 100}, {8, 100}});
  lists[1] = list({{84, 100}});
  lists[2] = list({{61, 100}});
  lists[3] = list({{240, 100}, {241, 5}});
  lists[4] = list({{325, 100}, {11, 100}, {10, 100}, {8, 100}, {329, 100}});
  lists[5] = list({{84, 100}, {206, 100}});
  lists[6] = list({{61, 100}});
  lists[7] = list({{242, 100}, {243, 5}});
  lists[8] = list({{244, 100}, {245, 5}});
  lists[9] = list({{246, 100}, {247, 5}});
  lists[10] = list({{325, 100}, {326, 100}, {327, 100}, {328, 100}, {329, 100}, {330, 100}, {331, 100}, {332, 100}});
  lists[11] = list({{84, 100}, {206, 100}, {207, 100}});
  return lists;
}

}  // namespace

const std::array<ExchangeRow, kExchangeRows>& exchangeRows() {
  static const std::array<ExchangeRow, kExchangeRows> rows = buildRows();
  return rows;
}

const TargetList& targetList(int number) {
  static const std::array<TargetList, kLists> lists = buildLists();
  static const TargetList none{};
  const int k = number - kFirstList;
  // A number out of range gets a list whose entries are all -1, so the caller can loop over it
  // without a check.
  return k >= 0 && k < kLists ? lists[k] : none;
}

}  // namespace market_tables
