/*
 * Runs isSafeMapName over a table of names that should be accepted or refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/MapNames.h"

namespace {

TEST(MapNamesTest, OnlyNamesThatStayInsideTheirFolderAreAccepted) {
  struct Case {
    std::string name;
    bool safe;
  };
  // The name with a null byte is built with its length, 5, since a plain literal would end at
  // "map" and be accepted.
  const Case cases[] = {
      {"map1", true},
      {"outdoor_map1", true},
      {"home", true},
      {"Map_5", true},
      {"", false},
      {"../escape", false},
      {"map1/..", false},
      {"/etc/passwd", false},
      {"map 1", false},
      {"map1.", false},
      {"ma\\p", false},
      {std::string("map\0x", 5), false},
      {std::string(64, 'm'), true},
      {std::string(65, 'm'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSafeMapName(c.name), c.safe) << c.name;
}

}  // namespace
