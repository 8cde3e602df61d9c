/*
 * Checks flowGlyphs against a table of cases: each row gives characters, their widths and a line
 * width, and one shared test body compares every returned x and line number with the row's
 * expected places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/GlyphFlow.h"

namespace {

// characters, widths and places run in parallel, one entry per character; spaces and newlines need
// an entry too.
struct FlowCase {
  const char* name;
  std::vector<std::string> characters;
  std::vector<float> widths;
  float lineWidth;
  std::vector<GlyphPlace> places;
};

// times must not be negative, since the cast would turn it into a huge count.
std::vector<std::string> repeated(const std::string& character, int times) {
  return std::vector<std::string>(static_cast<size_t>(times), character);
}

// Twenty full-width characters, each a 30-point cell: fifteen on the first line, five on the next.
std::vector<GlyphPlace> fullWidthCells() {
  std::vector<GlyphPlace> places;
  for (int i = 0; i < 20; ++i) places.push_back({30.0f * static_cast<float>(i % 15), i / 15});
  return places;
}

class GlyphFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(GlyphFlowTest, PlacesEachCharacterAtItsOwnWidthAndBreaksBetweenWords) {
  const FlowCase& c = GetParam();
  const std::vector<GlyphPlace> places = flowGlyphs(c.characters, c.widths, c.lineWidth);
  // Stops the case on a mismatch, because the loop indexes c.places by the size of places.
  ASSERT_EQ(places.size(), c.places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_FLOAT_EQ(places[i].x, c.places[i].x) << "character " << i << " \"" << c.characters[i] << "\"";
    EXPECT_EQ(places[i].line, c.places[i].line) << "character " << i << " \"" << c.characters[i] << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphFlowTest,
    ::testing::Values(
        FlowCase{"NarrowLettersStandTheirWidthsApart", {"F", "e", "d"}, {17, 15, 16}, 450, {{0, 0}, {17, 0}, {32, 0}}},
        FlowCase{"AWordThatDoesNotFitGoesWholeToTheNextLine",
                 {"a", "b", " ", "c", "d"},
                 {10, 10, 10, 10, 10},
                 40,
                 {{0, 0}, {10, 0}, {20, 0}, {0, 1}, {10, 1}}},
        FlowCase{"ASpaceThatEndsALineIsNotCarriedToTheNext",
                 {"a", "b", "c", " ", "d"},
                 {10, 10, 10, 10, 10},
                 30,
                 {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {0, 1}}},
        FlowCase{"AWordWiderThanALineBreaksInside",
                 {"a", "b", "c", "d", "e"},
                 {10, 10, 10, 10, 10},
                 30,
                 {{0, 0}, {10, 0}, {20, 0}, {0, 1}, {10, 1}}},
        FlowCase{"FullWidthCharactersKeepTheirCells", repeated("\xe5\xad\x97", 20), std::vector<float>(20, 30), 450,
                 fullWidthCells()},
        FlowCase{"ANewLineBreaksTheLine", {"a", "\n", "b"}, {10, 0, 10}, 450, {{0, 0}, {10, 0}, {0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
