#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextSplit.h"

namespace {

TEST(TextSplit, KeepsEmptyPiecesAndBothEnds) {
  struct Case {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a@b", "@", {"a", "b"}},
      {"a@", "@", {"a", ""}},
      {"a", "@", {"a"}},
      {"", "@", {""}},
      {"@@", "@", {"", "", ""}},
      {"ab@@c", "@", {"ab", "", "c"}},
      // The stored id lists begin with their separator.
      {"_409_410", "_", {"", "409", "410"}},
      // A longer separator is skipped whole, so no piece starts with the rest of it.
      {"x<>y<>", "<>", {"x", "y", ""}},
      {"x<y", "<>", {"x<y"}},
      {"a_b", "", {"a_b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces = {"kept"};
    splitText(c.text, c.separator, pieces);
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(pieces, expected) << '"' << c.text << "\" at \"" << c.separator << '"';
    EXPECT_EQ(splitText(c.text, c.separator), c.pieces) << c.text;
  }
}

}  // namespace
