/*
 * Checks small shared helpers by exact result: text replacement, whole-file saving, bounded string
 * joining, the number and text logs, and the folder those logs go to. The log tests run on a
 * fixture that points the debug log folder at a temporary one and read the files back while the
 * unit is still alive, so a line must be on disk once saveContent returns. The log and store
 * folders are shared by the whole process, so a test that sets one puts it back to "".
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/AppPaths.h"
#include "common/OutputUnit.h"
#include "common/UploadScene.h"
#include "common/UploadUserdata.h"
#include "engine/store/Store.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::readFile;
using testing_support::TempFolder;

TEST(UtilitiesTest, ReplaceAllGoesLeftToRightWithoutRescanning) {
  struct Case {
    std::string text, from, to, expected;
  };
  // "aaaa" matches "aa" at 0 and 2 and gives "aa"; scanning the result again would shrink it to
  // "a".
  const Case cases[] = {
      {"a+b+", "+", "*", "a*b*"},
      {"++", "+", "*", "**"},
      {"aaaa", "aa", "a", "aa"},
      {"abc", "x", "y", "abc"},
      {"ab", "a", "aa", "aab"},  // the inserted text holds the search text: no
                                 // endless loop
      {"ab+c/d==", "+", "*", "ab*c/d=="},
      {"abc", "", "x", "abc"},  // an empty search text leaves the text alone
  };
  for (const Case& c : cases) {
    // The call changes its argument as well as returning the result, so it works on a copy and
    // both are checked.
    std::string text = c.text;
    EXPECT_EQ(UploadScene::replace_all_distinct(text, c.from, c.to), c.expected) << c.text << " " << c.from;
    EXPECT_EQ(text, c.expected);
  }
}

TEST(UtilitiesTest, SaveDataFileReplacesTheWholeFile) {
  TempFolder folder;
  UploadScene* upload = UploadScene::getInstance();
  std::string path = folder / "restart_key";
  EXPECT_EQ(upload->SaveDataFile(path, "go_restart_and_more", 19), 1);
  // Ten bytes over nineteen: without truncation "_and_more" would stay at the end.
  EXPECT_EQ(upload->SaveDataFile(path, "go_restart", 10), 1);
  EXPECT_EQ(readFile(path), "go_restart");
  EXPECT_EQ(upload->SaveDataFile(path, "", 0), 1);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(readFile(path), "");
  EXPECT_EQ(upload->SaveDataFile(folder / "missing/folder/file", "x", 1), 0);
}

TEST(UtilitiesTest, ServiceObjectsAreSingleAndFontsFixed) {
  EXPECT_EQ(UploadScene::getInstance(), UploadScene::getInstance());
  EXPECT_EQ(UploadUserdata::getInstance(), UploadUserdata::getInstance());
  UploadUserdata* data = UploadUserdata::getInstance();
  EXPECT_EQ(data->getFontType(), 999);
  EXPECT_EQ(data->getFontType(), 999);
  EXPECT_STREQ(data->getFontname(), "fonts/arial.ttf");
  EXPECT_STREQ(data->getHWKTFontname(), "fonts/hwkt.ttf");
}

TEST(UtilitiesTest, CreateNewStrNeverWritesPastTheBuffer) {
  char out[8];
  std::memset(out, 'x', sizeof out);
  OutputUnit::CreateNewStr("abc", "de", out, sizeof out);
  EXPECT_STREQ(out, "abcde");
  // The call is told of 5 bytes: "abcd" and the terminator fill them, "efgh" is dropped, and the
  // '#' behind them must survive.
  char small[6] = {'x', 'x', 'x', 'x', 'x', '#'};
  OutputUnit::CreateNewStr("abcd", "efgh", small, 5);
  EXPECT_STREQ(small, "abcd");
  EXPECT_EQ(small[5], '#');
}

class OutputUnitTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::setDebugLogFolder(folder.path()); }
  // A folder left set here would break the test that expects logs to follow the preference folder.
  void TearDown() override { AppPaths::setDebugLogFolder(""); }
  TempFolder folder;
  OutputUnit unit;
};

TEST_F(OutputUnitTest, NumbersAndTextsGoToTheirOwnFiles) {
  EXPECT_EQ(unit.saveContent(5555.0f), 1);
  EXPECT_EQ(unit.saveContent(-2.5f), 1);
  EXPECT_EQ(unit.saveContent("win"), 1);
  EXPECT_EQ(readFile(folder / "my_game_log.txt"), "5555.000000\n-2.500000\n");
  EXPECT_EQ(readFile(folder / "tu_vek_log.txt"), "win\n");
}

TEST_F(OutputUnitTest, ALongLineIsCutAndStillEndsTheLine) {
  // Of 300 characters 102 are kept; the newline is not cut with the rest, so "next" starts its own
  // line.
  std::string longText(300, 'q');
  EXPECT_EQ(unit.saveContent(longText.c_str()), 1);
  EXPECT_EQ(unit.saveContent("next"), 1);
  EXPECT_EQ(readFile(folder / "tu_vek_log.txt"), std::string(102, 'q') + "\nnext\n");
}

TEST_F(OutputUnitTest, ANewFolderTakesTheLinesThatFollow) {
  TempFolder other;
  EXPECT_EQ(unit.saveContent(1.0f), 1);
  // The same unit must look the folder up again at each write, and coming back must append after
  // "1.000000", not start the file over.
  AppPaths::setDebugLogFolder(other.path());
  EXPECT_EQ(unit.saveContent(2.0f), 1);
  AppPaths::setDebugLogFolder(folder.path());
  EXPECT_EQ(unit.saveContent(3.0f), 1);
  EXPECT_EQ(readFile(folder / "my_game_log.txt"), "1.000000\n3.000000\n");
  EXPECT_EQ(readFile(other / "my_game_log.txt"), "2.000000\n");
}

TEST_F(OutputUnitTest, AnUnwritableFolderDropsTheLine) {
  AppPaths::setDebugLogFolder(folder / "no/such/folder");
  EXPECT_EQ(unit.saveContent("lost"), 0);
  EXPECT_EQ(unit.saveContent(1.0f), 0);
}

TEST(AppPathsTest, DebugLogsFollowThePreferenceFolderUntilSet) {
  TempFolder prefs;
  engine::Store::setFolder(prefs.path());
  EXPECT_EQ(AppPaths::preferenceFolder(), prefs.path());
  EXPECT_EQ(AppPaths::debugLogFolder(), prefs.path());
  // The slash missing here is added on reading.
  AppPaths::setDebugLogFolder("/tmp/logs");
  EXPECT_EQ(AppPaths::debugLogFolder(), "/tmp/logs/");
  AppPaths::setDebugLogFolder("");
  engine::Store::setFolder("");
}

}  // namespace
