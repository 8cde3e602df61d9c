/*
 * Checks how mapStrings merges the plain and the script text files for a prefix, and how long it
 * keeps the result. The fixture writes small plists to a temporary folder and makes it the search
 * root, so the lookups read only known texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/SearchPaths.h"
#include "map/MapStrings.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::TempFolder;

std::string plist(const std::string& entries) {
  return "<plist><dict>" + entries + "</dict></plist>";
}

class MapStringsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Key b stands in both unprefixed files and c only in the script file, which lets one test
    // show overriding and extending.
    folder.write("fonts/string.xml", plist("<key>a</key><string>plain</string><key>b</key><string>old</string>"));
    folder.write("fonts/script_string.xml",
                 plist("<key>b</key><string>script</string><key>c</key><string>new</string>"));
    folder.write("fonts/a_string.xml", plist("<key>a</key><string>twin</string>"));
    folder.write("fonts/a_script_string.xml", plist(""));
    engine::SearchPaths::instance().setRoot(folder.path());
  }
  // The search paths are shared by the whole process, so a root left set would point later tests
  // at a deleted folder.
  void TearDown() override { engine::SearchPaths::instance().reset(); }
  TempFolder folder;
};

TEST_F(MapStringsTest, ScriptStringsOverrideAndExtendTheTextSet) {
  struct Case {
    const char* prefix;
    const char* key;
    const char* text;
  };
  for (const Case& c :
       {Case{"", "a", "plain"}, Case{"", "b", "script"}, Case{"", "c", "new"}, Case{"a_", "a", "twin"}}) {
    const engine::Value::Map& strings = mapStrings(c.prefix);
    ASSERT_NE(strings.find(c.key), nullptr) << c.prefix << c.key;
    EXPECT_EQ(strings.find(c.key)->asString(), c.text) << c.prefix << c.key;
  }
  // A prefixed set stands alone: c exists only in the unprefixed script file and is not borrowed
  // from there.
  EXPECT_EQ(mapStrings("a_").find("c"), nullptr);
}

TEST_F(MapStringsTest, KeptUntilTheSearchPathsChange) {
  ASSERT_EQ(mapStrings("").find("c")->asString(), "new");
  folder.write("fonts/script_string.xml", plist("<key>c</key><string>rewritten</string>"));
  EXPECT_EQ(mapStrings("").find("c")->asString(), "new");
  // Setting the same root again is enough to drop the kept strings; the path itself need not
  // differ.
  engine::SearchPaths::instance().setRoot(folder.path());
  EXPECT_EQ(mapStrings("").find("c")->asString(), "rewritten");
}

}  // namespace
