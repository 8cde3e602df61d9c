/*
 * Looks a bonus up in a constant table with one row per id and one column per level. The row is
 * found by subtracting the first id, so rows must stay in id order without gaps. An id outside the
 * range returns 0 before the table is touched, and a level outside 0 to 10 is first replaced by 9
 * or 0, as the row's flag says.
 */
#include "catalog/ShenQiTable.h"

#include <iterator>

namespace {

constexpr float kEmpty = 0;  // a cell the table does not fill

struct ShenQiRow {
  int id;
  bool outOfRangeReadsLevel9;
  std::array<float, kShenQiTopLevel + 1> bonus;
};

constexpr std::array<float, 11> kFixed9999 = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty,
                                              kEmpty, kEmpty, kEmpty, 9999,   9999};
constexpr std::array<float, 11> kHealing = {1, 2.5f, 4, 5.5f, 7.5f, 9.5f, 11.5f, 13.5f, 16, 18, 20};
constexpr std::array<float, 11> kRestraint = {2, 4.5f, 7, 9.5f, 12.5f, 15.5f, 18.5f, 22, 25.5f, 29, 36};

constexpr ShenQiRow kRows[] = {
    {180, true, kFixed9999},
    {181, false, kHealing},
    {182, true, kHealing},
    {183, true, kFixed9999},
    {184, true, kFixed9999},
    {185, false, {0.5f, 1.5f, 2.5f, 3.5f, 5, 6.5f, 8, 10, 12, 14, 18}},
    {186, false, {1, 2, 3, 5, 7, 9, 11, 13, 15.5f, 18, 20}},
    {187, false, {1, 2.5f, 4, 5.5f, 7.5f, 9.5f, 11.5f, 14, 16.5f, 19, 24}},
    {188, false, {0.2f, 0.7f, 1.2f, 1.7f, 2.5f, 3.3f, 4.1f, 5.4f, 6.7f, 8, 10.6f}},
    {189, true, kFixed9999},
    {190, true, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 40, 40}},
    {191, true, kFixed9999},
    {192, false, {1.5f, 3.5f, 5.5f, 7.5f, 10, 12.5f, 15, 18, 21, 24, 30}},
    {193, false, kRestraint},
    {194, false, kRestraint},
    {195, false, kRestraint},
    {196, false, kRestraint},
    {197, false, kRestraint},
    {198, false, kRestraint},
    {199, false, kRestraint},
    {200, false, kRestraint},
};
// This checks only the count, 200 - 180 + 1 = 21 rows; their order has to be kept by hand.
static_assert(std::size(kRows) == kLastShenQi - kFirstShenQi + 1);

}  // namespace

float shenQiBonus(int id, int level) {
  if (id < kFirstShenQi || id > kLastShenQi) return 0;
  const ShenQiRow& row = kRows[id - kFirstShenQi];
  // At level 12, id 182 reads level 9 and gives 18, while 181, with the same figures, reads level
  // 0 and gives 1.
  if (level < 0 || level > kShenQiTopLevel) level = row.outOfRangeReadsLevel9 ? 9 : 0;
  return row.bonus[static_cast<size_t>(level)];
}
