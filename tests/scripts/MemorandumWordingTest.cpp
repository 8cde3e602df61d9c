#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/PropertyList.h"
#include "tests/support/TestPaths.h"

namespace {

// The memorandum page types its text one character to a fixed cell, fifteen cells a line, so a
// line ends wherever the fifteenth character falls: the wording must put a space there, or the
// page breaks a word in two. The page has a hundred cells, and what runs past them is never shown.
constexpr size_t kCellsPerLine = 15;
constexpr size_t kPageCharacters = 100;

TEST(MemorandumWordingTest, EveryPageLineEndsBetweenWords) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/fonts/script_string.xml");
  std::stringstream text;
  text << file.rdbuf();
  int pages = 0;
  for (const auto& [key, value] : engine::readPropertyList(text.str())) {
    if (!key.starts_with("bwl_str_")) continue;
    ++pages;
    EXPECT_LE(value.asString().size(), kPageCharacters) << key << " runs past the page";
    const std::string page = value.asString().substr(0, kPageCharacters);
    for (size_t end = kCellsPerLine; end < page.size(); end += kCellsPerLine) {
      EXPECT_TRUE(page[end - 1] == ' ' || page[end] == ' ')
          << key << " breaks \"" << page.substr(end - kCellsPerLine, kCellsPerLine) << "\" from \""
          << page.substr(end, kCellsPerLine) << "\"";
    }
  }
  EXPECT_GT(pages, 0);
}

}  // namespace
