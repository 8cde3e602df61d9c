/*
 * Feeds readShenQiPairs underscore-separated lists and expects entries without a comma to be
 * dropped, so "186_182,5" gives just {182, 5}.
 */
#include <gtest/gtest.h>

#include "model/ShenQiPairs.h"

namespace {

TEST(ShenQiPairsTest, EntriesWithoutALevelAreSkipped) {
  struct Case {
    const char* list;
    std::vector<ShenQiPair> pairs;
  };
  const Case cases[] = {
      {"", {}},  {"186,3_182,5", {{186, 3}, {182, 5}}}, {"186_182,5", {{182, 5}}}, {"x,2_184,9z", {{0, 2}, {184, 9}}},
      {"_", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(readShenQiPairs(c.list), c.pairs) << c.list;
}

}  // namespace
