#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/PropertyList.h"
#include "tests/support/TestPaths.h"

namespace {

// The memorandum page writes at most a hundred characters, and what runs past them is never
// shown. (The page breaks its lines between words by itself.)
constexpr size_t kPageCharacters = 100;

TEST(MemorandumWordingTest, EveryPageFitsItsHundredCharacters) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/fonts/script_string.xml");
  std::stringstream text;
  text << file.rdbuf();
  int pages = 0;
  for (const auto& [key, value] : engine::readPropertyList(text.str())) {
    if (!key.starts_with("bwl_str_")) continue;
    ++pages;
    EXPECT_LE(value.asString().size(), kPageCharacters) << key << " runs past the page";
  }
  EXPECT_GT(pages, 0);
}

}  // namespace
