/*
 * Checks the readers of underscore-separated lists: entries that are not whole numbers are
 * dropped, or read as -1 where position matters, and artefact lists are also limited by id range
 * and length.
 */
#include <gtest/gtest.h>

#include "model/HandOverLists.h"

namespace {

TEST(HandOverListsTest, ArtefactsAreWholeNumberPairsOfArtefactIdsAtMostThree) {
  struct Case {
    const char* list;
    std::vector<ShenQiPair> pairs;
  };
  // Ids 180 and 200 are kept while 179 and 201 are dropped, a count of 0 is kept, and a fourth
  // pair is ignored.
  const Case cases[] = {
      {"", {}},
      {"186,3_182,5", {{186, 3}, {182, 5}}},
      {"186_182,5", {{182, 5}}},
      {"x,2_184,9z_184,9", {{184, 9}}},
      {"179,1_201,1_200,0", {{200, 0}}},
      {"180,1_181,2_182,3_183,4", {{180, 1}, {181, 2}, {182, 3}}},
      {"_", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(readShenQiList(c.list), c.pairs) << c.list;
  EXPECT_EQ(shenQiListText({{186, 3}, {198, 10}}), "186,3_198,10");
  EXPECT_EQ(shenQiListText({}), "");
}

TEST(HandOverListsTest, CarriedItemsAndPartyNumbersSkipWhatIsNotWhole) {
  const std::vector<CarriedPair> carried = readCarriedList("22,260_x,1_16,2,3_17,-4_18,+5");
  EXPECT_EQ(carried, (std::vector<CarriedPair>{{22, 260}, {17, -4}, {18, 5}}));
  // Bad party entries keep their places, so a reader pairing them with another list stays aligned.
  EXPECT_EQ(readPartyList("211_x_4_0_-3"), (std::vector<int>{211, -1, 4, -1, -1}));
  EXPECT_TRUE(readPartyList("").empty());
}

}  // namespace
